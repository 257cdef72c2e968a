// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "SystemHelp.h"

#include <QtGlobal>

namespace SystemHelp {

//: Part of the answer to zavirel --help: where the program works.
const char kWorkingFolder[] = QT_TRANSLATE_NOOP("SystemHelp",
    "The program works in its current folder, which must hold its data archive\n"
    "Data.qlx: it unpacks the pictures into data\\ at start and removes them at\n"
    "exit. Keep zavirel.exe with everything that came beside it (Data.qlx, the\n"
    "DLLs, the platforms and styles folders). Installed, it works in\n"
    "%LOCALAPPDATA%\\Programs\\Zavirel, where its Start-menu entry starts it.\n");

//: The last line of the answer to zavirel --help.
const char kFurtherReading[] = QT_TRANSLATE_NOOP("SystemHelp",
    "More: README.txt beside zavirel.exe\n");

} // namespace SystemHelp
