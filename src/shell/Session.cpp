// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "Session.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

void Session::showError(QWidget *parent, const QString &text, const QString &reasons)
{
    // Written and flushed before the box opens, because exec blocks until the user closes it.
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);

    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("Session", "Error"), text, QMessageBox::Ok, parent);
    if (!reasons.isEmpty())
        box.setDetailedText(reasons);
    box.exec();
}

void Session::end(int status)
{
    // _Exit runs no destructors or exit handlers and need not flush the streams, so output still
    // buffered is pushed out first.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(status);
}
