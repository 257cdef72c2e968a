// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "FolderLock.h"
#include "FailureReason.h"

#include <QString>

#include <cstdio>
#include <windows.h>

namespace {

// A named mutex in the session's namespace, named after the folder's identity
// on its volume (not its path, which has many spellings). Its name exists
// while a process holds a handle to it: the system drops it with the last
// one, however the process ends.
class WindowsFolderLock final : public FolderLock
{
public:
    WindowsFolderLock() = default;
    ~WindowsFolderLock() override;
    WindowsFolderLock(const WindowsFolderLock &) = delete;
    WindowsFolderLock &operator=(const WindowsFolderLock &) = delete;

    Outcome acquire() override;

private:
    HANDLE m_mutex = nullptr;
};

} // namespace

std::unique_ptr<FolderLock> FolderLock::system()
{
    return std::make_unique<WindowsFolderLock>();
}

WindowsFolderLock::~WindowsFolderLock()
{
    if (m_mutex)
        CloseHandle(m_mutex);
}

// The reason goes to standard error, as the Linux lock's does.
static FolderLock::Outcome unavailable(const char *what)
{
    FailureReason::tell("cannot lock the working folder: %s failed (error %lu)", what, GetLastError());
    return FolderLock::Outcome::Unavailable;
}

FolderLock::Outcome WindowsFolderLock::acquire()
{
    if (m_mutex)
        return Outcome::Taken;
    const HANDLE folder = CreateFileW(L".", FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (folder == INVALID_HANDLE_VALUE)
        return unavailable("opening the folder");
    BY_HANDLE_FILE_INFORMATION info;
    const bool known = GetFileInformationByHandle(folder, &info);
    CloseHandle(folder);
    if (!known)
        return unavailable("reading the folder's identity");
    const QString name = QStringLiteral("Local\\Zavirel-folder-%1-%2%3")
                             .arg(info.dwVolumeSerialNumber, 8, 16, QLatin1Char('0'))
                             .arg(info.nFileIndexHigh, 8, 16, QLatin1Char('0'))
                             .arg(info.nFileIndexLow, 8, 16, QLatin1Char('0'));
    // Not inherited: the unpacker we start must not hold it.
    const HANDLE mutex = CreateMutexW(nullptr, FALSE, reinterpret_cast<const wchar_t *>(name.utf16()));
    if (!mutex)
        return unavailable("making the lock");
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        return Outcome::Held;
    }
    m_mutex = mutex;
    return Outcome::Taken;
}
