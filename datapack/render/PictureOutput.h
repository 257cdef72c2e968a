// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The encoded files of one directory, held in memory until all of them are
// known, so a budget overrun leaves nothing half written behind.
class PictureOutput
{
public:
    struct File
    {
        QString name;
        QByteArray data;
    };

    explicit PictureOutput(const QString &directory);

    void add(const QString &name, const QByteArray &data);
    const QList<File> &files() const;
    qint64 totalBytes() const;

    // Each file goes to a temporary name first and is renamed when complete.
    bool write(QString *error) const;

    // Deletes earlier copies of these files, so a failed build cannot leave
    // stale outputs that look up to date.
    void removeExisting() const;

private:
    QString m_directory;
    QList<File> m_files;
};
