#include "FatalReport.h"

QString FatalReportText(const QString &message)
{
    QString text = QStringLiteral("\"It is a good day to die.\" (\u0441)");
    text += QChar(10);
    text += QChar(13);
    text += message;
    if (message != Messages::alreadyRunning)
        text += QStringLiteral(" The program will be closed.");
    return text;
}

QString Messages::notOriginal(const QString &archive)
{
    return QStringLiteral("The file ") + archive + QStringLiteral(" is not original.");
}
