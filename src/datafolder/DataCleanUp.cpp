#include "DataCleanUp.h"

#include "DataPaths.h"
#include "FileSystem.h"

#include <QStringList>

void cleanUpData(const FileSystem &files)
{
    QStringList names;
    for (const char *name : DataFiles::removedAtExit)
        names.append(QLatin1String(name));
    // What an unpacking stopped halfway left under the names it writes to.
    for (const char *name : DataFiles::inPackingOrder)
        names.append(QString::fromStdString(DataFiles::partialName(name)));
    const QString directory = QLatin1String(DataFiles::directory);
    files.removeFilesIn(directory, names);
    files.removeDirectory(directory);
    files.rename(DataPaths::inUse, DataPaths::resting);
}
