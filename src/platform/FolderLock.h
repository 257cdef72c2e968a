#pragma once

#include <memory>

// One copy of the program per working folder. The lock is taken on the folder
// itself and held until the process ends, however it ends, so a killed copy
// never leaves a stale lock. Two copies started at the same instant cannot
// both get it, unlike a look for the other copy's window.
class FolderLock
{
public:
    virtual ~FolderLock() = default;

    // A lock of the system the program runs on, not yet taken.
    static std::unique_ptr<FolderLock> system();

    // Takes the lock on the current working directory without waiting; false
    // when another process holds it (or the folder cannot be opened). True
    // again once taken.
    virtual bool acquire() = 0;
};
