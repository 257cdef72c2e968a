// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "FolderLock.h"
#include "FailureReason.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QtGlobal>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// An flock() on a file of the user's own, named by the working folder's
// device and inode: $XDG_RUNTIME_DIR/zavirel/folder-DEV-INO, or, without a
// runtime folder that is the user's alone, ~/.cache/zavirel/locks/folder-DEV-INO.
// The folder itself is not locked: any user who may read it could hold that
// lock. The launcher takes the same lock; packaging/zavirel.in finds it the
// same way. The kernel drops the lock with the last descriptor.
class LinuxFolderLock final : public FolderLock
{
public:
    LinuxFolderLock() = default;
    ~LinuxFolderLock() override;
    LinuxFolderLock(const LinuxFolderLock &) = delete;
    LinuxFolderLock &operator=(const LinuxFolderLock &) = delete;

    Outcome acquire() override;

private:
    int m_fd = -1;
};

bool isPrivateFolder(const struct stat &info)
{
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

// The folder the lock files lie in: the runtime folder's when it is the
// user's alone, as a session's is; else one under the home folder.
QByteArray lockFolder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat info{};
    if (runtime.startsWith('/') && ::lstat(runtime.constData(), &info) == 0 && isPrivateFolder(info))
        return runtime + "/zavirel";
    QByteArray home = qgetenv("HOME");
    if (!home.startsWith('/')) {
        const passwd *user = ::getpwuid(::geteuid());
        home = user && user->pw_dir ? QByteArray(user->pw_dir) : QByteArray();
    }
    if (home.isEmpty())
        return {};
    // Only the lock folder itself must be the user's alone: what else lies
    // in ~/.cache/zavirel is not ours to judge.
    const QByteArray cache = home + "/.cache/zavirel";
    ::mkdir((home + "/.cache").constData(), 0700);
    ::mkdir(cache.constData(), 0700);
    return cache + "/locks";
}

int openLockFolder(const QByteArray &folder)
{
    if (folder.isEmpty()) {
        FailureReason::tell(QCoreApplication::translate(
            "LinuxFolderLock", "no folder of the user's own for the lock (neither XDG_RUNTIME_DIR nor HOME)"));
        return -1;
    }
    ::mkdir(folder.constData(), 0700);
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat info{};
    if (fd < 0 || ::fstat(fd, &info) != 0) {
        const int error = errno;
        //: %1 is a folder, %2 the system's reason.
        FailureReason::tell(QCoreApplication::translate("LinuxFolderLock", "cannot use %1 for the lock: %2")
                                .arg(QFile::decodeName(folder), FailureReason::errorText(error)));
    } else if (!isPrivateFolder(info)) {
        FailureReason::tell(
            QCoreApplication::translate("LinuxFolderLock",
                                        "%1 is not a folder of the user's alone; refusing it for the lock")
                .arg(QFile::decodeName(folder)));
    } else {
        return fd;
    }
    if (fd >= 0)
        ::close(fd);
    return -1;
}

} // namespace

std::unique_ptr<FolderLock> FolderLock::system()
{
    return std::make_unique<LinuxFolderLock>();
}

LinuxFolderLock::~LinuxFolderLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

FolderLock::Outcome LinuxFolderLock::acquire()
{
    if (m_fd >= 0)
        return Outcome::Taken;
    struct stat working{};
    if (::stat(".", &working) != 0) {
        const int error = errno;
        //: %1 is the system's reason.
        FailureReason::tell(QCoreApplication::translate("LinuxFolderLock", "cannot look at the working folder: %1")
                                .arg(FailureReason::errorText(error)));
        return Outcome::Unavailable;
    }
    const int folder = openLockFolder(lockFolder());
    if (folder < 0)
        return Outcome::Unavailable;
    const QByteArray name = "folder-" + QByteArray::number(qulonglong(working.st_dev)) + '-'
                            + QByteArray::number(qulonglong(working.st_ino));
    // Close-on-exec: the archive program we start must not carry our lock.
    // Without blocking: a pipe under the name would wait for a writer forever.
    const int fd = ::openat(folder, name.constData(),
                            O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
    const int openError = errno;
    ::close(folder);
    if (fd < 0) {
        //: %1 is the lock file's name, %2 the system's reason.
        FailureReason::tell(QCoreApplication::translate("LinuxFolderLock", "cannot open the lock file %1: %2")
                                .arg(QFile::decodeName(name), FailureReason::errorText(openError)));
        return Outcome::Unavailable;
    }
    struct stat opened{};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        std::fprintf(stderr, "zavirel: the lock file %s is not a regular file; refusing it\n", name.constData());
        ::close(fd);
        return Outcome::Unavailable;
    }
    int result;
    do
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result != 0) {
        const int error = errno;
        const bool held = error == EWOULDBLOCK;
        if (!held) {
            //: %1 is the lock file's name, %2 the system's reason.
            FailureReason::tell(QCoreApplication::translate("LinuxFolderLock", "cannot lock %1: %2")
                                    .arg(QFile::decodeName(name), FailureReason::errorText(error)));
        }
        ::close(fd);
        return held ? Outcome::Held : Outcome::Unavailable;
    }
    m_fd = fd;
    return Outcome::Taken;
}
