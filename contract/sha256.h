// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum { ZV_SHA256_DIGEST_SIZE = 32, ZV_SHA256_HEX_SIZE = 65 };

/* The block function: the processor's SHA extensions (x86) where it has
 * them, otherwise plain C. zv_sha256_init picks the fastest available. */
typedef enum zv_sha256_engine { ZV_SHA256_PORTABLE, ZV_SHA256_X86_SHA } zv_sha256_engine;

typedef struct zv_sha256
{
    zv_sha256_engine engine;
    uint32_t state[8];
    uint64_t total;          /* bytes fed so far */
    unsigned char block[64]; /* partial block waiting for more input */
    size_t fill;
} zv_sha256;

int zv_sha256_engine_available(zv_sha256_engine engine);

void zv_sha256_init(zv_sha256 *ctx);
void zv_sha256_update(zv_sha256 *ctx, const void *data, size_t size);
void zv_sha256_final(zv_sha256 *ctx, unsigned char digest[ZV_SHA256_DIGEST_SIZE]);

void zv_sha256_digest(const void *data, size_t size, unsigned char digest[ZV_SHA256_DIGEST_SIZE]);
/* 64 lower-case hex digits and a terminating NUL. */
void zv_sha256_hex(const unsigned char digest[ZV_SHA256_DIGEST_SIZE], char hex[ZV_SHA256_HEX_SIZE]);

#ifdef __cplusplus
}
#endif
