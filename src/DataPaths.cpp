/*
 * Joins directory and file name with a backslash, without checking that the file exists.
 */
#include "DataPaths.h"

#include "NumberText.h"

namespace DataPaths {

QString dataFile(const char *name)
{
    return QLatin1String(DataFiles::directory) + QLatin1Char('\\') + QLatin1String(name);
}

QString frameFile(const char *directory, std::int32_t frameNo)
{
    // The number is not zero-padded: frame 7 contributes just "7".
    return QLatin1String(directory) + QLatin1Char('\\') + QLatin1String(DataFiles::framePrefix)
           + NumberText::whole(frameNo) + QLatin1String(DataFiles::frameSuffix);
}

} // namespace DataPaths
