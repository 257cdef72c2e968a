#pragma once

#include <optional>

// The two questions every command-line program on the desktop answers,
// before anything else happens: no window, no display, the folder untouched.
namespace CommandLine {

// When the arguments hold --version or --help (the first of them counts),
// writes the answer on standard output and returns the exit status: 0, or 1
// when the answer could not be written. Otherwise nothing; every other
// argument is ignored.
std::optional<int> answer(int argc, char *argv[]);

} // namespace CommandLine
