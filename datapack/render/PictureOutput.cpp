// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "PictureOutput.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

// Collects named files in memory, then writes them to one directory in the order they were added,
// stopping at the first failure.
PictureOutput::PictureOutput(const QString &directory) : m_directory(directory)
{
}

void PictureOutput::add(const QString &name, const QByteArray &data)
{
    m_files.append({name, data});
}

const QList<PictureOutput::File> &PictureOutput::files() const
{
    return m_files;
}

qint64 PictureOutput::totalBytes() const
{
    qint64 total = 0;
    for (const File &file : m_files)
        total += file.data.size();
    return total;
}

bool PictureOutput::write(QString *error) const
{
    // Also succeeds when the directory already exists. The error pointer must not be null, as
    // failures write through it.
    if (!QDir().mkpath(m_directory)) {
        *error = QStringLiteral("cannot create directory %1").arg(m_directory);
        return false;
    }
    const QDir directory(m_directory);
    for (const File &file : m_files) {
        QSaveFile out(directory.filePath(file.name));
        // Until commit the target name is untouched; files committed in earlier rounds stay.
        if (!out.open(QIODevice::WriteOnly) || out.write(file.data) != file.data.size() || !out.commit()) {
            *error = QStringLiteral("cannot write %1: %2").arg(out.fileName(), out.errorString());
            return false;
        }
    }
    return true;
}

void PictureOutput::removeExisting() const
{
    const QDir directory(m_directory);
    // Covers only names added so far; one that is not on disk does no harm.
    for (const File &file : m_files)
        QFile::remove(directory.filePath(file.name));
}
