// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "PackOptions.h"

#include <charconv>
#include <string>
#include <string_view>

namespace {

// Turns the command line into a PackOptions in a single pass over argv, then checks the
// combination once every argument has been seen, so options and files may come in any order. Each
// option but help takes the next argument as its value, and numeric values go through parseNumber.
// Whatever is rejected leaves as a UsageError, so a returned result has passed the final checks
// unless its help flag is set.
template<typename Number>
Number parseNumber(std::string_view option, std::string_view text)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use without calling that an error, so the
    // end check is what rejects "12k". Empty text and numbers too large for the type set the
    // error; the last test rejects 0 and negative values.
    if (error != std::errc{} || end != text.data() + text.size() || value <= 0)
        throw UsageError(std::string(option) + " wants a positive number, not \"" + std::string(text) + "\"");
    return value;
}

} // namespace

PackOptions parsePackOptions(int argc, char **argv)
{
    PackOptions options;
    bool filesOnly = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // A lone "-" counts as an option, not as a file.
        if (filesOnly || arg.empty() || arg[0] != '-') {
            options.files.emplace_back(arg);
            continue;
        }
        if (arg == "--") {
            filesOnly = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            // Returns before the checks at the end, so stub and out may still be empty: look at
            // help first.
            options.help = true;
            return options;
        }
        if (i + 1 >= argc)
            throw UsageError(std::string(arg) + " needs a value");
        // The value is taken whatever it looks like: "--out --stub" sets out to "--stub". A
        // repeated option keeps its last value.
        const std::string_view value = argv[++i];
        if (arg == "--stub")
            options.stub = value;
        else if (arg == "--out")
            options.out = value;
        else if (arg == "--facts")
            options.facts = value;
        else if (arg == "--budget")
            options.budget = parseNumber<std::uint64_t>(arg, value);
        else if (arg == "--record-size")
            options.recordSize = parseNumber<int>(arg, value);
        else if (arg == "--raw-payload")
            options.rawPayload = value;
        else
            throw UsageError("unknown option " + std::string(arg));
    }

    if (options.stub.empty() || options.out.empty())
        throw UsageError("--stub and --out are required");
    if (options.rawPayload && !options.files.empty())
        throw UsageError("give either --raw-payload or files to pack, not both");
    if (!options.rawPayload && options.files.empty())
        throw UsageError("no files to pack");
    if (!options.rawPayload && !options.budget)
        throw UsageError("--budget is required when packing files");
    return options;
}

const char *packUsage()
{
    return "Usage: zavirel_pack --stub STUB --out DATA.qlx [--facts FACTS.cpp] [--record-size N]\n"
           "                    --budget BYTES FILE...\n"
           "       zavirel_pack --stub STUB --out DATA.qlx [--facts FACTS.cpp] [--record-size N]\n"
           "                    --raw-payload PAYLOAD\n"
           "\n"
           "Packs FILE... in the given order (named by their base names, mode 0644, owner 0,\n"
           "time 0) into a zstd-compressed tar, appends it and a trailer to a copy of STUB\n"
           "and writes DATA.qlx (mode 0755). Fails when the files together take more than\n"
           "BYTES. --raw-payload wraps an already-made payload instead, unchecked.\n"
           "FACTS.cpp receives the record size, the number of whole N-byte records in\n"
           "DATA.qlx (default N = 512) and its SHA-256, as kShippedArchive.\n";
}
