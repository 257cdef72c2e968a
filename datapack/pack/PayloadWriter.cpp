// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "PayloadWriter.h"

#include <archive_entry.h>
#include <zstd.h>

#include <memory>
#include <stdexcept>

namespace {

// Decompression speed hardly depends on the level; the smaller payload is
// checksummed and read faster at every start.
constexpr int kZstdLevel = 19;
// The unpacker's decoder fills a window-sized buffer of fresh memory, and
// fresh pages are dear: with the default 8 MiB window every picture passes
// through new ones. Consecutive frames are alike, so a window of a few frames
// (64 KiB) makes the payload about a tenth larger, halves the unpacker's page
// faults and takes about a quarter off its time.
constexpr int kZstdWindowLog = 16;

} // namespace

PayloadWriter::PayloadWriter()
    : m_archive(archive_write_new())
{
    if (archive_write_set_format_pax_restricted(m_archive) != ARCHIVE_OK
        // No zero padding after the tar's end.
        || archive_write_set_bytes_in_last_block(m_archive, 1) != ARCHIVE_OK
        || archive_write_open2(m_archive, this, nullptr, &PayloadWriter::append, nullptr, nullptr) != ARCHIVE_OK)
        throwError("cannot start the payload");
}

PayloadWriter::~PayloadWriter()
{
    archive_write_free(m_archive);
}

void PayloadWriter::add(const std::string &name, const std::vector<char> &contents)
{
    const std::unique_ptr<archive_entry, decltype(&archive_entry_free)> entry(archive_entry_new(), &archive_entry_free);
    archive_entry_set_pathname(entry.get(), name.c_str());
    archive_entry_set_filetype(entry.get(), AE_IFREG);
    archive_entry_set_perm(entry.get(), 0644);
    archive_entry_set_size(entry.get(), static_cast<la_int64_t>(contents.size()));
    archive_entry_set_uid(entry.get(), 0);
    archive_entry_set_gid(entry.get(), 0);
    archive_entry_set_mtime(entry.get(), 0, 0);
    if (archive_write_header(m_archive, entry.get()) != ARCHIVE_OK)
        throwError(("cannot add " + name).c_str());

    size_t done = 0;
    while (done < contents.size()) {
        const la_ssize_t written = archive_write_data(m_archive, contents.data() + done, contents.size() - done);
        if (written <= 0)
            throwError(("cannot add " + name).c_str());
        done += static_cast<size_t>(written);
    }
}

std::vector<char> PayloadWriter::finish()
{
    if (archive_write_close(m_archive) != ARCHIVE_OK)
        throwError("cannot finish the payload");

    const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(ZSTD_createCCtx(), &ZSTD_freeCCtx);
    if (!context)
        throw std::runtime_error("cannot compress the payload: out of memory");
    std::vector<char> payload(ZSTD_compressBound(m_tar.size()));
    size_t size = ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, kZstdLevel);
    if (!ZSTD_isError(size))
        size = ZSTD_CCtx_setParameter(context.get(), ZSTD_c_windowLog, kZstdWindowLog);
    if (!ZSTD_isError(size))
        size = ZSTD_compress2(context.get(), payload.data(), payload.size(), m_tar.data(), m_tar.size());
    if (ZSTD_isError(size))
        throw std::runtime_error(std::string("cannot compress the payload: ") + ZSTD_getErrorName(size));
    payload.resize(size);
    return payload;
}

la_ssize_t PayloadWriter::append(struct archive *, void *self, const void *buffer, std::size_t length)
{
    auto &output = static_cast<PayloadWriter *>(self)->m_tar;
    const auto *bytes = static_cast<const char *>(buffer);
    output.insert(output.end(), bytes, bytes + length);
    return static_cast<la_ssize_t>(length);
}

void PayloadWriter::throwError(const char *what) const
{
    const char *detail = archive_error_string(m_archive);
    throw std::runtime_error(std::string(what) + ": " + (detail ? detail : "unknown libarchive error"));
}
