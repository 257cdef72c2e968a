// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

// The unpacker's reading of a payload, on any bytes: it unpacks into a
// scratch folder of its own (removed again after each input and at exit),
// refusing what the package may not hold, and never writes outside "data".

#include "unpack.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

class Scratch
{
public:
    Scratch()
    {
        const char *tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zavirel-fuzz-payload-XXXXXX";
        if (!mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            std::abort();
        }
        m_path = pattern;
    }
    ~Scratch()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    Scratch(const Scratch &) = delete;
    Scratch &operator=(const Scratch &) = delete;

    const std::filesystem::path &path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const Scratch scratch;
    // The unpacker enters "data"; the fuzzer's own paths are relative to where it started.
    const int here = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (here < 0 || chdir(scratch.path().c_str()) != 0)
        std::abort();
    zv_extract_payload(data, size);
    if (fchdir(here) != 0)
        std::abort();
    close(here);
    // Nothing but "data" may have appeared, and it goes before the next input.
    for (const auto &entry : std::filesystem::directory_iterator(scratch.path())) {
        if (entry.path().filename() != "data")
            __builtin_trap();
    }
    std::filesystem::remove_all(scratch.path() / "data");
    return 0;
}
