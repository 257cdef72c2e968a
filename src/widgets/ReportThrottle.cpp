#include "ReportThrottle.h"

#include <utility>

ReportThrottle::ReportThrottle(Say say, std::chrono::milliseconds interval, QObject *parent)
    : QObject(parent)
    , m_say(std::move(say))
{
    m_interval.setSingleShot(true);
    m_interval.setInterval(interval);
    connect(&m_interval, &QTimer::timeout, this, &ReportThrottle::intervalOver);
}

void ReportThrottle::reported(const QString &report)
{
    if (m_interval.isActive()) {
        m_held = report;
        return;
    }
    m_say(report);
    m_interval.start();
}

void ReportThrottle::cancel()
{
    m_held.clear();
}

void ReportThrottle::intervalOver()
{
    if (m_held.isEmpty())
        return;
    m_say(std::exchange(m_held, QString()));
    m_interval.start();
}
