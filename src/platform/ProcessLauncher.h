// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>

#include <QStringList>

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
// terminal, and without waiting for it. What it writes to standard error is
// copied to ours as it comes, so that what it has to say about a failure
// reaches whoever reads ours, and its last lines are kept for a report; its
// other output is discarded. A started process is collected when it ends.
class ProcessLauncher
{
public:
    // How a started process ended, once it is collected.
    struct Ending
    {
        bool ended = false;     // false while it runs (or for a process never started)
        bool signalled = false; // ended by a signal (Linux)
        int code = 0;           // its exit status, or the signal's number
    };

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

    // How the process ended, once hasEnded() or stop() has collected it.
    virtual Ending ending(qint64 pid) = 0;

    // The last lines the process wrote to standard error (at most the last
    // few kilobytes of them), with what is waiting to be read read first.
    // They are read in the event loop as they come, so a full pipe never
    // holds the process up.
    virtual QStringList lastErrors(qint64 pid) = 0;

    // Asks a started process to end, gives it up to graceMs to do so, then
    // ends it outright; returns once it has ended and is collected.
    virtual void stop(qint64 pid, int graceMs) = 0;
};
