// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

struct ToolRun
{
    int exitCode = -1;
    bool finished = false; // started, and exited normally in time
    QByteArray out;
    QByteArray err;
};

struct PayloadEntry
{
    QString name;
    int mode = 0;
    qint64 uid = -1;
    qint64 gid = -1;
    QByteArray owners; // "user:group" names as stored
    qint64 mtime = -1;
    QByteArray contents = {};
};

struct SampleFile
{
    QString name;
    QByteArray contents;
};

// A scratch folder for one test: sample pictures, the packer and the stub run
// on them, and a look at everything that ended up on disk.
class PackageWorkspace
{
public:
    PackageWorkspace();

    bool isValid() const { return m_dir.isValid(); }
    QString path(const QString &relative = QString()) const;

    void writeFile(const QString &relative, const QByteArray &contents) const;
    QByteArray readFile(const QString &relative) const;
    // Writes the samples below folder and returns their paths, in order.
    QStringList writeSamples(const QString &folder, const QList<SampleFile> &samples) const;

    ToolRun pack(const QStringList &arguments) const;
    // Copies the package to folder/Data.exe and runs "./Data.exe arguments" there.
    ToolRun runPackage(const QString &package, const QString &folder, const QStringList &arguments) const;

    // Every file and folder below relative, hidden ones too, "data/x.bmp"
    // style with folders ending in "/", sorted.
    QStringList tree(const QString &relative) const;

    // Pictures of awkward sizes: empty, one byte, a record, several read blocks.
    static QList<SampleFile> samplePictures();
    // The payload of a package, located through its trailer; empty when that fails.
    static QByteArray payloadOf(const QByteArray &package);
    // Every entry of a payload, in archive order.
    static QList<PayloadEntry> entriesOf(const QByteArray &payload);
    static QString stubPath();

private:
    static ToolRun run(const QString &program, const QStringList &arguments, const QString &workingDirectory);

    QTemporaryDir m_dir;
};
