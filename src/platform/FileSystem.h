// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <memory>

// A regular file opened for reading. Sizing, reading and starting it all go
// through the one handle, so they concern the same file even when the name
// is replaced meanwhile.
class OpenFile
{
public:
    virtual ~OpenFile() = default;

    // Size in bytes of a regular file, -1 otherwise.
    virtual qint64 size() const = 0;
    // Reads the first `size` bytes of the file into `data`; false when the
    // file is shorter or a read fails.
    virtual bool read(unsigned char *data, std::size_t size) const = 0;
    // Hands the whole file, from its start, to `consume` block by block;
    // false on a read error.
    virtual bool readAll(const std::function<void(const char *data, qsizetype size)> &consume) const = 0;
    // The system's handle of the open file (a descriptor on Linux), for
    // starting the file as a program.
    virtual int nativeHandle() const = 0;
};

// Whose a file or folder is, for the one rule the program keeps about what
// it runs, loads and deletes: only what is the user's own.
enum class Ownership {
    Missing,        // nothing under the name, or nothing the system lets us look at
    Own,            // the user's (or the administrator's), and no one else may write to it
    OthersMayWrite, // the user's (or the administrator's), but a group or everyone may write to it
    Others,         // another user's
};

// File services on names written the Windows way ("data\\Kadr5.bmp"):
// relative to the working directory, backslash-separated, case-insensitive.
// On a case-sensitive file system each name is mapped one component at a
// time, so "Data\\Kadr5.bmp" and "data\\kadr5.BMP" are the same file.
class FileSystem
{
public:
    virtual ~FileSystem() = default;

    // The file services of the system the program runs on.
    static std::unique_ptr<FileSystem> system();

    // The name as the system's own calls take it; components that match
    // nothing stay as written.
    virtual QByteArray nativePath(const QString &name) const = 0;

    // True for an existing regular file, or a link to one. A pipe, socket or
    // device is no file of ours: opening one could block or never end.
    virtual bool exists(const QString &name) const = 0;
    virtual bool remove(const QString &name) const = 0;
    // Deletes the named files of a directory. The directory is opened without
    // following a symbolic link, so nothing outside the real directory is ever
    // deleted; names are mapped inside it as everywhere else. Missing files
    // are skipped. Only a directory that is Ownership::Own, and only files in
    // it that are not another user's, are touched: the open directory is
    // looked at, so nobody can swap it in after a look. Returns how many were
    // deleted.
    virtual int removeFilesIn(const QString &directory, const QStringList &names) const = 0;
    // Fails, changing nothing, when the target already exists; errno then
    // says why.
    virtual bool rename(const QString &from, const QString &to) const = 0;
    // Succeeds only when the directory is empty.
    virtual bool removeDirectory(const QString &name) const = 0;
    // The file opened for reading, or null when it cannot be opened or is no
    // regular file. The open never waits (a pipe does not block it).
    virtual std::unique_ptr<OpenFile> openForReading(const QString &name) const = 0;
    // The same, but a symbolic link at the name itself is refused: for a file
    // that is to run, whose every byte must be the one read here.
    virtual std::unique_ptr<OpenFile> openNotLinked(const QString &name) const = 0;

    // Whose the file or folder under the name is, not following a symbolic
    // link there. In a folder that is the program's own no one else can put
    // another file under the name afterwards, so what is asked here by name
    // holds for what is opened by it later.
    virtual Ownership ownership(const QString &name) const = 0;

    // Bytes available to this process on the working directory's file system,
    // -1 when it cannot be found out.
    virtual qint64 freeSpace() const = 0;
};
