// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "FileSystem.h"

#include <QFile>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <string>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// A group of the owner's alone, as a system with a group for every user
// gives each (and as ssh allows a group-writable file of one): no one else
// is listed in it.
bool privateGroup(uid_t owner, gid_t groupId)
{
    const passwd *user = ::getpwuid(owner);
    if (!user)
        return false;
    const std::string name = user->pw_name;
    const gid_t primary = user->pw_gid;
    const struct group *entry = ::getgrgid(groupId);
    if (!entry)
        return false;
    int members = 0;
    for (char *const *member = entry->gr_mem; *member; ++member) {
        if (name != *member)
            return false;
        ++members;
    }
    return primary == groupId || members == 1;
}

// What the program touches must be the user's own: the user's, or the
// administrator's, who may change anything anyway. A file or folder others
// may write to could be changed under the program by them. A symbolic link
// has no mode of its own that counts: only its owner does.
Ownership ownershipOf(const struct stat &st)
{
    if (st.st_uid != ::geteuid() && st.st_uid != 0)
        return Ownership::Others;
    if (S_ISLNK(st.st_mode))
        return Ownership::Own;
    if ((st.st_mode & S_IWOTH) != 0 || ((st.st_mode & S_IWGRP) != 0 && !privateGroup(st.st_uid, st.st_gid)))
        return Ownership::OthersMayWrite;
    return Ownership::Own;
}

bool pathExists(const QByteArray &path, struct stat &st)
{
    return ::lstat(path.constData(), &st) == 0;
}

// The name with slashes for backslashes, when that is how the system's own
// calls would take it as it stands: empty for a name that begins with a
// separator, which the mapping below reads as relative.
QByteArray asWritten(const QString &name)
{
    QByteArray path = QFile::encodeName(name);
    path.replace('\\', '/');
    return path.startsWith('/') ? QByteArray() : path;
}

// The entry of an open directory whose name equals `component` ignoring
// case; the lowest in byte order when several do, empty when none does.
// Takes ownership of `d`.
QByteArray findIgnoringCase(DIR *d, const QString &component)
{
    if (!d)
        return {};
    QByteArray best;
    while (const dirent *entry = ::readdir(d)) {
        const QByteArray name(entry->d_name);
        if (QString::compare(QFile::decodeName(name), component, Qt::CaseInsensitive) != 0)
            continue;
        if (best.isEmpty() || name < best)
            best = name;
    }
    ::closedir(d);
    return best;
}

QByteArray findIgnoringCase(const QByteArray &dir, const QString &component)
{
    return findIgnoringCase(::opendir(dir.isEmpty() ? "." : dir.constData()), component);
}

// The name of an entry of the open directory `dirFd`, mapped like a path
// component: as written, then in lower case, then by reading the directory.
QByteArray entryIn(int dirFd, const QString &name)
{
    struct stat st;
    const QByteArray written = QFile::encodeName(name);
    if (::fstatat(dirFd, written.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)
        return written;
    const QByteArray lower = QFile::encodeName(name.toLower());
    if (lower != written && ::fstatat(dirFd, lower.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)
        return lower;
    const int copy = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (copy < 0)
        return {};
    DIR *d = ::fdopendir(copy);
    if (!d)
        ::close(copy);
    return findIgnoringCase(d, name);
}

class LinuxOpenFile final : public OpenFile
{
public:
    explicit LinuxOpenFile(int fd);
    ~LinuxOpenFile() override;
    LinuxOpenFile(const LinuxOpenFile &) = delete;
    LinuxOpenFile &operator=(const LinuxOpenFile &) = delete;

    qint64 size() const override;
    bool read(unsigned char *data, std::size_t size) const override;
    bool readAll(const std::function<void(const char *, qsizetype)> &consume) const override;
    int nativeHandle() const override { return m_fd; }

private:
    int m_fd;
};

class LinuxFileSystem final : public FileSystem
{
public:
    QByteArray nativePath(const QString &name) const override;
    QByteArray resolve(const QString &name, struct stat &last) const;
    bool exists(const QString &name) const override;
    bool remove(const QString &name) const override;
    int removeFilesIn(const QString &directory, const QStringList &names) const override;
    bool rename(const QString &from, const QString &to) const override;
    bool removeDirectory(const QString &name) const override;
    std::unique_ptr<OpenFile> openForReading(const QString &name) const override;
    std::unique_ptr<OpenFile> openNotLinked(const QString &name) const override;
    Ownership ownership(const QString &name) const override;
    qint64 freeSpace() const override;

private:
    std::unique_ptr<OpenFile> open(const QString &name, int flags) const;
};

} // namespace

std::unique_ptr<FileSystem> FileSystem::system()
{
    return std::make_unique<LinuxFileSystem>();
}

QByteArray LinuxFileSystem::nativePath(const QString &name) const
{
    struct stat st;
    return resolve(name, st);
}

// Maps the name one component at a time. `last` gets what lstat() told of
// the last component when every component was found; its st_mode is 0
// otherwise.
QByteArray LinuxFileSystem::resolve(const QString &name, struct stat &last) const
{
    QString normal = name;
    normal.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QStringList components = normal.split(QLatin1Char('/'), Qt::SkipEmptyParts);

    QByteArray path;
    bool resolving = true; // once a component is missing, nothing below it exists
    for (const QString &component : components) {
        last.st_mode = 0;
        const QByteArray written = QFile::encodeName(component);
        QByteArray next = path.isEmpty() ? written : path + '/' + written;
        if (resolving && component != QLatin1String(".") && component != QLatin1String("..")
            && !pathExists(next, last)) {
            // Most names differ from the file only by capitals: try lower case
            // before reading the whole directory.
            const QByteArray lower = QFile::encodeName(component.toLower());
            const QByteArray lowerPath = path.isEmpty() ? lower : path + '/' + lower;
            if (lower != written && pathExists(lowerPath, last)) {
                next = lowerPath;
            } else {
                last.st_mode = 0;
                const QByteArray found = findIgnoringCase(path, component);
                if (found.isEmpty())
                    resolving = false;
                else
                    next = path.isEmpty() ? found : path + '/' + found;
            }
        }
        path = next;
    }
    return path;
}

bool LinuxFileSystem::exists(const QString &name) const
{
    struct stat st;
    const QByteArray path = resolve(name, st);
    // What lstat() found of the file itself stands, unless it is a link,
    // which stat() follows.
    if (st.st_mode != 0 && !S_ISLNK(st.st_mode))
        return S_ISREG(st.st_mode);
    return ::stat(path.constData(), &st) == 0 && S_ISREG(st.st_mode);
}

bool LinuxFileSystem::remove(const QString &name) const
{
    return ::unlink(nativePath(name).constData()) == 0;
}

int LinuxFileSystem::removeFilesIn(const QString &directory, const QStringList &names) const
{
    const int dirFd = ::open(nativePath(directory).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dirFd < 0)
        return 0;
    // In a directory of the user's own that nobody else may write to, no one
    // else can replace an entry between its look and its deletion.
    struct stat st;
    if (::fstat(dirFd, &st) != 0 || ownershipOf(st) != Ownership::Own) {
        ::close(dirFd);
        return 0;
    }
    int removed = 0;
    for (const QString &name : names) {
        const QByteArray entry = entryIn(dirFd, name);
        if (entry.isEmpty() || ::fstatat(dirFd, entry.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0
            || ownershipOf(st) == Ownership::Others)
            continue;
        if (::unlinkat(dirFd, entry.constData(), 0) == 0)
            ++removed;
    }
    ::close(dirFd);
    return removed;
}

bool LinuxFileSystem::rename(const QString &from, const QString &to) const
{
    const QByteArray source = nativePath(from);
    const QByteArray target = nativePath(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without RENAME_NOREPLACE: a hard link fails on an existing
    // target just the same.
    if (::link(source.constData(), target.constData()) != 0)
        return false;
    ::unlink(source.constData());
    return true;
}

bool LinuxFileSystem::removeDirectory(const QString &name) const
{
    return ::rmdir(nativePath(name).constData()) == 0;
}

std::unique_ptr<OpenFile> LinuxFileSystem::openForReading(const QString &name) const
{
    return open(name, 0);
}

std::unique_ptr<OpenFile> LinuxFileSystem::openNotLinked(const QString &name) const
{
    return open(name, O_NOFOLLOW);
}

// Without O_NONBLOCK a pipe's open would wait for a writer, for good; on a
// regular file the flag changes nothing.
std::unique_ptr<OpenFile> LinuxFileSystem::open(const QString &name, int flags) const
{
    flags |= O_RDONLY | O_NONBLOCK | O_CLOEXEC;
    // A name that opens as written maps to itself, as every component of it
    // exists as written; only the others need the mapping's lookups.
    const QByteArray written = asWritten(name);
    int fd = written.isEmpty() ? -1 : ::open(written.constData(), flags);
    if (fd < 0 && errno != ELOOP)
        fd = ::open(nativePath(name).constData(), flags);
    struct stat st;
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd);
        fd = -1;
    }
    return fd < 0 ? nullptr : std::make_unique<LinuxOpenFile>(fd);
}

Ownership LinuxFileSystem::ownership(const QString &name) const
{
    struct stat st;
    if (::lstat(nativePath(name).constData(), &st) != 0)
        return Ownership::Missing;
    return ownershipOf(st);
}

qint64 LinuxFileSystem::freeSpace() const
{
    struct statvfs fs;
    if (::statvfs(".", &fs) != 0)
        return -1;
    return qint64(fs.f_bavail) * qint64(fs.f_frsize);
}

LinuxOpenFile::LinuxOpenFile(int fd)
    : m_fd(fd)
{
}

LinuxOpenFile::~LinuxOpenFile()
{
    ::close(m_fd);
}

qint64 LinuxOpenFile::size() const
{
    struct stat st;
    return ::fstat(m_fd, &st) == 0 && S_ISREG(st.st_mode) ? qint64(st.st_size) : -1;
}

bool LinuxOpenFile::read(unsigned char *data, std::size_t size) const
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(m_fd, data + done, size - done, off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += std::size_t(n);
    }
    return true;
}

bool LinuxOpenFile::readAll(const std::function<void(const char *, qsizetype)> &consume) const
{
    char block[64 * 1024];
    off_t offset = 0;
    for (;;) {
        const ssize_t n = ::pread(m_fd, block, sizeof block, offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        consume(block, qsizetype(n));
        offset += n;
    }
}
