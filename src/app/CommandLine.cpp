#include "CommandLine.h"

#include "Version.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

const char kUsage[] =
    "Usage: zavirel [--help | --version | --projector]\n"
    "\n"
    "Shows an animated, damped pendulum in a window: 41 pictures, one per degree\n"
    "of deviation, picked by the clock. Sliders set the deviation, the speed, the\n"
    "frame interval and the damping; Enter starts and stops the pendulum, Space\n"
    "the period counter, Escape ends the program.\n"
    "\n"
    "The program works in its current folder, which must hold its data archive\n"
    "Data.qlx: it unpacks the pictures into data/ at start and removes them at\n"
    "exit. The installed command zavirel starts it in a folder of your own,\n"
    "$XDG_DATA_HOME/zavirel (~/.local/share/zavirel by default).\n"
    "\n"
    "  --help       show this text and exit\n"
    "  --version    show the version and exit\n"
    "  --projector  show the window at twice its size, or the largest that fits\n"
    "               the screen: for a projector or a large screen\n"
    "\n"
    "The manual: man zavirel\n";

} // namespace

namespace CommandLine {

std::optional<int> answer(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const char *text = std::strcmp(argv[i], "--version") == 0 ? "zavirel " ZAVIREL_VERSION "\n"
                           : std::strcmp(argv[i], "--help") == 0  ? kUsage
                                                                  : nullptr;
        if (text) {
            // A full disk or a closed pipe is an answer that did not arrive.
            if (std::fputs(text, stdout) >= 0 && std::fflush(stdout) == 0)
                return 0;
            std::fprintf(stderr, "zavirel: cannot write to standard output: %s\n", std::strerror(errno));
            return 1;
        }
    }
    return std::nullopt;
}

bool projector(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], kProjector) == 0)
            return true;
    }
    return false;
}

} // namespace CommandLine
