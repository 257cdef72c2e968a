#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>

// A report that repeats many times a second while its cause goes on (lag) is
// said at most once an interval: the first at once, and the latest one when
// the interval is over, so that the end of a run of reports is heard too.
class ReportThrottle : public QObject
{
    Q_OBJECT

public:
    using Say = std::function<void(const QString &)>;

    ReportThrottle(Say say, std::chrono::milliseconds interval, QObject *parent = nullptr);

    void reported(const QString &report);
    // The report held back is no longer news: its cause has ended.
    void cancel();

private:
    void intervalOver();

    Say m_say;
    QTimer m_interval;
    QString m_held; // came within the interval, not yet said
};
