// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

/* The self-extracting stub of the Zavirel data package: the packed pictures
 * follow this program's own bytes, and "-y" unpacks them into ./data (.\data
 * on Windows). */

#include "system.h"
#include "unpack.h"
#include "sha256.h"
#include "trailer.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// Unpacks the pictures stored behind the program's own bytes when "-y" is the sole argument, and
// prints the usage otherwise. The unpacking works from the end of the file inwards: the size
// locates the trailer, the trailer locates the payload, and the payload is handed on only once its
// digest matches. main turns a zero result into EXIT_SUCCESS and any other into EXIT_FAILURE.
static void print_usage(void)
{
    printf("Zavirel data package: the pictures Zavirel shows (the pendulum's swing frames,\n"
           "its background and the icons), packed behind this small unpacker.\n"
           "\n"
           "Usage: %s -y\n"
           "  Unpack the pictures into the folder \"data\" of the current directory,\n"
           "  creating it if missing and replacing files of the same names.\n"
           "  Zavirel does this itself at start and removes the files at exit.\n"
           "Usage: %s -h | --help\n"
           "  Show this text. Without -y nothing is written.\n",
           zv_extract_program, zv_extract_program);
}

/* Everything is checked before the first byte is written. A failure ends the
 * stub, which closes its own file. */
static int unpack(void)
{
    uint64_t file_size;
    if (zv_system_open_own_file(&file_size) != 0)
        return zv_extract_fail("cannot read own file: %s", zv_system_error());
    // Has to precede the subtraction below, which is unsigned: a 10-byte file would give a huge
    // offset instead of a negative one.
    if (file_size < ZV_TRAILER_SIZE)
        return zv_extract_fail("damaged package: file too short to hold a trailer");

    unsigned char trailer_bytes[ZV_TRAILER_SIZE];
    const char *unread = zv_system_read_own_file(file_size - ZV_TRAILER_SIZE, trailer_bytes, sizeof trailer_bytes);
    if (unread)
        return zv_extract_fail("cannot read own file: %s", unread);
    zv_trailer trailer;
    const char *why = zv_trailer_decode(trailer_bytes, file_size, &trailer);
    if (why)
        return zv_extract_fail("damaged package: %s", why);
    // Decode has shown that the payload is not empty and ends where the trailer starts, so this
    // offset lies inside the file.
    const unsigned char *payload = zv_system_map_own_file(trailer.payload_offset, file_size);
    if (!payload)
        return zv_extract_fail("cannot map own file: %s", zv_system_error());
    unsigned char digest[ZV_SHA256_DIGEST_SIZE];
    zv_sha256_digest(payload, trailer.payload_size, digest);
    // The trailer's magic and bounds say nothing about the content; this comparison finds changed
    // payload bytes before they reach the unpacker.
    if (memcmp(digest, trailer.payload_sha256, sizeof digest) != 0)
        return zv_extract_fail("damaged package: payload checksum mismatch");

    return zv_extract_payload(payload, (size_t)trailer.payload_size);
}

int main(int argc, char **argv)
{
    if (argc > 0 && argv[0] && *argv[0]) {
        zv_extract_program = argv[0];
        // Each separator moves the name forward, so the last one decides: with '/' among them,
        // "./bin/tool" becomes "tool". A name without separators stays whole.
        for (const char *p = argv[0]; *p; ++p) {
            if (strchr(zv_system_path_separators, *p))
                zv_extract_program = p + 1;
        }
    }

    if (argc == 2 && strcmp(argv[1], "-y") == 0) {
        zv_system_watch_stop_requests();
        return unpack() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }

    print_usage();
    if (argc == 2 && (strcmp(argv[1], "-h") == 0 || strcmp(argv[1], "--help") == 0))
        return EXIT_SUCCESS;
    if (argc > 1)
        fprintf(stderr, "%s: unexpected arguments; use -y to unpack\n", zv_extract_program);
    // Reached with no arguments or with wrong ones; 2 tells this apart from a failed unpacking.
    return 2;
}
