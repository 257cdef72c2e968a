// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "FailureReason.h"

#include <QMutex>
#include <QStringList>

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

// Guards the list from told(); keep() and take() hold it for the whole of their access, so threads
// may tell reasons at once.
QMutex &guard()
{
    static QMutex mutex;
    return mutex;
}

QStringList &told()
{
    static QStringList reasons;
    return reasons;
}

} // namespace

namespace FailureReason {

void tell(const char *format, ...)
{
    char text[1024];
    std::va_list arguments;
    va_start(arguments, format);
    // Cuts a reason longer than 1023 bytes to fit; standard error and the kept copy get the same
    // shortened text.
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    std::fprintf(stderr, "zavirel: %s\n", text);
    std::fflush(stderr);
    keep(QString::fromLocal8Bit(text));
}

void tell(const QString &reason)
{
    std::fprintf(stderr, "zavirel: %s\n", reason.toLocal8Bit().constData());
    std::fflush(stderr);
    keep(reason);
}

QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

void keep(const QString &reason)
{
    const QMutexLocker locker(&guard());
    told().append(reason);
}

QString take()
{
    // Reading and clearing under one lock means a reason told meanwhile lands either in this
    // result or in the next, and is not lost.
    const QMutexLocker locker(&guard());
    const QString reasons = told().join(QLatin1Char('\n'));
    told().clear();
    return reasons;
}

} // namespace FailureReason
