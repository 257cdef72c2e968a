// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>

class Clock;

// A report that repeats many times a second while its cause goes on (lag) is
// said when it first comes and then at most once an interval: the latest one
// held back is said when the interval is over. When the cause has ended for a
// while (`settle`: a cause that comes and goes has not ended), that is said
// once, if a report of it was. Whether the interval is over is the clock's
// to say, so that it holds however the time is driven.
class ReportThrottle : public QObject
{
    Q_OBJECT

public:
    using Say = std::function<void(const QString &)>;

    ReportThrottle(const Clock &clock, Say say, QString endReport, std::chrono::milliseconds interval,
                   std::chrono::milliseconds settle, QObject *parent = nullptr);

    void reported(const QString &report);
    // The cause has ended: the report held back is dropped, and the end is
    // said unless the cause comes back within the while.
    void ended();
    // The report held back is no longer news, nor is the end: the cause was
    // ended by the user.
    void cancel();

private:
    void intervalOver();
    void settled();
    void say(const QString &report);
    // What is left of the interval since the last report said; 0 once over.
    std::chrono::milliseconds intervalLeft() const;

    const Clock &m_clock;
    Say m_say;
    const QString m_endReport;
    const std::chrono::milliseconds m_intervalLength;
    double m_saidAt = 0; // the clock's reading when a report was said last; 0: never
    QTimer m_interval;   // wakes when the interval should be over
    QTimer m_settle;
    QString m_held;       // came within the interval, not yet said
    bool m_said = false;  // a report was said since the cause last ended
};
