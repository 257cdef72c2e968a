// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

// A fresh working directory for one test, made the current directory for the
// fixture's lifetime. It can hold an unpacked "data" directory with the
// program's real pictures.
class DataFolder
{
public:
    DataFolder();
    ~DataFolder();

    // "data" with every picture of the build, as unpacked, plus the marker
    // "data/z.ico" that skips unpacking and a stand-in "Data.qlx".
    void unpackPictures();
    // The build's real data archive, under the given name.
    void installArchive(const QString &name = QStringLiteral("Data.qlx"));
    void writeFile(const QString &relative, const QByteArray &bytes, bool executable = false);
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &relative) const { return m_dir.filePath(relative); }
    // Sorted names of everything below the folder, "data/x.bmp" style.
    QStringList contents() const;

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// Where the build put its pictures, and its data archive.
QString picturesDirectory();
QString shippedArchivePath();
