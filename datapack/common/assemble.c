// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "assemble.h"

#include "trailer.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

// Builds a package from a stub file, a payload in memory and a trailer derived from both. The
// parts are written in that order to a temporary file, which takes the target's name only after it
// was closed without error. The digest of the whole file is fed from the same buffers in the same
// order, so nothing is read back. The result is filled in on success alone.
static int write_all(int fd, const void *data, size_t size)
{
    const unsigned char *p = data;
    while (size > 0) {
        // write may take fewer bytes than asked, so the loop goes on from where it stopped.
        const ssize_t n = write(fd, p, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        p += n;
        size -= (size_t)n;
    }
    return 0;
}

/* The whole file in a malloc'd buffer; NULL with errno set on failure. An empty
 * file is refused too: it cannot be a stub. */
static unsigned char *read_whole_file(const char *path, size_t *size)
{
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return NULL;
    struct stat st;
    unsigned char *data = NULL;
    if (fstat(fd, &st) != 0)
        goto out;
    if (!S_ISREG(st.st_mode) || st.st_size == 0) {
        errno = S_ISREG(st.st_mode) ? EINVAL : EISDIR;
        goto out;
    }
    data = malloc((size_t)st.st_size);
    if (!data)
        goto out;
    for (size_t done = 0; done < (size_t)st.st_size;) {
        const ssize_t n = read(fd, data + done, (size_t)st.st_size - done);
        if (n < 0 && errno == EINTR)
            continue;
        // An early end of file does not set errno, and retrying it would loop forever.
        if (n <= 0) {
            if (n == 0)
                errno = EIO; /* shrank while reading */
            free(data);
            data = NULL;
            goto out;
        }
        done += (size_t)n;
    }
    *size = (size_t)st.st_size;
out:;
    // Success and failure both pass here. close may change errno, which the caller turns into its
    // message.
    const int saved = errno;
    close(fd);
    errno = saved;
    return data;
}

int zv_assemble(const char *stub_path, const void *payload, size_t payload_size, const char *out_path,
                zv_assembled *result, char *error, size_t error_size)
{
    size_t stub_size = 0;
    unsigned char *stub = read_whole_file(stub_path, &stub_size);
    if (!stub) {
        snprintf(error, error_size, "cannot read stub %s: %s", stub_path, strerror(errno));
        return -1;
    }

    zv_trailer trailer;
    // The payload follows the stub directly, so the stub's size is its offset.
    trailer.payload_offset = stub_size;
    trailer.payload_size = payload_size;
    zv_sha256_digest(payload, payload_size, trailer.payload_sha256);
    unsigned char trailer_bytes[ZV_TRAILER_SIZE];
    zv_trailer_encode(&trailer, trailer_bytes);

    zv_sha256 whole;
    zv_sha256_init(&whole);
    zv_sha256_update(&whole, stub, stub_size);
    zv_sha256_update(&whole, payload, payload_size);
    zv_sha256_update(&whole, trailer_bytes, sizeof trailer_bytes);

    // sizeof counts the terminating NUL: an 8-character path needs 8 + 8 = 16 bytes.
    const size_t tmp_size = strlen(out_path) + sizeof ".XXXXXX";
    char *tmp_path = malloc(tmp_size);
    if (!tmp_path) {
        snprintf(error, error_size, "cannot write %s: out of memory", out_path);
        free(stub);
        return -1;
    }
    snprintf(tmp_path, tmp_size, "%s.XXXXXX", out_path);
    const int fd = mkstemp(tmp_path);
    int status = -1;
    if (fd < 0) {
        snprintf(error, error_size, "cannot create %s: %s", tmp_path, strerror(errno));
    } else {
        // mkstemp creates the file for its owner alone, so the mode is set explicitly; fchmod
        // ignores the umask.
        if (fchmod(fd, 0755) != 0 || write_all(fd, stub, stub_size) != 0
            || write_all(fd, payload, payload_size) != 0
            || write_all(fd, trailer_bytes, sizeof trailer_bytes) != 0) {
            // The message is made before close can replace errno.
            snprintf(error, error_size, "cannot write %s: %s", tmp_path, strerror(errno));
            close(fd);
        } else if (close(fd) != 0 || rename(tmp_path, out_path) != 0) {
            // The descriptor is already given up here, whether close or rename failed, so it is
            // not closed again.
            snprintf(error, error_size, "cannot finish %s: %s", out_path, strerror(errno));
        } else {
            status = 0;
        }
        if (status != 0)
            unlink(tmp_path);
    }

    if (status == 0) {
        result->file_size = (uint64_t)stub_size + payload_size + ZV_TRAILER_SIZE;
        zv_sha256_final(&whole, result->file_sha256);
    }
    free(tmp_path);
    free(stub);
    return status;
}
