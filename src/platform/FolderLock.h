// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>

// One copy of the program per working folder and user. The lock is held until
// the process ends, however it ends, so a killed copy never leaves a stale
// lock. Two copies started at the same instant cannot both get it, unlike a
// look for the other copy's window. No other user can take it: it lies in a
// folder that only the user may open.
class FolderLock
{
public:
    virtual ~FolderLock() = default;

    enum class Outcome {
        Taken,       // ours now (or already)
        Held,        // another copy of ours holds it
        Unavailable, // no private place for it; the reason is on standard error
    };

    // A lock of the system the program runs on, not yet taken.
    static std::unique_ptr<FolderLock> system();

    // Takes the lock for the current working directory without waiting.
    virtual Outcome acquire() = 0;
};
