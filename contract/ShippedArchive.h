// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Facts about the data archive that this build ships, fixed when the archive
// is packed (the definition is generated next to Data.qlx).
struct ShippedArchive
{
    int recordSize;        // bytes per record of the length check
    int recordCount;       // file size / recordSize, remainder dropped
    const char *sha256Hex; // 64 lower-case hex digits of the whole file
};

extern const ShippedArchive kShippedArchive;
