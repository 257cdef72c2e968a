// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "DataPaths.h"

namespace DataPaths {

// Reads the name byte by byte as Latin-1, so it must not hold UTF-8 beyond ASCII.
QString dataFile(const char *name)
{
    return QLatin1String(DataFiles::directory) + QLatin1Char('\\') + QLatin1String(name);
}

QString frameFile(const char *directory, std::int32_t frameNo)
{
    return QLatin1String(directory) + QLatin1Char('\\') + QLatin1String(DataFiles::framePrefix)
           + QString::number(frameNo) + QLatin1String(DataFiles::frameSuffix);
}

// Both conversions use UTF-8, so characters outside Latin-1 survive the trip through std::string.
QString doubleSize(const QString &name)
{
    return QString::fromStdString(DataFiles::doubleSizeName(name.toStdString()));
}

} // namespace DataPaths
