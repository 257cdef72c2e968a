// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "PackageWorkspace.h"

#include "trailer.h"

#include <archive.h>
#include <archive_entry.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>

// Gives the package tests a temporary folder, process runs and a way to read archives. Relative
// names are resolved by path() against m_dir, which QTemporaryDir removes together with the
// object. A test usually writes its input, lets pack() build a package, has runPackage() execute a
// copy of it in a run folder, and then inspects the result with tree() and readFile(). A setup
// step that fails ends the process through qFatal(), while a tool's own failure comes back in
// ToolRun for the test to judge.
PackageWorkspace::PackageWorkspace() = default;

QString PackageWorkspace::path(const QString &relative) const
{
    return QDir(m_dir.path()).filePath(relative); // absolute paths pass through
}

void PackageWorkspace::writeFile(const QString &relative, const QByteArray &contents) const
{
    const QString target = path(relative);
    // Opening a file for writing does not create its folders, so they are made first.
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(contents) != contents.size())
        qFatal("cannot write %s", qPrintable(target));
}

QByteArray PackageWorkspace::readFile(const QString &relative) const
{
    QFile file(path(relative));
    // A file that cannot be opened reads as empty, so a test that expects empty contents must also
    // check that the file exists, for instance through tree().
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList PackageWorkspace::writeSamples(const QString &folder, const QList<SampleFile> &samples) const
{
    QStringList paths;
    for (const SampleFile &sample : samples) {
        writeFile(folder + '/' + sample.name, sample.contents);
        paths.append(path(folder + '/' + sample.name));
    }
    return paths;
}

ToolRun PackageWorkspace::pack(const QStringList &arguments) const
{
    return run(QStringLiteral(ZAVIREL_PACK_PATH), arguments, path());
}

ToolRun PackageWorkspace::runPackage(const QString &package, const QString &folder, const QStringList &arguments) const
{
    QDir().mkpath(path(folder));
    const QString program = path(folder + QStringLiteral("/Data.exe"));
    // QFile::copy() refuses to overwrite, so a copy from an earlier run has to go first. The copy
    // takes over the package's permissions, including the right to execute it.
    QFile::remove(program);
    if (!QFile::copy(path(package), program))
        qFatal("cannot copy %s", qPrintable(package));
    // The way the program starts it: relative to its working directory.
    return run(QStringLiteral("./Data.exe"), arguments, path(folder));
}

QStringList PackageWorkspace::tree(const QString &relative) const
{
    const QDir root(path(relative));
    QStringList entries;
    // System lists broken links and special files too. Links to folders are not descended into,
    // and they get no trailing slash below.
    QDirIterator it(root.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        entries.append(root.relativeFilePath(info.filePath()) + (info.isDir() && !info.isSymLink() ? "/" : ""));
    }
    // The iterator promises no order; sorting makes the list comparable with a sorted expectation.
    entries.sort();
    return entries;
}

QList<SampleFile> PackageWorkspace::samplePictures()
{
    QByteArray noise(300 * 1024, Qt::Uninitialized);
    // The fixed seed yields the same noise on every call, so a later call can serve as the
    // reference for pictures packed earlier.
    QRandomGenerator generator(20240611);
    generator.fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);

    QByteArray stripes;
    // Runs of 97 equal bytes cycling through 0 to 6: byte 96 is 0, byte 97 is 1, and byte 679 is 0
    // again.
    for (int i = 0; i < 70000; ++i)
        stripes.append(char(i / 97 % 7));

    return {
        {QStringLiteral("1.bmp"), stripes},
        {QStringLiteral("bg.bmp"), noise},
        {QStringLiteral("Kadr0.bmp"), QByteArray()},
        {QStringLiteral("Kadr40.bmp"), noise.left(512)},
        {QStringLiteral("fps.ico"), QByteArray("x")},
        {QStringLiteral("ugol.ico"), stripes.left(1000)},
    };
}

QByteArray PackageWorkspace::payloadOf(const QByteArray &package)
{
    if (package.size() < ZV_TRAILER_SIZE)
        return QByteArray();
    zv_trailer trailer;
    const auto *end = reinterpret_cast<const unsigned char *>(package.constData()) + package.size();
    // A nonzero result means that the trailer could not be decoded.
    if (zv_trailer_decode(end - ZV_TRAILER_SIZE, quint64(package.size()), &trailer))
        return QByteArray();
    return package.mid(qsizetype(trailer.payload_offset), qsizetype(trailer.payload_size));
}

QList<PayloadEntry> PackageWorkspace::entriesOf(const QByteArray &payload)
{
    QList<PayloadEntry> entries;
    struct archive *reader = archive_read_new();
    archive_read_support_filter_all(reader);
    archive_read_support_format_all(reader);
    if (archive_read_open_memory(reader, payload.constData(), size_t(payload.size())) != ARCHIVE_OK)
        qFatal("cannot read the payload: %s", archive_error_string(reader));
    struct archive_entry *header;
    while (archive_read_next_header(reader, &header) == ARCHIVE_OK) {
        PayloadEntry entry{QString::fromUtf8(archive_entry_pathname(header)), int(archive_entry_mode(header)),
                           archive_entry_uid(header), archive_entry_gid(header),
                           QByteArray(archive_entry_uname(header)) + ':' + archive_entry_gname(header),
                           archive_entry_mtime(header)};
        entry.contents.resize(archive_entry_size(header));
        archive_read_data(reader, entry.contents.data(), size_t(entry.contents.size()));
        entries.append(entry);
    }
    archive_read_free(reader);
    return entries;
}

QString PackageWorkspace::stubPath()
{
    return QStringLiteral(ZAVIREL_EXTRACT_PATH);
}

ToolRun PackageWorkspace::run(const QString &program, const QStringList &arguments, const QString &workingDirectory)
{
    QProcess process;
    process.setWorkingDirectory(workingDirectory);
    process.start(program, arguments);
    ToolRun result;
    // A program that does not start, is ended by a signal or outlasts 60 seconds leaves this
    // false; exitCode means something only when it is true.
    result.finished = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit;
    result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}
