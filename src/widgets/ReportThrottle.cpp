// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "ReportThrottle.h"

#include "Clock.h"

#include <cmath>
#include <utility>

// Thins out a repeating report before it reaches the m_say callback. reported() either passes a
// report straight to say(), which stamps the clock and starts m_interval, or parks it in m_held,
// where a newer one replaces it, until intervalOver() lets it go. ended() starts m_settle, and the
// next report stops it; if it runs out, settled() says the end report.
ReportThrottle::ReportThrottle(const Clock &clock, Say say, QString endReport, std::chrono::milliseconds interval,
                               std::chrono::milliseconds settle, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_say(std::move(say))
    , m_endReport(std::move(endReport))
    , m_intervalLength(interval)
{
    m_interval.setSingleShot(true);
    connect(&m_interval, &QTimer::timeout, this, &ReportThrottle::intervalOver);
    m_settle.setSingleShot(true);
    m_settle.setInterval(settle);
    connect(&m_settle, &QTimer::timeout, this, &ReportThrottle::settled);
}

void ReportThrottle::reported(const QString &report)
{
    m_settle.stop();
    if (const std::chrono::milliseconds left = intervalLeft(); left.count() > 0) {
        m_held = report;
        if (!m_interval.isActive())
            m_interval.start(left);
        return;
    }
    say(report);
}

// The interval runs on: a cause that comes and goes is not said every time it comes.
void ReportThrottle::ended()
{
    m_held.clear();
    // A settle wait already running is not started again, so repeated calls do not put off the end
    // report.
    if (m_said && !m_settle.isActive())
        m_settle.start();
}

// m_saidAt stays, so a report that comes right after this still waits out the interval.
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
    if (m_held.isEmpty())
        return;
    if (const std::chrono::milliseconds left = intervalLeft(); left.count() > 0)
        m_interval.start(left); // the clock says it is not over yet
    else
        say(std::exchange(m_held, QString()));
}

std::chrono::milliseconds ReportThrottle::intervalLeft() const
{
    if (m_saidAt == 0)
        return std::chrono::milliseconds(0);
    const double sinceMs = (m_clock.now() - m_saidAt) * Clock::kMillisecondsPerDay;
    const double leftMs = double(m_intervalLength.count()) - sinceMs;
    // Rounded up, as a part of a millisecond cut to 0 would count as over: 599.5 ms left gives
    // 600.
    return std::chrono::milliseconds(leftMs > 0 ? std::int64_t(std::ceil(leftMs)) : 0);
}

void ReportThrottle::say(const QString &report)
{
    m_say(report);
    m_said = true;
    m_saidAt = m_clock.now();
    m_interval.start(m_intervalLength);
}
