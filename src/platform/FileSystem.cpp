/*
 * Turns names written with backslashes and in whatever capitals into paths that exist on a
 * case-sensitive file system, then makes the system call on them. Each method but freeSpace()
 * sends its names through nativePath(), which searches the disk afresh on every call, since
 * nothing is remembered in between. A component that matches nothing stays as written, so a rename
 * can still create its target under the given name.
 */
#include "FileSystem.h"

#include <QFile>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

bool pathExists(const QByteArray &path)
{
    // lstat, not stat: a symbolic link counts as an entry even when what it points to is gone.
    struct stat st;
    return ::lstat(path.constData(), &st) == 0;
}

// The entry of directory `dir` whose name equals `component` ignoring case;
// the lowest in byte order when several do, empty when none does.
QByteArray findIgnoringCase(const QByteArray &dir, const QString &component)
{
    // An empty `dir` means the name's first component, which is looked up in the working
    // directory.
    DIR *d = ::opendir(dir.isEmpty() ? "." : dir.constData());
    if (!d)
        return {};
    QByteArray best;
    while (const dirent *entry = ::readdir(d)) {
        const QByteArray name(entry->d_name);
        if (QString::compare(QFile::decodeName(name), component, Qt::CaseInsensitive) != 0)
            continue;
        // readdir has no fixed order; taking the lowest name makes the choice repeatable:
        // "Kadr5.bmp" wins over "kadr5.bmp", as 'K' sorts before 'k'.
        if (best.isEmpty() || name < best)
            best = name;
    }
    ::closedir(d);
    return best;
}

} // namespace

QByteArray FileSystem::nativePath(const QString &name)
{
    QString normal = name;
    normal.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QStringList components = normal.split(QLatin1Char('/'), Qt::SkipEmptyParts);

    QByteArray path;
    bool resolving = true; // once a component is missing, nothing below it exists
    for (const QString &component : components) {
        const QByteArray written = QFile::encodeName(component);
        QByteArray next = path.isEmpty() ? written : path + '/' + written;
        // With only "data/kadr5.bmp" on disk, "Data\Kadr5.bmp" first becomes "data", then
        // "data/Kadr5.bmp" is missed and "data/kadr5.bmp" taken. "." and ".." are passed on
        // untouched.
        if (resolving && component != QLatin1String(".") && component != QLatin1String("..")
            && !pathExists(next)) {
            // Most names differ from the file only by capitals: try lower case
            // before reading the whole directory.
            const QByteArray lower = QFile::encodeName(component.toLower());
            const QByteArray lowerPath = path.isEmpty() ? lower : path + '/' + lower;
            if (lower != written && pathExists(lowerPath)) {
                next = lowerPath;
            } else {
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

bool FileSystem::exists(const QString &name) const
{
    struct stat st;
    return ::stat(nativePath(name).constData(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool FileSystem::remove(const QString &name) const
{
    return ::unlink(nativePath(name).constData()) == 0;
}

bool FileSystem::rename(const QString &from, const QString &to) const
{
    const QByteArray source = nativePath(from);
    const QByteArray target = nativePath(to);
    // The kernel checks for the target and renames in one step, so a file appearing meanwhile is
    // not overwritten.
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // Other errors, such as EEXIST, are final, and errno stays set for the caller.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without RENAME_NOREPLACE: a hard link fails on an existing
    // target just the same.
    if (::link(source.constData(), target.constData()) != 0)
        return false;
    ::unlink(source.constData());
    return true;
}

bool FileSystem::removeDirectory(const QString &name) const
{
    return ::rmdir(nativePath(name).constData()) == 0;
}

qint64 FileSystem::size(const QString &name) const
{
    const int fd = ::open(nativePath(name).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st;
    const qint64 result = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? qint64(st.st_size) : -1;
    ::close(fd);
    return result;
}

qint64 FileSystem::freeSpace() const
{
    struct statvfs fs;
    if (::statvfs(".", &fs) != 0)
        return -1;
    // f_bavail counts blocks open to unprivileged users, in units of f_frsize: 1000 blocks of 4096
    // give 4096000 bytes.
    return qint64(fs.f_bavail) * qint64(fs.f_frsize);
}
