#pragma once

#include <QByteArray>
#include <QList>

// Starts a program on its own: directly (no shell, nothing in the arguments is
// interpreted), in the current directory, with no terminal and its output
// discarded, and without waiting for it.
class ProcessLauncher
{
public:
    virtual ~ProcessLauncher() = default;

    // The process id, or -1 when the program could not be started.
    virtual qint64 startDetached(const QByteArray &program, const QList<QByteArray> &arguments);

    // True once the started process has ended; collects it.
    virtual bool hasEnded(qint64 pid);
};
