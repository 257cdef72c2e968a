// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

class ProcessLauncher;

// What the data package's tests ask of the system they run on: the ways it
// asks the program to end, archives crafted to fail, the odd kinds of file a
// folder may hold, and the processes the program starts. Each system has a
// file of its own (support/linux, support/windows), chosen by CMake.
namespace SystemDoubles {

// A way the system asks the program to end, as TerminationSignals hears it.
struct Ending
{
    const char *name; // as the tests' rows call it
    int id;           // what raise() takes, never 0 (on Linux the signal's number)
    // The system ends the process once raise() returns (Windows' session
    // end): by then the program must have cleaned up.
    bool handledOnReturn;
};

// Every ending the system's TerminationSignals hears.
QList<Ending> endings();

// Asks this process to end in that way, as the system would.
void raise(int ending);

// A launcher that starts, in place of the archive, a program that has the
// archive unpack aside, puts all but the completion mark into "data" and,
// still running, has the program asked to end in that way: the program is
// asked to end while it waits for the unpacking, every time.
std::unique_ptr<ProcessLauncher> heldUnpacking(ProcessLauncher &real, int ending);

// A launcher that starts, in place of the archive, a program that leaves in
// "data" the partial copy the archive writes a picture under
// ("data/.Kadr15.bmp.unpacking") and stops itself, as a SIGSTOP halfway
// through the unpacking would. One that heeds a request to end removes its
// partial copy first; a deaf one ends only when killed. With an ending, the
// program is asked to end in that way once the unpacker is stopped. Null
// where the system stops no process (whyNot then says why).
std::unique_ptr<ProcessLauncher> stoppedUnpacking(ProcessLauncher &real, bool heedsRequests, int ending,
                                                  QString &whyNot);
// The name the stopped unpacking leaves its partial copy under.
inline const QString stoppedPartialCopy = QStringLiteral("data/.Kadr15.bmp.unpacking");

// An archive of whole records that, run, unpacks nothing ("unpacks-nothing":
// it makes "data" and ends), never finishes in time ("hangs": it ends a
// second later), says why it cannot unpack and fails ("complains": it makes
// "data", writes kComplaint to standard error and ends with status 1) or
// cannot be started at all ("cannot-start").
QByteArray craftedArchive(const QString &what);
inline constexpr char kComplaint[] = "Data.exe: cannot write data/Kadr0.bmp: No space left on device";
// Why the system would not start the "cannot-start" archive, as the program
// says it after "cannot start Data.exe: ".
QByteArray cannotStartReason();

// Makes the kinds of file a folder may hold on some systems only; false
// where the system has none (the reason then in whyNot).
bool makePipe(const QString &path, QString &whyNot);
bool makeLink(const QString &target, const QString &path, QString &whyNot);
bool removeExecuteBit(const QString &path, QString &whyNot);

// Has the file or folder (and everything below it) shared as `how` says:
// "another-user" gives it to another user, "group" lets a group of other
// users write to it, "everyone" lets everyone write to it, "sticky" lets
// everyone make files in it but not move or delete others' (as /tmp).
// False where the system or this process cannot (the reason in whyNot).
bool share(const QString &path, const QString &how, QString &whyNot);

// True for a regular file, following links: reading anything else may wait
// for good.
bool isRegularFile(const QString &path);
// What the system keeps of a regular file's mode (its permission bits, or
// on Windows its attributes), not following links; -1 for no regular file.
int fileMode(const QString &path);

// No process this one started is left running (on Linux: nor ended and
// uncollected).
bool noChildLeft();

} // namespace SystemDoubles
