// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "trailer.h"

#include <string.h>

// Converts the trailer between its struct and its 64 bytes in the file, at fixed offsets that
// encode and decode must share. Decode also holds the bounds against the file size, but it only
// copies the digest out; comparing it with the payload is up to the caller.
static const char kMagic[16] = {'Z', 'a', 'v', 'i', 'r', 'e', 'l', 'D', 'a', 't', 'a', 'P', 'a', 'c', 'k', '1'};

static void store_le64(unsigned char *p, uint64_t v)
{
    for (int i = 0; i < 8; ++i)
        p[i] = (unsigned char)(v >> (8 * i));
}

static uint64_t load_le64(const unsigned char *p)
{
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

void zv_trailer_encode(const zv_trailer *trailer, unsigned char out[ZV_TRAILER_SIZE])
{
    memcpy(out, kMagic, sizeof kMagic);
    store_le64(out + 16, trailer->payload_offset);
    store_le64(out + 24, trailer->payload_size);
    memcpy(out + 32, trailer->payload_sha256, ZV_SHA256_DIGEST_SIZE);
}

const char *zv_trailer_decode(const unsigned char *in, uint64_t file_size, zv_trailer *trailer)
{
    if (file_size < ZV_TRAILER_SIZE)
        return "file too short to hold a trailer";
    if (memcmp(in, kMagic, sizeof kMagic) != 0)
        return "no data package trailer (bad magic)";

    trailer->payload_offset = load_le64(in + 16);
    trailer->payload_size = load_le64(in + 24);
    memcpy(trailer->payload_sha256, in + 32, ZV_SHA256_DIGEST_SIZE);

    const uint64_t payload_end = file_size - ZV_TRAILER_SIZE;
    // The offset is tested before it is subtracted, so the difference cannot wrap, and offset and
    // size are never added, so no sum can overflow. In a 1000-byte file the payload ends at 936,
    // and offset 900 demands size 36.
    if (trailer->payload_size == 0 || trailer->payload_offset > payload_end
        || trailer->payload_size != payload_end - trailer->payload_offset)
        return "payload bounds in the trailer do not fit the file";
    return NULL;
}
