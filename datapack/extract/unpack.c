// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

/* The data package's unpacker: reads the payload (a tar, compressed with
 * zstd) and writes the package's pictures into ./data. The stub's main.c
 * finds the payload in its own file; the fuzz target hands it bytes. What
 * differs between Linux and Windows is asked of system.h. */

#include "unpack.h"

#include "PackageFiles.h"
#include "system.h"

#include <archive.h>
#include <archive_entry.h>

#include <errno.h>
#include <inttypes.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

const char *zv_extract_program = "zavirel_extract";

/* Entries are written under a name of their own first (kPartialSuffix) and
 * renamed into place, so anyone polling for a picture never sees it
 * half-written. libarchive's own safe writes only do that when the file
 * already exists. */

/* What the unpacked pictures may take together: the free space the program
 * asks for before it starts this stub. */
#ifndef ZAVIREL_DATA_BUDGET
#error "ZAVIREL_DATA_BUDGET must be defined by the build"
#endif
static const uint64_t kBudget = ZAVIREL_DATA_BUDGET;
/* ...and the files they may be: no more entries than the package's table. */
static const size_t kFileCount = sizeof kPackageFiles / sizeof kPackageFiles[0];

/* What a name of ours may take, on either system. */
enum { kNameMax = 255 };

/* A request to end (the program's own end, a logout, Ctrl+C) is carried out
 * between two blocks, once the file being written is gone: what lies under a
 * picture's name is always the whole picture, and nothing is left under a
 * temporary name. */
static void stop_if_asked(const char *partial)
{
    if (!zv_system_stop_requested())
        return;
    if (partial)
        zv_system_remove_file(partial);
    zv_system_stop();
}

int zv_extract_fail(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    fprintf(stderr, "%s: ", zv_extract_program);
    vfprintf(stderr, format, args);
    fputc('\n', stderr);
    va_end(args);
    return 1;
}

/* An archive name made safe for one line of a message. */
static const char *printable(const char *name)
{
    static char text[256];
    size_t used = 0;
    for (const unsigned char *p = (const unsigned char *)(name ? name : ""); *p && used + 5 < sizeof text; ++p) {
        if (*p >= 0x20 && *p < 0x7f)
            text[used++] = (char)*p;
        else
            used += (size_t)snprintf(text + used, sizeof text - used, "\\x%02x", *p);
    }
    text[used] = '\0';
    return text;
}

/* Only plain regular files named without any path may come out of the package. */
static const char *refusal_reason(struct archive_entry *entry)
{
    const char *name = archive_entry_pathname(entry);
    if (!name || !*name)
        return "empty or unreadable name";
    if (strcmp(name, ".") == 0 || strcmp(name, "..") == 0 || !zv_system_plain_name(name))
        return "not a plain file name";
    if (archive_entry_hardlink(entry))
        return "hard links are not accepted";
    if (archive_entry_filetype(entry) != AE_IFREG)
        return "not a regular file";
    return NULL;
}

/* Why writing a file failed, as the C library tells it. */
static const char *file_reason(void)
{
    return strerror(errno);
}

static int copy_entry_data(struct archive *reader, const char *name, const char *partial, uint64_t *written)
{
    const void *block;
    size_t size;
    la_int64_t offset;
    int r;
    while ((r = archive_read_data_block(reader, &block, &size, &offset)) == ARCHIVE_OK) {
        stop_if_asked(partial);
        if (size > kBudget - *written)
            return zv_extract_fail("refusing %s: the pictures would take more than %" PRIu64 " bytes", printable(name),
                                   kBudget);
        *written += size;
        if (zv_system_write_file(block, size, (uint64_t)offset) != 0)
            return zv_extract_fail("cannot write %s: %s", printable(name), file_reason());
    }
    if (r != ARCHIVE_EOF)
        return zv_extract_fail("damaged payload at %s: %s", printable(name), archive_error_string(reader));
    return 0;
}

/* The temporary name of a package file; false when it would be too long. */
static int partial_name(char partial[kNameMax + 1], const char *name)
{
    return (size_t)snprintf(partial, kNameMax + 1, ".%s%s", name, kPartialSuffix) < kNameMax + 1;
}

/* What a killed run left under the temporary names of the package's files is
 * of no use to anyone and may be what fills the disk. Anything else in data
 * is not ours to remove. */
static int sweep_leftovers(void)
{
    char partial[kNameMax + 1];
    for (size_t i = 0; i < kFileCount; ++i) {
        if (partial_name(partial, kPackageFiles[i]) && zv_system_remove_tree(partial) != 0)
            return zv_extract_fail("cannot remove %s: %s", printable(partial), zv_system_error());
    }
    return 0;
}

static int unpack_entries(struct archive *reader)
{
    if (sweep_leftovers() != 0)
        return 1;

    char partial[kNameMax + 1];
    uint64_t declared = 0; /* sizes in the headers so far */
    uint64_t written = 0;  /* bytes written so far */
    size_t entries = 0;
    int status = 0;

    for (;;) {
        stop_if_asked(NULL);
        struct archive_entry *entry;
        const int r = archive_read_next_header(reader, &entry);
        if (r == ARCHIVE_EOF)
            break;
        /* A warning (a name in another charset, say) leaves the entry readable. */
        if (r < ARCHIVE_WARN) {
            status = zv_extract_fail("damaged payload: %s", archive_error_string(reader));
            break;
        }
        const char *why = refusal_reason(entry);
        if (why) {
            status = zv_extract_fail("refusing entry \"%s\": %s", printable(archive_entry_pathname(entry)), why);
            break;
        }

        const char *name = archive_entry_pathname(entry);
        if (++entries > kFileCount) {
            status = zv_extract_fail("refusing %s: the package holds no more than %zu files", printable(name),
                                     kFileCount);
            break;
        }
        const la_int64_t size = archive_entry_size(entry);
        if (size < 0 || (uint64_t)size > kBudget - declared) {
            status = zv_extract_fail("refusing %s: the pictures would take more than %" PRIu64 " bytes",
                                     printable(name), kBudget);
            break;
        }
        declared += (uint64_t)size;
        if (!partial_name(partial, name)) {
            status = zv_extract_fail("refusing entry \"%s\": name too long", printable(name));
            break;
        }
        /* name points into the entry, which the next header replaces. */
        char final_name[kNameMax + 1];
        snprintf(final_name, sizeof final_name, "%s", name);

        /* A plain name lies in data itself: nothing on the way to it can be a link. */
        if (zv_system_create_file(partial) != 0) {
            status = zv_extract_fail("cannot create %s: %s", printable(final_name), file_reason());
        } else if ((status = copy_entry_data(reader, final_name, partial, &written)) != 0) {
            /* Only closes the file now: it goes anyway. */
            zv_system_close_file(0);
        } else if (zv_system_close_file((uint64_t)size) != 0) {
            status = zv_extract_fail("cannot finish %s: %s", printable(final_name), file_reason());
        } else if (zv_system_rename(partial, final_name) != 0) {
            status = zv_extract_fail("cannot rename %s into place: %s", printable(final_name), zv_system_error());
        }
        if (status != 0) {
            zv_system_remove_file(partial);
            break;
        }
    }

    return status;
}

int zv_extract_payload(const unsigned char *payload, size_t size)
{
    struct archive *reader = archive_read_new();
    archive_read_support_filter_zstd(reader);
    archive_read_support_format_tar(reader);
    int status;
    if (archive_read_open_memory(reader, payload, size) != ARCHIVE_OK) {
        status = zv_extract_fail("damaged payload: %s", archive_error_string(reader));
    } else {
        switch (zv_system_enter_data()) {
        case ZV_DATA_ENTERED:
            status = unpack_entries(reader);
            zv_system_leave_data();
            break;
        case ZV_DATA_NOT_CREATED:
            status = zv_extract_fail("cannot create data: %s", zv_system_error());
            break;
        case ZV_DATA_IS_LINK:
            /* Not ours to write through. */
            status = zv_extract_fail("data is a symbolic link");
            break;
        default:
            status = zv_extract_fail("cannot enter data: %s", zv_system_error());
            break;
        }
    }
    archive_read_free(reader);
    return status;
}

