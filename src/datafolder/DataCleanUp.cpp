// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "DataCleanUp.h"

#include "DataPaths.h"
#include "FileSystem.h"

#include <QStringList>

void cleanUpData(const FileSystem &files)
{
    // Only in a folder of the user's own: in one that others may write to,
    // the names may be theirs (start-up refuses such a folder in the first
    // place). In "data" the file services delete only the user's own files.
    if (files.ownership(QStringLiteral(".")) != Ownership::Own)
        return;
    QStringList names;
    for (const char *name : DataFiles::removedAtExit)
        names.append(QLatin1String(name));
    // What an unpacking stopped halfway left under the names it writes to.
    for (const char *name : DataFiles::inPackingOrder)
        names.append(QString::fromStdString(DataFiles::partialName(name)));
    const QString directory = QLatin1String(DataFiles::directory);
    files.removeFilesIn(directory, names);
    if (files.ownership(directory) != Ownership::Others)
        files.removeDirectory(directory);
    if (files.ownership(DataPaths::inUse) != Ownership::Others)
        files.rename(DataPaths::inUse, DataPaths::resting);
}
