/* The self-extracting stub of the Zavirel data package: the packed pictures
 * follow this program's own bytes, and "-y" unpacks them into ./data. */

#include "sha256.h"
#include "trailer.h"

#include <archive.h>
#include <archive_entry.h>

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <inttypes.h>
#include <limits.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

static const char *program = "zavirel_extract";

/* Entries are written under this name first and renamed into place, so
 * anyone polling for a picture never sees it half-written. libarchive's own
 * safe writes only do that when the file already exists. */
static const char kPartialSuffix[] = ".unpacking";

/* What the unpacked pictures may take together: the free space the program
 * asks for before it starts this stub. */
#ifndef ZAVIREL_DATA_BUDGET
#error "ZAVIREL_DATA_BUDGET must be defined by the build"
#endif
static const uint64_t kBudget = ZAVIREL_DATA_BUDGET;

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

/* An archive name made safe for one line of a message. */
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

/* Why libarchive failed: the system's word for it where there is one
 * ("No space left on device"), else libarchive's own. */
static const char *reason(struct archive *a)
{
    if (archive_errno(a) > 0)
        return strerror(archive_errno(a));
    const char *text = archive_error_string(a);
    return text ? text : "unknown error";
}

/* Only plain regular files named without any path may come out of the package. */
static const char *refusal_reason(struct archive_entry *entry)
{
    const char *name = archive_entry_pathname(entry);
    if (!name || !*name)
        return "empty or unreadable name";
    if (strchr(name, '/') || strcmp(name, ".") == 0 || strcmp(name, "..") == 0)
        return "not a plain file name";
    if (archive_entry_hardlink(entry))
        return "hard links are not accepted";
    if (archive_entry_filetype(entry) != AE_IFREG)
        return "not a regular file";
    return NULL;
}

/* Every status but ARCHIVE_OK from the disk writer is a failure: a failed
 * write() comes back as ARCHIVE_WARN, and the file would be padded to its
 * full size with zeros when finished. */
static int copy_entry_data(struct archive *reader, struct archive *writer, const char *name, uint64_t *written)
{
    const void *block;
    size_t size;
    la_int64_t offset;
    int r;
    while ((r = archive_read_data_block(reader, &block, &size, &offset)) == ARCHIVE_OK) {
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

/* What a killed run left under temporary names is of no use to anyone and
 * may be what fills the disk. */
static int sweep_leftovers(void)
{
    DIR *dir = opendir(".");
    if (!dir)
        return fail("cannot read data: %s", strerror(errno));
    const size_t suffix = sizeof kPartialSuffix - 1;
    int status = 0;
    const struct dirent *found;
    while (status == 0 && (found = readdir(dir)) != NULL) {
        const char *name = found->d_name;
        const size_t length = strlen(name);
        if (name[0] != '.' || length <= suffix + 1 || strcmp(name + length - suffix, kPartialSuffix) != 0)
            continue;
        if (unlink(name) != 0 && errno != ENOENT && errno != EISDIR)
            status = fail("cannot remove %s: %s", printable(name), strerror(errno));
    }
    closedir(dir);
    return status;
}

static int unpack_entries(struct archive *reader)
{
    if (sweep_leftovers() != 0)
        return 1;

    struct archive *writer = archive_write_disk_new();
    archive_write_disk_set_options(writer, ARCHIVE_EXTRACT_SECURE_SYMLINKS | ARCHIVE_EXTRACT_SECURE_NODOTDOT
                                               | ARCHIVE_EXTRACT_SECURE_NOABSOLUTEPATHS
                                               | ARCHIVE_EXTRACT_SAFE_WRITES);
    char partial[NAME_MAX + 1];
    uint64_t declared = 0; /* sizes in the headers so far */
    uint64_t written = 0;  /* bytes handed to the disk writer so far */
    int status = 0;

    for (;;) {
        struct archive_entry *entry;
        const int r = archive_read_next_header(reader, &entry);
        if (r == ARCHIVE_EOF)
            break;
        /* A warning (a name in another charset, say) leaves the entry readable. */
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
        const la_int64_t size = archive_entry_size(entry);
        if (size < 0 || (uint64_t)size > kBudget - declared) {
            status = fail("refusing %s: the pictures would take more than %" PRIu64 " bytes", printable(name),
                          kBudget);
            break;
        }
        declared += (uint64_t)size;
        if ((size_t)snprintf(partial, sizeof partial, ".%s%s", name, kPartialSuffix) >= sizeof partial) {
            status = fail("refusing entry \"%s\": name too long", printable(name));
            break;
        }
        /* name points into the entry; keep a copy before renaming the entry. */
        char final_name[NAME_MAX + 1];
        snprintf(final_name, sizeof final_name, "%s", name);
        archive_entry_set_pathname(entry, partial);
        archive_entry_set_perm(entry, 0644);

        if (archive_write_header(writer, entry) != ARCHIVE_OK) {
            status = fail("cannot create %s: %s", printable(final_name), reason(writer));
            unlink(partial);
            break;
        }
        if ((status = copy_entry_data(reader, writer, final_name, &written)) != 0) {
            /* Only closes the file now: it goes anyway. */
            archive_write_finish_entry(writer);
        } else if (archive_write_finish_entry(writer) != ARCHIVE_OK) {
            status = fail("cannot finish %s: %s", printable(final_name), reason(writer));
        } else if (rename(partial, final_name) != 0) {
            status = fail("cannot rename %s into place: %s", printable(final_name), strerror(errno));
        }
        if (status != 0) {
            unlink(partial);
            break;
        }
    }

    archive_write_free(writer);
    return status;
}

static int unpack(void)
{
    const int fd = open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
    struct stat st;
    if (fd < 0 || fstat(fd, &st) != 0)
        return fail("cannot read own file: %s", strerror(errno));
    const uint64_t file_size = (uint64_t)st.st_size;
    if (file_size < ZV_TRAILER_SIZE)
        return fail("damaged package: file too short to hold a trailer");

    /* Everything is checked before the first byte is written. */
    unsigned char trailer_bytes[ZV_TRAILER_SIZE];
    const ssize_t got = pread(fd, trailer_bytes, sizeof trailer_bytes, (off_t)(file_size - ZV_TRAILER_SIZE));
    if (got != ZV_TRAILER_SIZE)
        return fail("cannot read own file: %s", got < 0 ? strerror(errno) : "it shrank while being read");
    zv_trailer trailer;
    const char *why = zv_trailer_decode(trailer_bytes, file_size, &trailer);
    if (why)
        return fail("damaged package: %s", why);
    /* Only the payload is mapped (and read in at once): the program before it
     * is most of the file. */
    const uint64_t map_start = trailer.payload_offset & ~(uint64_t)(sysconf(_SC_PAGESIZE) - 1);
    const unsigned char *mapped = mmap(NULL, (size_t)(file_size - map_start), PROT_READ, MAP_PRIVATE | MAP_POPULATE,
                                       fd, (off_t)map_start);
    close(fd);
    if (mapped == MAP_FAILED)
        return fail("cannot map own file: %s", strerror(errno));
    const unsigned char *payload = mapped + (trailer.payload_offset - map_start);
    unsigned char digest[ZV_SHA256_DIGEST_SIZE];
    zv_sha256_digest(payload, trailer.payload_size, digest);
    if (memcmp(digest, trailer.payload_sha256, sizeof digest) != 0)
        return fail("damaged package: payload checksum mismatch");

    struct archive *reader = archive_read_new();
    archive_read_support_filter_zstd(reader);
    archive_read_support_format_tar(reader);
    int status;
    if (archive_read_open_memory(reader, payload, trailer.payload_size) != ARCHIVE_OK) {
        status = fail("damaged payload: %s", archive_error_string(reader));
    } else if (mkdir("data", 0755) != 0 && errno != EEXIST) {
        status = fail("cannot create data: %s", strerror(errno));
    } else {
        /* A "data" that is a symlink or a file is not ours to write through. */
        const int dir = open("data", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (dir < 0 || fchdir(dir) != 0)
            status = fail("cannot enter data: %s", errno == ELOOP ? "it is a symbolic link" : strerror(errno));
        else
            status = unpack_entries(reader);
        if (dir >= 0)
            close(dir);
    }
    archive_read_free(reader);
    return status;
}

int main(int argc, char **argv)
{
    if (argc > 0 && argv[0] && *argv[0]) {
        const char *slash = strrchr(argv[0], '/');
        program = slash ? slash + 1 : argv[0];
    }

    if (argc == 2 && strcmp(argv[1], "-y") == 0)
        return unpack() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;

    print_usage();
    if (argc == 2 && (strcmp(argv[1], "-h") == 0 || strcmp(argv[1], "--help") == 0))
        return EXIT_SUCCESS;
    if (argc > 1)
        fprintf(stderr, "%s: unexpected arguments; use -y to unpack\n", program);
    return 2;
}
