#include "PayloadWriter.h"

#include <archive_entry.h>

#include <memory>
#include <stdexcept>

namespace {

// Decompression speed hardly depends on the level; the smaller payload is
// checksummed and read faster at every start.
constexpr const char *kZstdLevel = "19";

} // namespace

PayloadWriter::PayloadWriter()
    : m_archive(archive_write_new())
{
    if (archive_write_set_format_pax_restricted(m_archive) != ARCHIVE_OK
        || archive_write_add_filter_zstd(m_archive) != ARCHIVE_OK
        || archive_write_set_filter_option(m_archive, "zstd", "compression-level", kZstdLevel) != ARCHIVE_OK
        // No zero padding after the compressed stream.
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
    return std::move(m_output);
}

la_ssize_t PayloadWriter::append(struct archive *, void *self, const void *buffer, std::size_t length)
{
    auto &output = static_cast<PayloadWriter *>(self)->m_output;
    const auto *bytes = static_cast<const char *>(buffer);
    output.insert(output.end(), bytes, bytes + length);
    return static_cast<la_ssize_t>(length);
}

void PayloadWriter::throwError(const char *what) const
{
    const char *detail = archive_error_string(m_archive);
    throw std::runtime_error(std::string(what) + ": " + (detail ? detail : "unknown libarchive error"));
}
