/* The self-extracting stub of the Zavirel data package, for Windows: the
 * packed pictures follow this program's own bytes, and "-y" unpacks them into
 * .\data. The package and its checks are the Linux stub's (main.c); what
 * differs is how the system is asked: wide-character calls for every name
 * (the folder may be named in any language), the program's own file by its
 * module name, a mapped view for the payload, and a console control event or
 * the starter's stop event in place of signals. */

#include "PackageFiles.h"
#include "sha256.h"
#include "trailer.h"

#include <archive.h>
#include <archive_entry.h>

#include <errno.h>
#include <inttypes.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>

#include <windows.h>

static const char *program = "zavirel_extract";

/* Entries are written under this name first and renamed into place, so
 * anyone polling for a picture never sees it half-written. */
static const char kPartialSuffix[] = ".unpacking";

/* The variable through which the program that starts us hands over the
 * handle of an event that asks us to stop. */
static const wchar_t kStopEventVariable[] = L"ZAVIREL_STOP_EVENT";

/* What a name of ours may take: the package's names are short. */
enum { kNameMax = 255 };

#ifndef ZAVIREL_DATA_BUDGET
#error "ZAVIREL_DATA_BUDGET must be defined by the build"
#endif
static const uint64_t kBudget = ZAVIREL_DATA_BUDGET;
static const size_t kFileCount = sizeof kPackageFiles / sizeof kPackageFiles[0];

/* A request to end is carried out between two blocks, once the file being
 * written is gone: what lies under a picture's name is always the whole
 * picture, and nothing is left under a temporary name. */
static volatile LONG stop_requested = 0;
static HANDLE stop_event = NULL;

static BOOL WINAPI on_console_control(DWORD type)
{
    (void)type;
    InterlockedExchange(&stop_requested, 1);
    return TRUE;
}

static void watch_stop_requests(void)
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

static int asked_to_stop(void)
{
    return stop_requested || (stop_event && WaitForSingleObject(stop_event, 0) == WAIT_OBJECT_0);
}

/* A name of ours (plain ASCII, from the package's table or the archive) as
 * the wide-character calls take it. */
static const wchar_t *wide(const char *name, wchar_t out[kNameMax + 1])
{
    if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, name, -1, out, kNameMax + 1) == 0)
        out[0] = L'\0';
    return out;
}

static void remove_file(const char *name)
{
    wchar_t w[kNameMax + 1];
    DeleteFileW(wide(name, w));
}

/* Ends the process as Ctrl+C would. */
static void stop_if_asked(const char *partial)
{
    if (!asked_to_stop())
        return;
    if (partial)
        remove_file(partial);
    ExitProcess(STATUS_CONTROL_C_EXIT);
}

static int fail(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    fprintf(stderr, "%s: ", program);
    vfprintf(stderr, format, args);
    fputc('\n', stderr);
    va_end(args);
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

static void print_usage(void)
{
    printf("Zavirel data package: the pictures Zavirel shows (the pendulum's swing frames,\n"
           "its background and the icons), packed behind this small unpacker.\n"
           "\n"
           "Usage: %s -y\n"
           "  Unpack the pictures into the folder \"data\" of the current directory,\n"
           "  creating it if missing and replacing files of the same names.\n"
           "  Zavirel does this itself at start and removes the files at exit.\n"
           "Usage: %s -h | --help\n"
           "  Show this text. Without -y nothing is written.\n",
           program, program);
}

static const char *printable(const char *name)
{
    static char text[256];
    size_t used = 0;
    for (const unsigned char *p = (const unsigned char *)(name ? name : ""); *p && used + 5 < sizeof text; ++p) {
        if (*p >= 0x20 && *p < 0x7f)
            text[used++] = (char)*p;
        else
            used += (size_t)snprintf(text + used, sizeof text - used, "\\x%02x", *p);
    }
    text[used] = '\0';
    return text;
}

static const char *reason(struct archive *a)
{
    if (archive_errno(a) > 0)
        return strerror(archive_errno(a));
    const char *text = archive_error_string(a);
    return text ? text : "unknown error";
}

/* Only plain regular files named without any path, in plain ASCII, may come
 * out of the package: a backslash or a colon (a drive, a stream) is a path
 * here as well. */
static const char *refusal_reason(struct archive_entry *entry)
{
    const char *name = archive_entry_pathname(entry);
    if (!name || !*name)
        return "empty or unreadable name";
    if (strpbrk(name, "/\\:") || strcmp(name, ".") == 0 || strcmp(name, "..") == 0)
        return "not a plain file name";
    for (const unsigned char *p = (const unsigned char *)name; *p; ++p) {
        if (*p < 0x20 || *p >= 0x7f)
            return "not a plain file name";
    }
    if (archive_entry_hardlink(entry))
        return "hard links are not accepted";
    if (archive_entry_filetype(entry) != AE_IFREG)
        return "not a regular file";
    return NULL;
}

static int copy_entry_data(struct archive *reader, struct archive *writer, const char *name, const char *partial,
                           uint64_t *written)
{
    const void *block;
    size_t size;
    la_int64_t offset;
    int r;
    while ((r = archive_read_data_block(reader, &block, &size, &offset)) == ARCHIVE_OK) {
        stop_if_asked(partial);
        if (size > kBudget - *written)
            return fail("refusing %s: the pictures would take more than %" PRIu64 " bytes", printable(name), kBudget);
        *written += size;
        if (archive_write_data_block(writer, block, size, offset) != ARCHIVE_OK)
            return fail("cannot write %s: %s", printable(name), reason(writer));
    }
    if (r != ARCHIVE_EOF)
        return fail("damaged payload at %s: %s", printable(name), archive_error_string(reader));
    return 0;
}

static int partial_name(char partial[kNameMax + 1], const char *name)
{
    return (size_t)snprintf(partial, kNameMax + 1, ".%s%s", name, kPartialSuffix) < kNameMax + 1;
}

/* Removes what lies at the path: a file, or a directory with everything in
 * it. A junction or link is removed itself, never followed. */
static int remove_tree(const wchar_t *path)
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
                status = remove_tree(child);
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

static int sweep_leftovers(void)
{
    char partial[kNameMax + 1];
    wchar_t w[kNameMax + 1];
    for (size_t i = 0; i < kFileCount; ++i) {
        if (partial_name(partial, kPackageFiles[i]) && remove_tree(wide(partial, w)) != 0)
            return fail("cannot remove %s: %s", printable(partial), system_reason(GetLastError()));
    }
    return 0;
}

static int unpack_entries(struct archive *reader)
{
    if (sweep_leftovers() != 0)
        return 1;

    struct archive *writer = archive_write_disk_new();
    archive_write_disk_set_options(writer, ARCHIVE_EXTRACT_SECURE_SYMLINKS | ARCHIVE_EXTRACT_SECURE_NODOTDOT
                                               | ARCHIVE_EXTRACT_SECURE_NOABSOLUTEPATHS
                                               | ARCHIVE_EXTRACT_SAFE_WRITES);
    char partial[kNameMax + 1];
    uint64_t declared = 0;
    uint64_t written = 0;
    size_t entries = 0;
    int status = 0;

    for (;;) {
        stop_if_asked(NULL);
        struct archive_entry *entry;
        const int r = archive_read_next_header(reader, &entry);
        if (r == ARCHIVE_EOF)
            break;
        if (r < ARCHIVE_WARN) {
            status = fail("damaged payload: %s", archive_error_string(reader));
            break;
        }
        const char *why = refusal_reason(entry);
        if (why) {
            status = fail("refusing entry \"%s\": %s", printable(archive_entry_pathname(entry)), why);
            break;
        }

        const char *name = archive_entry_pathname(entry);
        if (++entries > kFileCount) {
            status = fail("refusing %s: the package holds no more than %zu files", printable(name), kFileCount);
            break;
        }
        const la_int64_t size = archive_entry_size(entry);
        if (size < 0 || (uint64_t)size > kBudget - declared) {
            status = fail("refusing %s: the pictures would take more than %" PRIu64 " bytes", printable(name),
                          kBudget);
            break;
        }
        declared += (uint64_t)size;
        if (!partial_name(partial, name)) {
            status = fail("refusing entry \"%s\": name too long", printable(name));
            break;
        }
        char final_name[kNameMax + 1];
        snprintf(final_name, sizeof final_name, "%s", name);
        archive_entry_set_pathname(entry, partial);
        archive_entry_set_perm(entry, 0644);

        wchar_t from[kNameMax + 1];
        wchar_t to[kNameMax + 1];
        if (archive_write_header(writer, entry) != ARCHIVE_OK) {
            status = fail("cannot create %s: %s", printable(final_name), reason(writer));
        } else if ((status = copy_entry_data(reader, writer, final_name, partial, &written)) != 0) {
            archive_write_finish_entry(writer);
        } else if (archive_write_finish_entry(writer) != ARCHIVE_OK) {
            status = fail("cannot finish %s: %s", printable(final_name), reason(writer));
        } else if (!MoveFileExW(wide(partial, from), wide(final_name, to), MOVEFILE_REPLACE_EXISTING)) {
            status = fail("cannot rename %s into place: %s", printable(final_name), system_reason(GetLastError()));
        }
        if (status != 0) {
            remove_file(partial);
            break;
        }
    }

    archive_write_free(writer);
    return status;
}

/* This program's own file, by the name the system loaded it from. */
static HANDLE open_own_file(void)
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

static int read_at(HANDLE file, uint64_t offset, void *data, DWORD size)
{
    OVERLAPPED at;
    memset(&at, 0, sizeof at);
    at.Offset = (DWORD)offset;
    at.OffsetHigh = (DWORD)(offset >> 32);
    DWORD got = 0;
    return ReadFile(file, data, size, &got, &at) && got == size;
}

/* "data" in the current directory, created if missing; a junction or link
 * there, or a file, is not ours to write through. Held open without delete
 * sharing, so nothing can move it while we are in it. */
static int enter_data(HANDLE *held)
{
    if (!CreateDirectoryW(L"data", NULL) && GetLastError() != ERROR_ALREADY_EXISTS)
        return fail("cannot create data: %s", system_reason(GetLastError()));
    const HANDLE dir = CreateFileW(L"data", FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL,
                                   OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, NULL);
    if (dir == INVALID_HANDLE_VALUE)
        return fail("cannot enter data: %s", system_reason(GetLastError()));
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(dir, &info)) {
        const DWORD error = GetLastError();
        CloseHandle(dir);
        return fail("cannot enter data: %s", system_reason(error));
    }
    if (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        CloseHandle(dir);
        return fail("data is a symbolic link");
    }
    if (!(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        CloseHandle(dir);
        return fail("cannot enter data: %s", system_reason(ERROR_DIRECTORY));
    }
    if (!SetCurrentDirectoryW(L"data")) {
        const DWORD error = GetLastError();
        CloseHandle(dir);
        return fail("cannot enter data: %s", system_reason(error));
    }
    *held = dir;
    return 0;
}

static int unpack(void)
{
    const HANDLE file = open_own_file();
    LARGE_INTEGER size;
    if (file == INVALID_HANDLE_VALUE || !GetFileSizeEx(file, &size)) {
        const DWORD error = GetLastError();
        if (file != INVALID_HANDLE_VALUE)
            CloseHandle(file);
        return fail("cannot read own file: %s", system_reason(error));
    }
    const uint64_t file_size = (uint64_t)size.QuadPart;
    if (file_size < ZV_TRAILER_SIZE) {
        CloseHandle(file);
        return fail("damaged package: file too short to hold a trailer");
    }

    unsigned char trailer_bytes[ZV_TRAILER_SIZE];
    if (!read_at(file, file_size - ZV_TRAILER_SIZE, trailer_bytes, sizeof trailer_bytes)) {
        const DWORD error = GetLastError();
        CloseHandle(file);
        return fail("cannot read own file: %s", system_reason(error));
    }
    zv_trailer trailer;
    const char *why = zv_trailer_decode(trailer_bytes, file_size, &trailer);
    if (why) {
        CloseHandle(file);
        return fail("damaged package: %s", why);
    }
    /* Only the payload is mapped: the program before it is most of the file. */
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    const uint64_t map_start = trailer.payload_offset & ~(uint64_t)(system.dwAllocationGranularity - 1);
    const HANDLE mapping = CreateFileMappingW(file, NULL, PAGE_READONLY, 0, 0, NULL);
    CloseHandle(file);
    const unsigned char *mapped =
        mapping ? MapViewOfFile(mapping, FILE_MAP_READ, (DWORD)(map_start >> 32), (DWORD)map_start,
                                (SIZE_T)(file_size - map_start))
                : NULL;
    if (!mapped) {
        const DWORD error = GetLastError();
        if (mapping)
            CloseHandle(mapping);
        return fail("cannot map own file: %s", system_reason(error));
    }
    CloseHandle(mapping);
    const unsigned char *payload = mapped + (trailer.payload_offset - map_start);
    unsigned char digest[ZV_SHA256_DIGEST_SIZE];
    zv_sha256_digest(payload, trailer.payload_size, digest);
    if (memcmp(digest, trailer.payload_sha256, sizeof digest) != 0)
        return fail("damaged package: payload checksum mismatch");

    struct archive *reader = archive_read_new();
    archive_read_support_filter_zstd(reader);
    archive_read_support_format_tar(reader);
    int status;
    HANDLE data = INVALID_HANDLE_VALUE;
    if (archive_read_open_memory(reader, payload, trailer.payload_size) != ARCHIVE_OK)
        status = fail("damaged payload: %s", archive_error_string(reader));
    else if ((status = enter_data(&data)) == 0)
        status = unpack_entries(reader);
    if (data != INVALID_HANDLE_VALUE)
        CloseHandle(data);
    archive_read_free(reader);
    return status;
}

int main(int argc, char **argv)
{
    if (argc > 0 && argv[0] && *argv[0]) {
        const char *slash = strrchr(argv[0], '\\');
        const char *other = strrchr(argv[0], '/');
        if (other && (!slash || other > slash))
            slash = other;
        program = slash ? slash + 1 : argv[0];
    }

    if (argc == 2 && strcmp(argv[1], "-y") == 0) {
        watch_stop_requests();
        return unpack() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }

    print_usage();
    if (argc == 2 && (strcmp(argv[1], "-h") == 0 || strcmp(argv[1], "--help") == 0))
        return EXIT_SUCCESS;
    if (argc > 1)
        fprintf(stderr, "%s: unexpected arguments; use -y to unpack\n", program);
    return 2;
}
