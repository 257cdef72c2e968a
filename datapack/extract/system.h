// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

/* What the stub asks of the system it runs on, where Linux and Windows are
 * asked differently: system_linux.c or system_windows.c, as the build
 * chooses. Names are the package's own (UTF-8, without a path) and lie in
 * the current directory. A call that fails leaves its reason for
 * zv_system_error(). */

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The characters that end a folder in a path, as in the program's own name. */
extern const char zv_system_path_separators[];

/* Whether a name (neither empty, "." nor "..") can only name a file of the
 * current directory. */
int zv_system_plain_name(const char *name);

/* Why the last call failed, in one line. */
const char *zv_system_error(void);

/* From here on the requests to end (the program's own end, a logout, Ctrl+C)
 * are noted, for the stub to carry out between two blocks. */
void zv_system_watch_stop_requests(void);
int zv_system_stop_requested(void);
/* Ends the process as the request asked. */
void zv_system_stop(void);

/* The folder "data" of the current directory, created if missing, becomes
 * the current directory; a link there, or a file, is not entered. */
enum zv_data_entry {
    ZV_DATA_ENTERED,
    ZV_DATA_NOT_CREATED,
    ZV_DATA_NOT_ENTERED,
    ZV_DATA_IS_LINK,
};
enum zv_data_entry zv_system_enter_data(void);
/* Lets go of what entering "data" held. */
void zv_system_leave_data(void);

/* Each returns 0, or -1 on failure. */
int zv_system_remove_file(const char *name);
/* A file, or a folder with everything in it; a link is removed, never
 * followed. Nothing there is no failure. */
int zv_system_remove_tree(const char *name);
/* Replaces whatever file lies at to. */
int zv_system_rename(const char *from, const char *to);

/* A file of the package, written one at a time: created new for writing
 * with the package's permissions (never one that is there, never through a
 * link), written at offsets, and closed with at least the given size (the
 * rest a hole). Each returns 0, or -1 with the reason in errno, as the C
 * library tells it. Closing after a failure only closes it. */
int zv_system_create_file(const char *name);
int zv_system_write_file(const void *data, size_t size, uint64_t offset);
int zv_system_close_file(uint64_t size);

/* This program's own file: opened (0, or -1), read at an offset (NULL, or
 * why not), and its end from offset on mapped (whereupon the file is closed;
 * NULL on failure). */
int zv_system_open_own_file(uint64_t *size);
const char *zv_system_read_own_file(uint64_t offset, void *data, size_t size);
const unsigned char *zv_system_map_own_file(uint64_t offset, uint64_t file_size);

#ifdef __cplusplus
}
#endif
