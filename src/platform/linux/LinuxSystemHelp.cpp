#include "SystemHelp.h"

namespace SystemHelp {

const char kWorkingFolder[] =
    "The program works in its current folder, which must hold its data archive\n"
    "Data.qlx: it unpacks the pictures into data/ at start and removes them at\n"
    "exit. The installed command zavirel starts it in a folder of your own,\n"
    "$XDG_DATA_HOME/zavirel (~/.local/share/zavirel by default).\n";

const char kFurtherReading[] = "The manual: man zavirel\n";

} // namespace SystemHelp
