// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

/* The stub's system calls on Windows: wide-character calls for every name
 * (the folder may be named in any language), a console control event or the
 * starter's stop event in place of signals, the program's own file by its
 * module name and a mapped view for the payload. */

#include "system.h"

#include <errno.h>
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <string.h>
#include <wchar.h>

#include <windows.h>

/* The variable through which the program that starts us hands over the
 * handle of an event that asks us to stop. */
static const wchar_t kStopEventVariable[] = L"ZAVIREL_STOP_EVENT";

/* What a name of ours may take: the package's names are short. */
enum { kNameMax = 255 };

const char zv_system_path_separators[] = "\\/";

/* A backslash or a colon (a drive, a stream) is a path here as well, and
 * only plain ASCII is taken. */
int zv_system_plain_name(const char *name)
{
    if (strpbrk(name, "/\\:"))
        return 0;
    for (const unsigned char *p = (const unsigned char *)name; *p; ++p) {
        if (*p < 0x20 || *p >= 0x7f)
            return 0;
    }
    return 1;
}

/* The system's text for an error code, in one line. */
static const char *system_reason(DWORD error)
{
    static char text[256];
    DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, NULL, error, 0, text,
                                  sizeof text, NULL);
    while (length > 0 && (text[length - 1] == '\n' || text[length - 1] == '\r' || text[length - 1] == '.'))
        --length;
    if (length == 0)
        snprintf(text, sizeof text, "error %lu", (unsigned long)error);
    else
        text[length] = '\0';
    return text;
}

const char *zv_system_error(void)
{
    return system_reason(GetLastError());
}

/* Closes a handle on a failure's path, keeping the failure's reason. */
static void close_keeping_error(HANDLE handle)
{
    const DWORD error = GetLastError();
    CloseHandle(handle);
    SetLastError(error);
}

static volatile LONG stop_requested = 0;
static HANDLE stop_event = NULL;

static BOOL WINAPI on_console_control(DWORD type)
{
    (void)type;
    InterlockedExchange(&stop_requested, 1);
    return TRUE;
}

void zv_system_watch_stop_requests(void)
{
    SetConsoleCtrlHandler(on_console_control, TRUE);
    wchar_t text[32];
    const DWORD length = GetEnvironmentVariableW(kStopEventVariable, text, sizeof text / sizeof text[0]);
    if (length > 0 && length < sizeof text / sizeof text[0]) {
        stop_event = (HANDLE)(uintptr_t)wcstoull(text, NULL, 10);
        /* Our own programs need not know it. */
        SetEnvironmentVariableW(kStopEventVariable, NULL);
    }
}

int zv_system_stop_requested(void)
{
    return stop_requested || (stop_event && WaitForSingleObject(stop_event, 0) == WAIT_OBJECT_0);
}

/* As Ctrl+C would. */
void zv_system_stop(void)
{
    ExitProcess(STATUS_CONTROL_C_EXIT);
}

/* A name of ours (plain ASCII, from the package's table or the archive) as
 * the wide-character calls take it. */
static const wchar_t *wide(const char *name, wchar_t out[kNameMax + 1])
{
    if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, name, -1, out, kNameMax + 1) == 0)
        out[0] = L'\0';
    return out;
}

/* Held open without delete sharing, so nothing can move "data" while we are
 * in it. */
static HANDLE data_dir = INVALID_HANDLE_VALUE;

enum zv_data_entry zv_system_enter_data(void)
{
    if (!CreateDirectoryW(L"data", NULL) && GetLastError() != ERROR_ALREADY_EXISTS)
        return ZV_DATA_NOT_CREATED;
    const HANDLE dir = CreateFileW(L"data", FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL,
                                   OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, NULL);
    if (dir == INVALID_HANDLE_VALUE)
        return ZV_DATA_NOT_ENTERED;
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(dir, &info)) {
        close_keeping_error(dir);
        return ZV_DATA_NOT_ENTERED;
    }
    if (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        CloseHandle(dir);
        return ZV_DATA_IS_LINK;
    }
    if (!(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        CloseHandle(dir);
        SetLastError(ERROR_DIRECTORY);
        return ZV_DATA_NOT_ENTERED;
    }
    if (!SetCurrentDirectoryW(L"data")) {
        close_keeping_error(dir);
        return ZV_DATA_NOT_ENTERED;
    }
    data_dir = dir;
    return ZV_DATA_ENTERED;
}

void zv_system_leave_data(void)
{
    if (data_dir != INVALID_HANDLE_VALUE)
        CloseHandle(data_dir);
    data_dir = INVALID_HANDLE_VALUE;
}

int zv_system_remove_file(const char *name)
{
    wchar_t w[kNameMax + 1];
    return DeleteFileW(wide(name, w)) ? 0 : -1;
}

/* A junction is a link here. */
static int remove_tree_at(const wchar_t *path)
{
    const DWORD attributes = GetFileAttributesW(path);
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return GetLastError() == ERROR_FILE_NOT_FOUND || GetLastError() == ERROR_PATH_NOT_FOUND ? 0 : -1;
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY))
        return DeleteFileW(path) ? 0 : -1;
    if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        const size_t length = wcslen(path);
        wchar_t *pattern = malloc((length + 3) * sizeof(wchar_t));
        if (!pattern)
            return -1;
        swprintf(pattern, length + 3, L"%ls\\*", path);
        WIN32_FIND_DATAW found;
        const HANDLE find = FindFirstFileW(pattern, &found);
        int status = 0;
        if (find != INVALID_HANDLE_VALUE) {
            do {
                if (wcscmp(found.cFileName, L".") == 0 || wcscmp(found.cFileName, L"..") == 0)
                    continue;
                const size_t size = length + wcslen(found.cFileName) + 2;
                wchar_t *child = malloc(size * sizeof(wchar_t));
                if (!child) {
                    status = -1;
                    break;
                }
                swprintf(child, size, L"%ls\\%ls", path, found.cFileName);
                status = remove_tree_at(child);
                free(child);
            } while (status == 0 && FindNextFileW(find, &found));
            FindClose(find);
        }
        free(pattern);
        if (status != 0)
            return status;
    }
    return RemoveDirectoryW(path) ? 0 : -1;
}

int zv_system_remove_tree(const char *name)
{
    wchar_t w[kNameMax + 1];
    return remove_tree_at(wide(name, w));
}

int zv_system_rename(const char *from, const char *to)
{
    wchar_t w_from[kNameMax + 1];
    wchar_t w_to[kNameMax + 1];
    return MoveFileExW(wide(from, w_from), wide(to, w_to), MOVEFILE_REPLACE_EXISTING) ? 0 : -1;
}

/* The C library's own calls, whose reasons read as the other systems' do. */
static int out_file = -1;
static uint64_t out_end = 0;

int zv_system_create_file(const char *name)
{
    wchar_t w[kNameMax + 1];
    out_file = _wopen(wide(name, w), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
    out_end = 0;
    return out_file < 0 ? -1 : 0;
}

int zv_system_write_file(const void *data, size_t size, uint64_t offset)
{
    if (_lseeki64(out_file, (__int64)offset, SEEK_SET) < 0)
        return -1;
    const unsigned char *bytes = data;
    while (size > 0) {
        const unsigned chunk = size > (1u << 30) ? (1u << 30) : (unsigned)size;
        const int done = _write(out_file, bytes, chunk);
        if (done < 0)
            return -1;
        if (done == 0) {
            errno = ENOSPC;
            return -1;
        }
        bytes += done;
        size -= (size_t)done;
        offset += (uint64_t)done;
    }
    if (offset > out_end)
        out_end = offset;
    return 0;
}

int zv_system_close_file(uint64_t size)
{
    int status = 0;
    if (out_end < size) {
        const errno_t error = _chsize_s(out_file, (__int64)size);
        if (error != 0) {
            errno = error;
            status = -1;
        }
    }
    const int error = errno;
    if (_close(out_file) != 0 && status == 0)
        status = -1;
    else
        errno = error;
    out_file = -1;
    return status;
}

static HANDLE own_file = INVALID_HANDLE_VALUE;

/* By the name the system loaded it from. */
static HANDLE open_by_module_name(void)
{
    DWORD capacity = MAX_PATH;
    for (;;) {
        wchar_t *path = malloc(capacity * sizeof(wchar_t));
        if (!path)
            return INVALID_HANDLE_VALUE;
        const DWORD length = GetModuleFileNameW(NULL, path, capacity);
        if (length == 0) {
            free(path);
            return INVALID_HANDLE_VALUE;
        }
        if (length < capacity) {
            /* The program that started us holds it open for reading and
             * renaming: share both. */
            const HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, NULL,
                                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
            free(path);
            return file;
        }
        free(path);
        capacity *= 2;
    }
}

int zv_system_open_own_file(uint64_t *size)
{
    own_file = open_by_module_name();
    LARGE_INTEGER length;
    if (own_file == INVALID_HANDLE_VALUE)
        return -1;
    if (!GetFileSizeEx(own_file, &length)) {
        close_keeping_error(own_file);
        own_file = INVALID_HANDLE_VALUE;
        return -1;
    }
    *size = (uint64_t)length.QuadPart;
    return 0;
}

const char *zv_system_read_own_file(uint64_t offset, void *data, size_t size)
{
    OVERLAPPED at;
    memset(&at, 0, sizeof at);
    at.Offset = (DWORD)offset;
    at.OffsetHigh = (DWORD)(offset >> 32);
    DWORD got = 0;
    return ReadFile(own_file, data, (DWORD)size, &got, &at) && got == size ? NULL : zv_system_error();
}

/* The program before the payload is most of the file: only the rest is
 * mapped. */
const unsigned char *zv_system_map_own_file(uint64_t offset, uint64_t file_size)
{
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    const uint64_t map_start = offset & ~(uint64_t)(system.dwAllocationGranularity - 1);
    const HANDLE mapping = CreateFileMappingW(own_file, NULL, PAGE_READONLY, 0, 0, NULL);
    CloseHandle(own_file);
    own_file = INVALID_HANDLE_VALUE;
    const unsigned char *mapped =
        mapping ? MapViewOfFile(mapping, FILE_MAP_READ, (DWORD)(map_start >> 32), (DWORD)map_start,
                                (SIZE_T)(file_size - map_start))
                : NULL;
    if (!mapped) {
        if (mapping)
            close_keeping_error(mapping);
        return NULL;
    }
    CloseHandle(mapping);
    return mapped + (offset - map_start);
}
