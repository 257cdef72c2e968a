// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

// What --help says that differs by system: where the program works and
// what it leaves there, and where to read more. Each ends with a newline.
namespace SystemHelp {

extern const char kWorkingFolder[];
extern const char kFurtherReading[];

} // namespace SystemHelp
