// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "DataFolder.h"

#include <QDirIterator>
#include <QFile>
#include <QDeadlineTimer>
#include <QThread>

#include "TestServices.h"

QString picturesDirectory()
{
    return QStringLiteral(ZAVIREL_PICTURES_DIR);
}

QString shippedArchivePath()
{
    return QStringLiteral(ZAVIREL_ARCHIVE);
}

DataFolder::DataFolder()
    : m_previous(QDir::currentPath())
{
    QDir::setCurrent(m_dir.path());
}

DataFolder::~DataFolder()
{
    // Leave the folder first: Windows will not remove a directory that is some process's current
    // one.
    QDir::setCurrent(m_previous);
    // On Windows the file of a program that has just ended can stay in use a
    // moment longer, until the system has let go of the process.
    const QDeadlineTimer deadline(5000);
    // Tries again every 10 ms for up to five seconds, then gives up without failing the test.
    while (!QDir(m_dir.path()).removeRecursively() && !deadline.hasExpired())
        QThread::msleep(10);
}

void DataFolder::unpackPictures()
{
    // QFile::copy makes no directories, so the target has to exist before the loop.
    QDir(m_dir.path()).mkpath(QStringLiteral("data"));
    const QDir source(picturesDirectory());
    for (const QString &name : source.entryList(QDir::Files))
        QFile::copy(source.filePath(name), m_dir.filePath(QStringLiteral("data/") + name));
    writeFile(QStringLiteral("data/z.ico"), QByteArray());
    writeFile(QStringLiteral("Data.qlx"), standInArchive());
}

void DataFolder::installArchive(const QString &name)
{
    QFile::remove(m_dir.filePath(name));
    QFile::copy(shippedArchivePath(), m_dir.filePath(name));
}

// Replaces the whole content of an existing file. The parent folder must be there already, or the
// open fails and ends the test run.
void DataFolder::writeFile(const QString &relative, const QByteArray &bytes, bool executable)
{
    QFile file(m_dir.filePath(relative));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(file.fileName()));
    file.write(bytes);
    if (executable)
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}

QStringList DataFolder::contents() const
{
    QStringList names;
    // Hidden entries are listed too, so a leftover such as "data/.Kadr15.bmp.unpacking" does not
    // go unnoticed.
    QDirIterator it(m_dir.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        names.append(QDir(m_dir.path()).relativeFilePath(it.next()));
    names.sort();
    return names;
}
