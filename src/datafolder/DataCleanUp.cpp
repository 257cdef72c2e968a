#include "DataCleanUp.h"

#include "DataPaths.h"
#include "FileSystem.h"

#include <QStringList>

void cleanUpData(const FileSystem &files)
{
    QStringList names;
    for (const char *name : DataFiles::removedAtExit)
        names.append(QLatin1String(name));
    const QString directory = QLatin1String(DataFiles::directory);
    files.removeFilesIn(directory, names);
    files.removeDirectory(directory);
    files.rename(DataPaths::inUse, DataPaths::resting);
}
