/*
 * Lists the names of the frames, pictures, icons and marker, deletes those files from the data
 * directory, then removes the directory and renames the in-use path to the resting one. No result
 * is looked at, so each step is tried whatever became of the one before.
 */
#include "DataCleanUp.h"

#include "DataPaths.h"
#include "NumberText.h"
#include "platform/FileSystem.h"

#include <QStringList>

void cleanUpData(const FileSystem &files)
{
    QStringList names;
    // The bound is inclusive: lastFrame is itself a frame number.
    for (int n = 0; n <= DataFiles::lastFrame; ++n)
        names.append(QLatin1String(DataFiles::framePrefix) + NumberText::whole(n) + QLatin1String(DataFiles::frameSuffix));
    for (const char *name : {DataFiles::helpPicture, DataFiles::fpsIcon, DataFiles::dampingIcon,
                             DataFiles::maxAngleIcon, DataFiles::periodIcon, DataFiles::speedIcon,
                             DataFiles::angleIcon, DataFiles::splashPicture, DataFiles::loadedMarker})
        names.append(QLatin1String(name));
    // The copies at twice the resolution, so that "data" is left empty.
    for (const char *name : DataFiles::doubleSize)
        names.append(QLatin1String(name));
    const QString directory = QLatin1String(DataFiles::directory);
    files.removeFilesIn(directory, names);
    files.removeDirectory(directory);
    files.rename(DataPaths::inUse, DataPaths::resting);
}
