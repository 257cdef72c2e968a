#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>

#include <memory>

// Tells, on the UI thread, that a started process may have ended.
class ProcessEndWatch : public QObject
{
    Q_OBJECT

Q_SIGNALS:
    void ended();
};

// Starts a program on its own: directly (no shell, nothing in the arguments is
// interpreted), in the current directory, with no terminal and without
// waiting for it. Its standard error is ours, so what it has to say about a
// failure reaches whoever reads ours; its other output is discarded.
class ProcessLauncher
{
public:
    virtual ~ProcessLauncher() = default;

    // The launcher of the system the program runs on.
    static std::unique_ptr<ProcessLauncher> system();

    // The process id, or -1 when the program could not be started; the reason
    // is then written to standard error.
    virtual qint64 startDetached(const QByteArray &program, const QList<QByteArray> &arguments) = 0;

    // True once the started process has ended; collects it.
    virtual bool hasEnded(qint64 pid) = 0;

    // A watch that signals when the process ends, for an event loop to wait
    // on; null when the system offers none.
    virtual std::unique_ptr<ProcessEndWatch> watchEnd(qint64 pid) = 0;
};
