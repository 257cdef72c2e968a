#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// A file opened for reading. Sizing, reading and changing its mode all go
// through the one handle, so they concern the same file even when the name
// is replaced meanwhile.
class OpenFile
{
public:
    explicit OpenFile(int fd);
    ~OpenFile();
    OpenFile(const OpenFile &) = delete;
    OpenFile &operator=(const OpenFile &) = delete;

    // Size in bytes of a regular file, -1 otherwise.
    qint64 size() const;
    // Hands the whole file, from its start, to `consume` block by block;
    // false on a read error.
    bool readAll(const std::function<void(const char *data, qsizetype size)> &consume) const;
    // Lets the owner run the file when this process owns it and the owner
    // may not yet; true when the owner may run it afterwards.
    bool makeRunnableByOwner() const;

private:
    int m_fd;
};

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
    // Deletes the named files of a directory. The directory is opened without
    // following a symbolic link, so nothing outside the real directory is ever
    // deleted; names are mapped inside it as everywhere else. Missing files
    // are skipped. Returns how many were deleted.
    int removeFilesIn(const QString &directory, const QStringList &names) const;
    // Fails, changing nothing, when the target already exists.
    bool rename(const QString &from, const QString &to) const;
    // Succeeds only when the directory is empty.
    bool removeDirectory(const QString &name) const;
    // The file opened for reading, or null when it cannot be opened.
    std::unique_ptr<OpenFile> openForReading(const QString &name) const;

    // Bytes available to this process on the working directory's file system,
    // -1 when it cannot be found out.
    virtual qint64 freeSpace() const;
};
