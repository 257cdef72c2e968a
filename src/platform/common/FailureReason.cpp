#include "FailureReason.h"

#include <QMutex>
#include <QStringList>

#include <cstdarg>
#include <cstdio>

namespace {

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
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    std::fprintf(stderr, "zavirel: %s\n", text);
    std::fflush(stderr);
    const QMutexLocker locker(&guard());
    told().append(QString::fromLocal8Bit(text));
}

QString take()
{
    const QMutexLocker locker(&guard());
    const QString reasons = told().join(QLatin1Char('\n'));
    told().clear();
    return reasons;
}

} // namespace FailureReason
