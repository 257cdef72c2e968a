// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "SystemHelp.h"

#include <QtGlobal>

namespace SystemHelp {

//: Part of the answer to zavirel --help: where the program works.
const char kWorkingFolder[] = QT_TRANSLATE_NOOP("SystemHelp",
    "The program works in its current folder, which must hold its data archive\n"
    "Data.qlx: it unpacks the pictures into data/ at start and removes them at\n"
    "exit. The installed command zavirel starts it in a folder of your own,\n"
    "$XDG_DATA_HOME/zavirel (~/.local/share/zavirel by default).\n");

//: The last line of the answer to zavirel --help.
const char kFurtherReading[] = QT_TRANSLATE_NOOP("SystemHelp",
    "The manual: man zavirel\n");

} // namespace SystemHelp
