// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <vector>

// What zavirel_pack was asked to do.
struct PackOptions
{
    std::filesystem::path stub;
    std::filesystem::path out;
    std::optional<std::filesystem::path> facts;
    std::optional<std::uint64_t> budget;
    int recordSize = 512;
    std::vector<std::filesystem::path> files;         // packed in this order
    std::optional<std::filesystem::path> rawPayload;  // an already-made payload instead
    bool help = false;
};

struct UsageError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// Throws UsageError for anything it cannot make sense of.
PackOptions parsePackOptions(int argc, char **argv);

const char *packUsage();
