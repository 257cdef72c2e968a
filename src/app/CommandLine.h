// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>

// The two questions every command-line program on the desktop answers,
// before anything else happens: no window, no display, the folder untouched;
// and the one option that changes how the window shows.
namespace CommandLine {

// When the arguments hold --version or --help (the first of them counts),
// writes the answer on standard output and returns the exit status: 0, or 1
// when the answer could not be written. Otherwise nothing; every other
// argument is ignored here.
std::optional<int> answer(int argc, char *argv[]);

// The option that asks for the window at twice its size (the menu entry's
// projector action, the Windows installer's entry).
inline constexpr char kProjector[] = "--projector";

// True when the arguments hold --projector.
bool projector(int argc, char *argv[]);

} // namespace CommandLine
