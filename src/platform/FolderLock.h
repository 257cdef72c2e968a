#pragma once

// One copy of the program per working folder. The lock is taken on the folder
// itself and held until the process ends, however it ends: the kernel drops
// it with the last descriptor, so a killed copy never leaves a stale lock.
// Two copies started at the same instant cannot both get it, unlike a look
// for the other copy's window.
class FolderLock
{
public:
    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    // Takes the lock on the current working directory without waiting; false
    // when another process holds it (or the folder cannot be opened).
    bool acquire();

private:
    int m_fd = -1;
};
