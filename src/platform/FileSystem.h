#pragma once

#include <QByteArray>
#include <QString>

// File services on names written the Windows way ("data\\Kadr5.bmp"):
// relative to the working directory, backslash-separated, case-insensitive.
// Each name is mapped onto the case-sensitive file system one component at a
// time, so "Data\\Kadr5.bmp" and "data\\kadr5.BMP" are the same file.
class FileSystem
{
public:
    virtual ~FileSystem() = default;

    // The native path for a name; components that match nothing stay as written.
    static QByteArray nativePath(const QString &name);

    // True for an existing file that is not a directory.
    bool exists(const QString &name) const;
    bool remove(const QString &name) const;
    // Fails, changing nothing, when the target already exists.
    bool rename(const QString &from, const QString &to) const;
    // Succeeds only when the directory is empty.
    bool removeDirectory(const QString &name) const;
    // Size in bytes, -1 when the file cannot be opened.
    qint64 size(const QString &name) const;

    // Bytes available to this process on the working directory's file system,
    // -1 when it cannot be found out.
    virtual qint64 freeSpace() const;
};
