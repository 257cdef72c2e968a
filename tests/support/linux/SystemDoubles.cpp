// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "SystemDoubles.h"

#include "FileSystem.h"
#include "ForwardingLauncher.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <unistd.h>
#include <sys/stat.h>
#include <sys/wait.h>

namespace {

// Starts, in place of the archive, a script that has the archive unpack
// aside, puts all but the completion mark into "data" and, still running,
// sends the program the signal.
class HeldUnpacking final : public ForwardingLauncher
{
public:
    HeldUnpacking(ProcessLauncher &real, int signalNumber)
        : ForwardingLauncher(real)
        , m_signal(signalNumber)
    {
    }

    qint64 start(const ProgramImage *, const OpenFile &, const QByteArray &name,
                 const QList<QByteArray> &arguments) override
    {
        // Any failure while unpacking aside ends the script with 1 before the signal is sent. The
        // loop strips each path to its last part, so aside/data/ugol.ico becomes ugol.ico, the one
        // file not moved. $PPID is the process that started the script, and exec keeps the
        // script's own pid running as the sleep.
        const QByteArray script = "#!/bin/sh\n"
                                  "mkdir aside && cd aside && ../Data.exe -y && cd .. || exit 1\n"
                                  "mkdir -p data\n"
                                  "for f in aside/data/*; do [ \"${f##*/}\" = ugol.ico ] || mv \"$f\" data/; done\n"
                                  "rm -r aside\n"
                                  "kill -" + QByteArray::number(m_signal) + " $PPID\n"
                                  "exec sleep 30\n";
        QFile file(QStringLiteral("held"));
        if (!file.open(QIODevice::WriteOnly) || file.write(script) != script.size())
            qFatal("cannot write the held unpacking");
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        // Closing writes out what QFile has buffered, and Linux refuses to run a file that is
        // still open for writing.
        file.close();
        const std::unique_ptr<OpenFile> opened = FileSystem::system()->openForReading(QStringLiteral("held"));
        file.remove(); // runs from the open file, and leaves the folder as the program had it
        return opened ? m_real.start(nullptr, *opened, name, arguments) : -1;
    }

private:
    const int m_signal;
};

// A script run from its open file, unlinked at once: the folder is as the
// program had it.
qint64 startScript(ProcessLauncher &real, const QByteArray &script, const QByteArray &name,
                   const QList<QByteArray> &arguments)
{
    const QString path = QStringLiteral("script");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(script) != script.size())
        qFatal("cannot write the script");
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    file.close();
    const std::unique_ptr<OpenFile> opened = FileSystem::system()->openForReading(path);
    // Removed only after it is open for reading: the open file keeps the content when the name is
    // gone.
    file.remove();
    return opened ? real.start(nullptr, *opened, name, arguments) : -1;
}

// Starts, in place of the archive, a script that makes an empty partial copy and stops itself with
// SIGSTOP. A SIGTERM sent meanwhile waits until the script is continued; then it either removes
// the copy and ends with 1, or is ignored. A signal number other than 0 is also sent to the
// program, once the script has stopped.
class StoppedUnpacking final : public ForwardingLauncher
{
public:
    StoppedUnpacking(ProcessLauncher &real, bool heedsRequests, int signalNumber)
        : ForwardingLauncher(real)
        , m_heeds(heedsRequests)
        , m_signal(signalNumber)
    {
    }

    qint64 start(const ProgramImage *, const OpenFile &, const QByteArray &name,
                 const QList<QByteArray> &arguments) override
    {
        const QByteArray partial = SystemDoubles::stoppedPartialCopy.toLatin1();
        QByteArray script = "#!/bin/sh\n"
                            "mkdir -p data && : > " + partial + " || exit 1\n";
        // Ignored, TERM stays ignored in the sleep the script becomes.
        script += m_heeds ? "trap 'rm -f " + partial + "; exit 1' TERM\n" : QByteArray("trap '' TERM\n");
        // The background part has to start before the stop, as a stopped shell starts nothing. In
        // it $$ and $PPID still mean the script and the script's parent, so it polls the script's
        // state every 0.01 s until that shows T, stopped, and only then signals the program.
        if (m_signal != 0)
            script += "(until grep -q '^State:.*T' /proc/$$/status; do sleep 0.01; done; kill -"
                      + QByteArray::number(m_signal) + " $PPID) &\n";
        script += "kill -STOP $$\n"
                  "exec sleep 30\n";
        return startScript(m_real, script, name, arguments);
    }

private:
    const bool m_heeds;
    const int m_signal;
};

} // namespace

namespace SystemDoubles {

QList<Ending> endings()
{
    return {{"SIGTERM", SIGTERM, false}, {"SIGHUP", SIGHUP, false}, {"SIGINT", SIGINT, false}};
}

void raise(int ending)
{
    // Qualified, because a plain raise() here would call this function again.
    std::raise(ending);
}

std::unique_ptr<ProcessLauncher> heldUnpacking(ProcessLauncher &real, int ending)
{
    return std::make_unique<HeldUnpacking>(real, ending);
}

std::unique_ptr<ProcessLauncher> stoppedUnpacking(ProcessLauncher &real, bool heedsRequests, int ending, QString &)
{
    return std::make_unique<StoppedUnpacking>(real, heedsRequests, ending);
}

QByteArray craftedArchive(const QString &what)
{
    const auto complaint = [] { return QByteArray(SystemDoubles::kComplaint); };
    // The missing interpreter makes the start itself fail, with the text cannotStartReason()
    // returns. A name not listed here gets the last script, which makes an empty "data" and
    // succeeds.
    QByteArray script = what == QLatin1String("hangs")          ? "#!/bin/sh\nexec sleep 1\n"
                        : what == QLatin1String("cannot-start") ? "#!/nonexistent/interpreter\n"
                        : what == QLatin1String("complains")
                            ? "#!/bin/sh\nmkdir -p data\necho '" + complaint() + "' >&2\nexit 1\n"
                            : "#!/bin/sh\nmkdir -p data\nexit 0\n";
    // Fills the script up to 512 bytes. Each script ends with a newline, so the padding is one
    // shell comment: the 23 bytes of "hangs" get 489 signs.
    script.append(QByteArray(512 - script.size(), '#'));
    return script;
}

QByteArray cannotStartReason()
{
    return QByteArrayLiteral("No such file or directory"); // the interpreter's
}

bool makePipe(const QString &path, QString &)
{
    if (::mkfifo(qPrintable(path), 0644) != 0)
        qFatal("cannot make a pipe");
    return true;
}

bool makeLink(const QString &target, const QString &path, QString &)
{
    return QFile::link(target, path);
}

bool removeExecuteBit(const QString &path, QString &)
{
    // Sets the whole mode instead of clearing bits: the result is 0644 whatever it was before.
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                           | QFileDevice::ReadOther);
}

namespace {

constexpr uid_t kAnotherUser = 65534; // nobody
constexpr gid_t kAnotherGroup = 65534; // nogroup

// Gives the path and, for a folder, all that is in it to the other user, stopping at the first
// failure. lchown() and lstat() act on a symbolic link itself, so nothing outside the folder is
// reached through one.
bool giveAway(const QByteArray &path)
{
    if (::lchown(path.constData(), kAnotherUser, kAnotherGroup) != 0)
        return false;
    struct stat st;
    if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return true;
    // Hidden and system entries are included so that none keeps its old owner; "." and ".." are
    // left out, or the recursion would not end.
    const QStringList entries = QDir(QFile::decodeName(path)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                                        | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        if (!giveAway(path + '/' + QFile::encodeName(entry)))
            return false;
    }
    return true;
}

} // namespace

bool share(const QString &path, const QString &how, QString &whyNot)
{
    const QByteArray name = QFile::encodeName(path);
    if ((how == QLatin1String("another-user") || how == QLatin1String("group")) && ::geteuid() != 0) {
        whyNot = QStringLiteral("giving a file to another user or group needs root");
        return false;
    }
    bool done = false;
    // Only this case goes down into a folder; the others change the path alone. In "group",
    // uid_t(-1) leaves the owner as it is. In "sticky", 01777 lets everyone write but keeps users
    // from removing each other's entries.
    if (how == QLatin1String("another-user"))
        done = giveAway(name);
    else if (how == QLatin1String("group"))
        done = ::chown(name.constData(), uid_t(-1), kAnotherGroup) == 0 && ::chmod(name.constData(), 0770) == 0;
    else if (how == QLatin1String("everyone"))
        done = ::chmod(name.constData(), 0777) == 0;
    else if (how == QLatin1String("sticky"))
        done = ::chmod(name.constData(), 01777) == 0;
    if (!done)
        whyNot = QStringLiteral("cannot share %1 as %2: %3").arg(path, how, QString::fromLocal8Bit(std::strerror(errno)));
    return done;
}

bool isRegularFile(const QString &path)
{
    struct stat st;
    // stat() follows a symbolic link, so a link to a regular file counts; fileMode() uses lstat()
    // and answers -1 for the same link.
    return ::stat(qPrintable(path), &st) == 0 && S_ISREG(st.st_mode);
}

int fileMode(const QString &path)
{
    struct stat st;
    // Drops the file type and keeps the permission, set-id and sticky bits: 0100644 gives 0644.
    if (::lstat(qPrintable(path), &st) == 0 && S_ISREG(st.st_mode))
        return int(st.st_mode & 07777);
    return -1;
}

// Nor ended and uncollected.
bool noChildLeft()
{
    // With WNOHANG a running child gives 0 and an ended one its pid, both meaning false; the ended
    // one is collected by this very call. Only ECHILD says there is no child.
    return ::waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD;
}

} // namespace SystemDoubles
