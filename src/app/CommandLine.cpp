// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "CommandLine.h"

#include "SystemHelp.h"
#include "Translations.h"
#include "Version.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

//: The start of the answer to zavirel --help; keep the options and names as they are.
const char *const kIntroduction = QT_TRANSLATE_NOOP("CommandLine",
    "Usage: zavirel [--help | --version | --projector]\n"
    "\n"
    "Shows an animated, damped pendulum in a window: 41 pictures, one per degree\n"
    "of deviation, picked by the clock. Sliders set the deviation, the speed, the\n"
    "frame interval and the damping; Enter starts and stops the pendulum, Space\n"
    "the period counter, Escape ends the program.\n"
    "\n");

//: The options in the answer to zavirel --help; keep the options as they are and
//: the descriptions in their column.
const char *const kOptions = QT_TRANSLATE_NOOP("CommandLine",
    "\n"
    "  --help       show this text and exit\n"
    "  --version    show the version and exit\n"
    "  --projector  show the window at twice its size, or the largest that fits\n"
    "               the screen: for a projector or a large screen\n"
    "\n");

// In the user's language: the catalogue is read without an application, so
// the answer needs no display. The system's own paragraphs (where it works,
// where to read more) come from the platform layer.
QByteArray usage()
{
    const Translations translations(Translations::userLocale());
    const auto text = [&translations](const char *context, const char *source) {
        return translations.translate(context, source);
    };
    return (text("CommandLine", kIntroduction) + text("SystemHelp", SystemHelp::kWorkingFolder)
            + text("CommandLine", kOptions) + text("SystemHelp", SystemHelp::kFurtherReading))
        .toLocal8Bit();
}

} // namespace

namespace CommandLine {

std::optional<int> answer(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const bool help = std::strcmp(argv[i], "--help") == 0;
        const QByteArray helpText = help ? usage() : QByteArray();
        const char *text = std::strcmp(argv[i], "--version") == 0 ? "zavirel " ZAVIREL_VERSION "\n"
                           : help                                 ? helpText.constData()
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
