// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <archive.h>

#include <cstddef>
#include <string>
#include <vector>

// Builds the payload in memory: a zstd-compressed tar whose entries carry
// nothing but name, size and mode 0644, so the same files always give the
// same bytes. libarchive writes the tar; libzstd compresses it, as
// libarchive's own zstd filter cannot be given a window size.
class PayloadWriter
{
public:
    PayloadWriter();
    ~PayloadWriter();
    PayloadWriter(const PayloadWriter &) = delete;
    PayloadWriter &operator=(const PayloadWriter &) = delete;

    void add(const std::string &name, const std::vector<char> &contents);
    // Closes the archive; the writer is spent afterwards.
    std::vector<char> finish();

private:
    static la_ssize_t append(struct archive *, void *self, const void *buffer, std::size_t length);
    [[noreturn]] void throwError(const char *what) const;

    struct archive *m_archive = nullptr;
    std::vector<char> m_tar;
};
