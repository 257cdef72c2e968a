// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

/* The stub's portable core: the payload's checks and its unpacking, and the
 * stub's messages. */

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The name messages begin with. */
extern const char *zv_extract_program;

/* Prints "program: " and the message on standard error; returns 1. */
int zv_extract_fail(const char *format, ...);

/* Unpacks the package's files from the payload into the folder "data" of the
 * current directory (created if missing), which becomes the current
 * directory. Returns 0, or 1 after saying why on standard error. */
int zv_extract_payload(const unsigned char *payload, size_t size);

#ifdef __cplusplus
}
#endif
