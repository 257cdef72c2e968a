// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "sha256.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The last bytes of a data package:
 *   0  magic "ZavirelDataPack1"
 *  16  payload offset, u64 little-endian
 *  24  payload size, u64 little-endian
 *  32  SHA-256 of the payload
 * The payload ends exactly where the trailer starts; the stub is everything before it. */
enum { ZV_TRAILER_SIZE = 64 };

typedef struct zv_trailer
{
    uint64_t payload_offset;
    uint64_t payload_size;
    unsigned char payload_sha256[ZV_SHA256_DIGEST_SIZE];
} zv_trailer;

void zv_trailer_encode(const zv_trailer *trailer, unsigned char out[ZV_TRAILER_SIZE]);

/* Reads the trailer of a file of file_size bytes whose last ZV_TRAILER_SIZE bytes are in.
 * Returns NULL when magic and bounds are sound, otherwise what is wrong. */
const char *zv_trailer_decode(const unsigned char *in, uint64_t file_size, zv_trailer *trailer);

#ifdef __cplusplus
}
#endif
