// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

class FileSystem;

// Deletes the unpacked files and what an unpacking cut short left of them,
// removes "data" when that leaves it empty, and gives the archive its
// resting name again. Reports nothing, and touches nothing that is not the
// user's own. The unpacker must be gone by then.
void cleanUpData(const FileSystem &files);
