// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "FatalReport.h"

QString FatalReportText(const QString &message)
{
    //: The header of every error box, a quotation; "(с)" with the Cyrillic letter es.
    QString text = QCoreApplication::translate("Messages", "\"It is a good day to die.\" (с)");
    text += QChar(10);
    text += QChar(13);
    // A message made in the user's language already is no source text: it stays as it is.
    text += QCoreApplication::translate("Messages", message.toUtf8().constData());
    if (message != Messages::alreadyRunning)
        text += QCoreApplication::translate("Messages", " The program will be closed.");
    return text;
}

QString Messages::notOriginal(const QString &archive)
{
    //: %1: the data archive's file name. "Original": the archive is not the one the program shipped with.
    return QCoreApplication::translate("Messages", "The file %1 is not original.").arg(archive);
}
