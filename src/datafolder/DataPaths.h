// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "DataFiles.h"

#include <QString>

#include <cstdint>

// The names of the data archive and of the files it unpacks, as the program
// writes them: relative to the working folder, with backslashes (the file
// services map them).
namespace DataPaths {

// The archive between runs, and while in use.
inline const QString resting = QStringLiteral("Data.qlx");
inline const QString inUse = QStringLiteral("Data.exe");

// A file of the "data" directory, under its name there.
QString dataFile(const char *name);
// The frame file for a frame number, under the given spelling of the
// directory ("Data" or "data": the same directory).
QString frameFile(const char *directory, std::int32_t frameNo);
// The name of a picture's copy drawn at twice the resolution.
QString doubleSize(const QString &name);

} // namespace DataPaths
