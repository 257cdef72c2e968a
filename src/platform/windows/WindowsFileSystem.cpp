// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "FileSystem.h"
#include "WideNames.h"

#include <QStringList>

#include <cerrno>
#include <mutex>
#include <vector>

// Windows declares a function OpenFile, which hides the class of that name
// wherever <windows.h> is included: it goes by this name here.
using ReadableFile = OpenFile;

#include <windows.h>

namespace {

// What every open of ours leaves to others: reading, and renaming or deleting
// the name (the unpacker replaces a picture that is open for display).
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

struct FileIdentity
{
    DWORD volume = 0;
    DWORD indexHigh = 0;
    DWORD indexLow = 0;
    bool operator==(const FileIdentity &) const = default;
};

bool identify(HANDLE handle, FileIdentity &identity, DWORD *attributes = nullptr)
{
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(handle, &info))
        return false;
    identity = {info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
    if (attributes)
        *attributes = info.dwFileAttributes;
    return true;
}

// A file on a disk, not a directory: a pipe, a console or a device such as
// NUL is no file of ours.
bool isRegularFile(HANDLE handle)
{
    FileIdentity identity;
    DWORD attributes = 0;
    return GetFileType(handle) == FILE_TYPE_DISK && identify(handle, identity, &attributes)
           && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

class WindowsOpenFile;

// The files opened not to be replaced are held without delete sharing: no
// one can rename or delete them while they are open, this process included,
// except through their own handle. A rename of one of them by name goes
// through it.
std::mutex heldMutex;
std::vector<WindowsOpenFile *> heldFiles;

class WindowsOpenFile final : public ReadableFile
{
public:
    WindowsOpenFile(HANDLE handle, bool held);
    ~WindowsOpenFile() override;
    WindowsOpenFile(const WindowsOpenFile &) = delete;
    WindowsOpenFile &operator=(const WindowsOpenFile &) = delete;

    qint64 size() const override;
    bool read(unsigned char *data, std::size_t size) const override;
    bool readAll(const std::function<void(const char *, qsizetype)> &consume) const override;
    int nativeHandle() const override { return HandleToLong(m_handle); }

    bool renameTo(const std::wstring &target) const;
    HANDLE handle() const { return m_handle; }

private:
    DWORD readAt(quint64 offset, void *data, DWORD size) const;

    HANDLE m_handle;
    bool m_held;
};

class WindowsFileSystem final : public FileSystem
{
public:
    QByteArray nativePath(const QString &name) const override;
    bool exists(const QString &name) const override;
    bool remove(const QString &name) const override;
    int removeFilesIn(const QString &directory, const QStringList &names) const override;
    bool rename(const QString &from, const QString &to) const override;
    bool removeDirectory(const QString &name) const override;
    std::unique_ptr<ReadableFile> openForReading(const QString &name) const override;
    std::unique_ptr<ReadableFile> openNotLinked(const QString &name) const override;
    Ownership ownership(const QString &name) const override;
    qint64 freeSpace() const override;

private:
    bool renameNoReplace(const QString &from, const QString &to) const;
};

} // namespace

std::unique_ptr<FileSystem> FileSystem::system()
{
    return std::make_unique<WindowsFileSystem>();
}

// Windows takes the name as it is written: it ignores case itself.
QByteArray WindowsFileSystem::nativePath(const QString &name) const
{
    return WideNames::nativeName(name).toUtf8();
}

bool WindowsFileSystem::exists(const QString &name) const
{
    // Attributes only: such an open ignores how others share the file.
    const HANDLE handle = CreateFileW(WideNames::wide(name).c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    const bool regular = isRegularFile(handle);
    CloseHandle(handle);
    return regular;
}

// Windows keeps what a user makes in the user's profile, which others cannot
// write to: whatever is there counts as the user's own, without asking whose
// its security descriptor says it is.
Ownership WindowsFileSystem::ownership(const QString &name) const
{
    const DWORD attributes = GetFileAttributesW(WideNames::wide(name).c_str());
    return attributes == INVALID_FILE_ATTRIBUTES ? Ownership::Missing : Ownership::Own;
}

bool WindowsFileSystem::remove(const QString &name) const
{
    return DeleteFileW(WideNames::wide(name).c_str());
}

// The directory is held open, itself and not what a junction or link there
// points to, and without delete sharing: it cannot be moved or replaced
// while its files are deleted by their names in it.
int WindowsFileSystem::removeFilesIn(const QString &directory, const QStringList &names) const
{
    const std::wstring dir = WideNames::wide(directory);
    const HANDLE handle = CreateFileW(dir.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT,
                                      nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return 0;
    FileIdentity identity;
    DWORD attributes = 0;
    int removed = 0;
    if (identify(handle, identity, &attributes) && (attributes & FILE_ATTRIBUTE_DIRECTORY)
        && !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        for (const QString &name : names) {
            if (DeleteFileW((dir + L'\\' + WideNames::wide(name)).c_str()))
                ++removed;
        }
    }
    CloseHandle(handle);
    return removed;
}

namespace {

// The system's reason, told the C way: callers say why with strerror().
int errnoFor(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
        return ENOENT;
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS:
        return EEXIST;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    default:
        return EIO;
    }
}

} // namespace

bool WindowsFileSystem::rename(const QString &from, const QString &to) const
{
    const bool renamed = renameNoReplace(from, to);
    if (!renamed)
        errno = errnoFor(GetLastError());
    return renamed;
}

bool WindowsFileSystem::renameNoReplace(const QString &from, const QString &to) const
{
    const std::wstring source = WideNames::wide(from);
    const std::wstring target = WideNames::wide(to);
    if (MoveFileExW(source.c_str(), target.c_str(), 0))
        return true;
    if (GetLastError() != ERROR_SHARING_VIOLATION)
        return false;
    // Held open by us? Then only its own handle may rename it.
    const HANDLE probe = CreateFileW(source.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                                     FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (probe == INVALID_HANDLE_VALUE)
        return false;
    FileIdentity wanted;
    const bool known = identify(probe, wanted);
    CloseHandle(probe);
    if (!known)
        return false;
    const std::lock_guard lock(heldMutex);
    for (const WindowsOpenFile *file : heldFiles) {
        FileIdentity identity;
        if (identify(file->handle(), identity) && identity == wanted)
            return file->renameTo(target);
    }
    SetLastError(ERROR_SHARING_VIOLATION);
    return false;
}

bool WindowsFileSystem::removeDirectory(const QString &name) const
{
    return RemoveDirectoryW(WideNames::wide(name).c_str());
}

std::unique_ptr<ReadableFile> WindowsFileSystem::openForReading(const QString &name) const
{
    const HANDLE handle = CreateFileW(WideNames::wide(name).c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return nullptr;
    if (!isRegularFile(handle)) {
        CloseHandle(handle);
        return nullptr;
    }
    return std::make_unique<WindowsOpenFile>(handle, false);
}

// The file itself, never what a symbolic link or junction at the name points
// to; others may read it but neither write, rename nor delete it while it is
// open, so its name keeps meaning these bytes until it is closed.
std::unique_ptr<ReadableFile> WindowsFileSystem::openNotLinked(const QString &name) const
{
    const HANDLE handle = CreateFileW(WideNames::wide(name).c_str(), GENERIC_READ | DELETE, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return nullptr;
    FileIdentity identity;
    DWORD attributes = 0;
    if (!isRegularFile(handle) || !identify(handle, identity, &attributes)
        || (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        CloseHandle(handle);
        return nullptr;
    }
    return std::make_unique<WindowsOpenFile>(handle, true);
}

qint64 WindowsFileSystem::freeSpace() const
{
    ULARGE_INTEGER available;
    if (!GetDiskFreeSpaceExW(L".", &available, nullptr, nullptr))
        return -1;
    return qint64(available.QuadPart);
}

WindowsOpenFile::WindowsOpenFile(HANDLE handle, bool held)
    : m_handle(handle)
    , m_held(held)
{
    if (m_held) {
        const std::lock_guard lock(heldMutex);
        heldFiles.push_back(this);
    }
}

WindowsOpenFile::~WindowsOpenFile()
{
    if (m_held) {
        const std::lock_guard lock(heldMutex);
        std::erase(heldFiles, this);
    }
    CloseHandle(m_handle);
}

qint64 WindowsOpenFile::size() const
{
    LARGE_INTEGER size;
    return isRegularFile(m_handle) && GetFileSizeEx(m_handle, &size) ? qint64(size.QuadPart) : -1;
}

// Reads at an offset, as pread() does; the handle's own position is not used.
DWORD WindowsOpenFile::readAt(quint64 offset, void *data, DWORD size) const
{
    OVERLAPPED at = {};
    at.Offset = DWORD(offset);
    at.OffsetHigh = DWORD(offset >> 32);
    DWORD got = 0;
    if (!ReadFile(m_handle, data, size, &got, &at))
        return GetLastError() == ERROR_HANDLE_EOF ? 0 : DWORD(-1);
    return got;
}

bool WindowsOpenFile::read(unsigned char *data, std::size_t size) const
{
    std::size_t done = 0;
    while (done < size) {
        const DWORD want = DWORD(std::min<std::size_t>(size - done, 1u << 30));
        const DWORD got = readAt(done, data + done, want);
        if (got == 0 || got == DWORD(-1))
            return false;
        done += got;
    }
    return true;
}

bool WindowsOpenFile::readAll(const std::function<void(const char *, qsizetype)> &consume) const
{
    char block[64 * 1024];
    quint64 offset = 0;
    for (;;) {
        const DWORD got = readAt(offset, block, sizeof block);
        if (got == DWORD(-1))
            return false;
        if (got == 0)
            return true;
        consume(block, qsizetype(got));
        offset += got;
    }
}

// A target that exists is never replaced.
bool WindowsOpenFile::renameTo(const std::wstring &target) const
{
    const std::wstring full = WideNames::fullPath(target);
    if (full.empty())
        return false;
    const std::size_t nameBytes = full.size() * sizeof(wchar_t);
    std::vector<unsigned char> buffer(sizeof(FILE_RENAME_INFO) + nameBytes);
    auto *info = reinterpret_cast<FILE_RENAME_INFO *>(buffer.data());
    info->ReplaceIfExists = FALSE;
    info->RootDirectory = nullptr;
    info->FileNameLength = DWORD(nameBytes);
    std::copy(full.begin(), full.end(), info->FileName);
    return SetFileInformationByHandle(m_handle, FileRenameInfo, info, DWORD(buffer.size()));
}
