#include "ReportThrottle.h"

#include <utility>

ReportThrottle::ReportThrottle(Say say, QString endReport, std::chrono::milliseconds interval,
                               std::chrono::milliseconds settle, QObject *parent)
    : QObject(parent)
    , m_say(std::move(say))
    , m_endReport(std::move(endReport))
{
    m_interval.setSingleShot(true);
    m_interval.setInterval(interval);
    connect(&m_interval, &QTimer::timeout, this, &ReportThrottle::intervalOver);
    m_settle.setSingleShot(true);
    m_settle.setInterval(settle);
    connect(&m_settle, &QTimer::timeout, this, &ReportThrottle::settled);
}

void ReportThrottle::reported(const QString &report)
{
    m_settle.stop();
    if (m_interval.isActive()) {
        m_held = report;
        return;
    }
    say(report);
}

// The interval runs on: a cause that comes and goes is not said every time it comes.
void ReportThrottle::ended()
{
    m_held.clear();
    if (m_said && !m_settle.isActive())
        m_settle.start();
}

void ReportThrottle::cancel()
{
    m_held.clear();
    m_said = false;
    m_settle.stop();
}

void ReportThrottle::settled()
{
    if (std::exchange(m_said, false))
        m_say(m_endReport);
}

void ReportThrottle::intervalOver()
{
    if (!m_held.isEmpty())
        say(std::exchange(m_held, QString()));
}

void ReportThrottle::say(const QString &report)
{
    m_say(report);
    m_said = true;
    m_interval.start();
}
