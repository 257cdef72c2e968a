// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

/* The stub's system calls on Linux: signals for the stop requests, the
 * directory's file descriptor for "data", /proc/self/exe and mmap for the
 * program's own file. */

#include "system.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

// Carries out the stub's file, folder and signal requests with direct system calls, keeping its
// state in a few static variables. A signal is only noted until the stub polls for it. One output
// file is open at a time, so create, write and close run in that order, and close forgets the
// descriptor. The program's own file is opened, read at offsets, then mapped, which closes it.
// Failures mostly leave their reason in errno, so cleanup that could overwrite it saves and
// restores it.
const char zv_system_path_separators[] = "/";

int zv_system_plain_name(const char *name)
{
    return strchr(name, '/') == NULL;
}

const char *zv_system_error(void)
{
    return strerror(errno);
}

static volatile sig_atomic_t stop_signal = 0;

// Does nothing but store the number, since little else is allowed in a signal handler; a later
// signal replaces an earlier one.
static void on_stop_signal(int number)
{
    stop_signal = number;
}

void zv_system_watch_stop_requests(void)
{
    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_handler = on_stop_signal;
    sigemptyset(&action.sa_mask);
    // Restartable calls that a signal interrupts resume by themselves instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, NULL);
    sigaction(SIGHUP, &action, NULL);
    sigaction(SIGINT, &action, NULL);
}

int zv_system_stop_requested(void)
{
    return stop_signal != 0;
}

/* By the signal that asked, as its default action would. */
void zv_system_stop(void)
{
    // The default action must be back before raise(), or on_stop_signal would merely note the
    // signal again and the process would go on.
    signal(stop_signal, SIG_DFL);
    raise(stop_signal);
}

static int data_dir = -1;

enum zv_data_entry zv_system_enter_data(void)
{
    if (mkdir("data", 0755) != 0 && errno != EEXIST)
        return ZV_DATA_NOT_CREATED;
    const int dir = open("data", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat data;
    // open() fails on a link because of O_NOFOLLOW; lstat() then tells a link from other failures.
    if (dir < 0 && lstat("data", &data) == 0 && S_ISLNK(data.st_mode))
        return ZV_DATA_IS_LINK;
    if (dir < 0)
        return ZV_DATA_NOT_ENTERED;
    // Entering by descriptor reaches the very folder that was opened, even if the name "data" has
    // changed since.
    if (fchdir(dir) != 0) {
        const int error = errno;
        close(dir);
        errno = error;
        return ZV_DATA_NOT_ENTERED;
    }
    data_dir = dir;
    return ZV_DATA_ENTERED;
}

void zv_system_leave_data(void)
{
    if (data_dir >= 0)
        close(data_dir);
    data_dir = -1;
}

int zv_system_remove_file(const char *name)
{
    return unlink(name);
}

static int remove_tree_at(int parent, const char *name)
{
    // Tried as a file first, which also removes a link itself; EISDIR or EPERM hints at a folder.
    if (unlinkat(parent, name, 0) == 0 || errno == ENOENT)
        return 0;
    if (errno != EISDIR && errno != EPERM)
        return -1;
    const int fd = openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    DIR *dir = fd < 0 ? NULL : fdopendir(fd);
    if (!dir) {
        if (fd >= 0)
            close(fd);
        return -1;
    }
    int status = 0;
    const struct dirent *entry;
    while (status == 0 && (entry = readdir(dir)) != NULL) {
        // Children are named relative to the open folder, so no path is built.
        if (strcmp(entry->d_name, ".") != 0 && strcmp(entry->d_name, "..") != 0)
            status = remove_tree_at(dirfd(dir), entry->d_name);
    }
    closedir(dir);
    if (status == 0 && unlinkat(parent, name, AT_REMOVEDIR) != 0 && errno != ENOENT)
        status = -1;
    return status;
}

int zv_system_remove_tree(const char *name)
{
    return remove_tree_at(AT_FDCWD, name);
}

int zv_system_rename(const char *from, const char *to)
{
    return rename(from, to);
}

/* Its own open() with the mode of the package's files, not libarchive's
 * disk writer: that asks for the umask and the descriptor's flags, and looks
 * at the folder, once more for each file. */
static int out_file = -1;
static uint64_t out_end = 0;

int zv_system_create_file(const char *name)
{
    out_file = open(name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    out_end = 0;
    return out_file < 0 ? -1 : 0;
}

int zv_system_write_file(const void *data, size_t size, uint64_t offset)
{
    const unsigned char *bytes = data;
    while (size > 0) {
        const ssize_t done = pwrite(out_file, bytes, size, (off_t)offset);
        if (done < 0 && errno == EINTR)
            continue;
        if (done < 0)
            return -1;
        // Taken as a full disk, since retrying could loop forever.
        if (done == 0) {
            errno = ENOSPC;
            return -1;
        }
        // A short write continues where it stopped: of 10 bytes at offset 100, if 6 are taken, the
        // other 4 go to 106 and out_end becomes 110.
        bytes += done;
        size -= (size_t)done;
        offset += (uint64_t)done;
    }
    if (offset > out_end)
        out_end = offset;
    return 0;
}

int zv_system_close_file(uint64_t size)
{
    int status = 0;
    // Only ever grows the file: with out_end 4096 and size 10000 the rest reads as zeros, while
    // size 0 changes nothing.
    if (out_end < size && ftruncate(out_file, (off_t)size) != 0)
        status = -1;
    const int error = errno;
    if (close(out_file) != 0 && status == 0)
        status = -1;
    else
        errno = error;
    out_file = -1;
    return status;
}

static int own_file = -1;

int zv_system_open_own_file(uint64_t *size)
{
    own_file = open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
    struct stat st;
    if (own_file < 0 || fstat(own_file, &st) != 0)
        return -1;
    *size = (uint64_t)st.st_size;
    return 0;
}

const char *zv_system_read_own_file(uint64_t offset, void *data, size_t size)
{
    const ssize_t got = pread(own_file, data, size, (off_t)offset);
    if (got < 0)
        return strerror(errno);
    return (size_t)got == size ? NULL : "it shrank while being read";
}

/* Read in at once: the payload is wanted whole. */
const unsigned char *zv_system_map_own_file(uint64_t offset, uint64_t file_size)
{
    // mmap() needs a page-aligned offset: with 4096-byte pages, offset 10000 maps from 8192 and
    // the result points 1808 bytes in.
    const uint64_t map_start = offset & ~(uint64_t)(sysconf(_SC_PAGESIZE) - 1);
    const unsigned char *mapped = mmap(NULL, (size_t)(file_size - map_start), PROT_READ, MAP_PRIVATE | MAP_POPULATE,
                                       own_file, (off_t)map_start);
    const int error = errno;
    // The mapping outlives its descriptor.
    close(own_file);
    own_file = -1;
    errno = error;
    return mapped == MAP_FAILED ? NULL : mapped + (offset - map_start);
}
