#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>

#include <memory>

class OpenFile;

// Tells, on the UI thread, that a started process may have ended.
class ProcessEndWatch : public QObject
{
    Q_OBJECT

Q_SIGNALS:
    void ended();
};

// A program's bytes, copied into memory as they are read and sealed once
// complete: nothing can change them afterwards, whatever happens to the file
// they came from, so what runs is what was read.
class ProgramImage
{
public:
    virtual ~ProgramImage() = default;

    // Adds bytes at the end; false when they cannot be held.
    virtual bool append(const char *data, qsizetype size) = 0;
    // Seals what was appended; false when it cannot be sealed.
    virtual bool seal() = 0;
};

// Starts a program on its own: directly (no shell, nothing in the arguments is
// interpreted), in the current directory, in a session of its own with no
// terminal, and without waiting for it. Its standard error is ours, so what
// it has to say about a failure reaches whoever reads ours; its other output
// is discarded. A started process is collected when it ends.
class ProcessLauncher
{
public:
    virtual ~ProcessLauncher() = default;

    // The launcher of the system the program runs on.
    static std::unique_ptr<ProcessLauncher> system();

    // An empty image to copy a program into, under the name the system shows
    // for it; null where the system cannot hold one.
    virtual std::unique_ptr<ProgramImage> newImage(const QByteArray &name) = 0;

    // Starts the program from its sealed image, or, when there is none or the
    // system will not run it, from the open file itself. `name` is what the
    // program is called (its argv[0]). The process id, or -1 when the program
    // could not be started; the reason is then written to standard error.
    virtual qint64 start(const ProgramImage *image, const OpenFile &file, const QByteArray &name,
                         const QList<QByteArray> &arguments) = 0;

    // True once the started process has ended; collects it.
    virtual bool hasEnded(qint64 pid) = 0;

    // A watch that signals when the process ends, for an event loop to wait
    // on; null when the system offers none.
    virtual std::unique_ptr<ProcessEndWatch> watchEnd(qint64 pid) = 0;

    // Asks a started process to end, gives it up to graceMs to do so, then
    // ends it outright; returns once it has ended and is collected.
    virtual void stop(qint64 pid, int graceMs) = 0;
};
