#include "CommandLine.h"

#include "SystemHelp.h"
#include "Version.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

const char kIntroduction[] =
    "Usage: zavirel [--help | --version | --projector]\n"
    "\n"
    "Shows an animated, damped pendulum in a window: 41 pictures, one per degree\n"
    "of deviation, picked by the clock. Sliders set the deviation, the speed, the\n"
    "frame interval and the damping; Enter starts and stops the pendulum, Space\n"
    "the period counter, Escape ends the program.\n"
    "\n";

const char kOptions[] =
    "\n"
    "  --help       show this text and exit\n"
    "  --version    show the version and exit\n"
    "  --projector  show the window at twice its size, or the largest that fits\n"
    "               the screen: for a projector or a large screen\n"
    "\n";

// The system's own paragraphs (where it works, where to read more) come
// from the platform layer.
std::string usage()
{
    return std::string(kIntroduction) + SystemHelp::kWorkingFolder + kOptions + SystemHelp::kFurtherReading;
}

} // namespace

namespace CommandLine {

std::optional<int> answer(int argc, char *argv[])
{
    const std::string help = usage();
    for (int i = 1; i < argc; ++i) {
        const char *text = std::strcmp(argv[i], "--version") == 0 ? "zavirel " ZAVIREL_VERSION "\n"
                           : std::strcmp(argv[i], "--help") == 0  ? help.c_str()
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
