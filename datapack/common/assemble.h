// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "sha256.h"

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct zv_assembled
{
    uint64_t file_size;
    unsigned char file_sha256[ZV_SHA256_DIGEST_SIZE];
} zv_assembled;

/* Writes stub + payload + trailer to a temporary file beside out_path, gives it mode 0755
 * and renames it into place, so out_path is never seen half-written.
 * Returns 0, or -1 with a message in error (out_path then untouched). */
int zv_assemble(const char *stub_path, const void *payload, size_t payload_size, const char *out_path,
                zv_assembled *result, char *error, size_t error_size);

#ifdef __cplusplus
}
#endif
