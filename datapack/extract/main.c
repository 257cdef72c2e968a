/* The self-extracting stub of the Zavirel data package: the packed pictures
 * follow this program's own bytes, and "-y" unpacks them into ./data. */

#include "unpack.h"
#include "sha256.h"
#include "trailer.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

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
           zv_extract_program, zv_extract_program);
}

static int unpack(void)
{
    const int fd = open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
    struct stat st;
    if (fd < 0 || fstat(fd, &st) != 0)
        return zv_extract_fail("cannot read own file: %s", strerror(errno));
    const uint64_t file_size = (uint64_t)st.st_size;
    if (file_size < ZV_TRAILER_SIZE)
        return zv_extract_fail("damaged package: file too short to hold a trailer");

    /* Everything is checked before the first byte is written. */
    unsigned char trailer_bytes[ZV_TRAILER_SIZE];
    const ssize_t got = pread(fd, trailer_bytes, sizeof trailer_bytes, (off_t)(file_size - ZV_TRAILER_SIZE));
    if (got != ZV_TRAILER_SIZE)
        return zv_extract_fail("cannot read own file: %s", got < 0 ? strerror(errno) : "it shrank while being read");
    zv_trailer trailer;
    const char *why = zv_trailer_decode(trailer_bytes, file_size, &trailer);
    if (why)
        return zv_extract_fail("damaged package: %s", why);
    /* Only the payload is mapped (and read in at once): the program before it
     * is most of the file. */
    const uint64_t map_start = trailer.payload_offset & ~(uint64_t)(sysconf(_SC_PAGESIZE) - 1);
    const unsigned char *mapped = mmap(NULL, (size_t)(file_size - map_start), PROT_READ, MAP_PRIVATE | MAP_POPULATE,
                                       fd, (off_t)map_start);
    close(fd);
    if (mapped == MAP_FAILED)
        return zv_extract_fail("cannot map own file: %s", strerror(errno));
    const unsigned char *payload = mapped + (trailer.payload_offset - map_start);
    unsigned char digest[ZV_SHA256_DIGEST_SIZE];
    zv_sha256_digest(payload, trailer.payload_size, digest);
    if (memcmp(digest, trailer.payload_sha256, sizeof digest) != 0)
        return zv_extract_fail("damaged package: payload checksum mismatch");

    return zv_extract_payload(payload, (size_t)trailer.payload_size);
}

int main(int argc, char **argv)
{
    if (argc > 0 && argv[0] && *argv[0]) {
        const char *slash = strrchr(argv[0], '/');
        zv_extract_program = slash ? slash + 1 : argv[0];
    }

    if (argc == 2 && strcmp(argv[1], "-y") == 0) {
        zv_extract_watch_stop_signals();
        return unpack() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }

    print_usage();
    if (argc == 2 && (strcmp(argv[1], "-h") == 0 || strcmp(argv[1], "--help") == 0))
        return EXIT_SUCCESS;
    if (argc > 1)
        fprintf(stderr, "%s: unexpected arguments; use -y to unpack\n", zv_extract_program);
    return 2;
}
