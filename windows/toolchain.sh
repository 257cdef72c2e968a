#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Zavirel developers
#
# SPDX-License-Identifier: MIT

# Builds, once, what the Windows build links: zstd and libarchive (static, only
# what the data archive's stub needs) and Qt (DLLs: Core, Gui, Widgets, Test),
# all cross-compiled with MinGW-w64 from Debian's own source packages.
#
# Each goes into a folder of its own under the cache,
#   ${XDG_CACHE_HOME:-$HOME/.cache}/zavirel/windows/<name>-<key>/
# keyed by the Debian source version, the options below and the compiler's
# version; a file `.complete` is written there only after a full install, and
# a folder that has it is used as it is. The Debian sources are fetched with
# a private sources list and private package lists in the cache, leaving the
# system's apt configuration and state alone.
#
#   windows/toolchain.sh            builds what is missing, prints nothing else
#   windows/toolchain.sh --print    prints NAME=PREFIX for each part (for make)
#
# The heavy steps run under `nice -n 19`; JOBS (default 2) sets the parallelism.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/zavirel/windows
jobs=${JOBS:-2}
toolchain_file=$here/mingw-toolchain.cmake
cc=x86_64-w64-mingw32-gcc-posix
mode=${1:-build}

mkdir -p "$cache"
log() { echo "toolchain: $*" >&2; }

# deb-src lines for the same archives and suites the system's deb lines use.
sources_list() {
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        awk '
            function flush() {
                if (types ~ /deb/ && uris != "" && suites != "") {
                    n = split(uris, u, " "); m = split(suites, s, " ")
                    for (i = 1; i <= n; i++) for (j = 1; j <= m; j++)
                        printf "deb-src%s %s %s %s\n", (signed != "" ? " [signed-by=" signed "]" : ""), u[i], s[j], comps
                }
                types = uris = suites = comps = signed = ""
            }
            /^[ \t]*#/ { next }
            /^[ \t]*$/ { flush(); next }
            { key = $1; sub(/:$/, "", key); $1 = ""; sub(/^ /, "")
              if (key == "Types") types = $0; else if (key == "URIs") uris = $0
              else if (key == "Suites") suites = $0; else if (key == "Components") comps = $0
              else if (key == "Signed-By") signed = $0 }
            END { flush() }' "$f"
    done
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] || continue
        sed -n 's/^[ \t]*deb[ \t]/deb-src /p' "$f"
    done
}

apt_private() {
    apt-get -o Dir::Etc::SourceList="$cache/apt/sources.list" -o Dir::Etc::SourceParts=/dev/null \
        -o Dir::State::Lists="$cache/apt/lists" -o Dir::Cache="$cache/apt/cache" \
        -o Debug::NoLocking=1 "$@"
}

# The package lists are fetched once; later runs read the stored ones, so a
# warm build needs no network.
prepare_apt() {
    if [ ! -f "$cache/apt/.complete" ]; then
        mkdir -p "$cache/apt/lists/partial" "$cache/apt/cache/archives/partial"
        sources_list | sort -u > "$cache/apt/sources.list"
        [ -s "$cache/apt/sources.list" ] || { log "no deb lines in /etc/apt to derive deb-src from"; exit 1; }
        log "fetching the source package lists into $cache/apt"
        apt_private -q update >&2
        touch "$cache/apt/.complete"
    fi
}

apt_cache_private() {
    apt-cache -o Dir::Etc::SourceList="$cache/apt/sources.list" -o Dir::Etc::SourceParts=/dev/null \
        -o Dir::State::Lists="$cache/apt/lists" -o Dir::Cache="$cache/apt/cache" "$@"
}

# The versions of a source package the lists offer, newest first. Not every
# mirror serves every one (some leave out the security archive's sources), so
# a build takes the newest that can be fetched.
source_versions() {
    apt_cache_private showsrc "$1" 2>/dev/null | sed -n 's/^Version: //p' | sort -u |
        while read -r v; do echo "$v"; done | sort -r -V
}

compiler_id() {
    { $cc --version | head -n 1; x86_64-w64-mingw32-g++-posix --version | head -n 1
      dpkg-query -W -f='${Version}\n' mingw-w64-common 2>/dev/null || true; } | tr '\n' ' '
}

# The folder of one part: <name>-<upstream version>-<hash of the Debian
# version, the options, the compiler and this script's build recipe>.
part_dir() {
    name=$1; version=$2; options=$3
    hash=$(printf '%s\n%s\n%s\n' "$version" "$options" "$(compiler_id)" | sha256sum | cut -c1-12)
    upstream=$(echo "$version" | sed 's/^[0-9]*://; s/[-+].*//')
    echo "$cache/$name-$upstream-$hash"
}

# Fetches and unpacks version $2 of a Debian source package (its patches
# applied) into $3 and prints the folder of the sources; fails when that
# version cannot be fetched.
fetch_source() {
    pkg=$1; version=$2; dir=$3
    rm -rf "$dir"; mkdir -p "$dir"
    log "fetching the Debian source of $pkg $version"
    (cd "$dir" && apt_private -q --only-source source "$pkg=$version" >&2) || { rm -rf "$dir"; return 1; }
    find "$dir" -mindepth 1 -maxdepth 1 -type d | head -n 1
}

# The part folder of a package already built with some version it offers;
# empty when there is none.
built_part() {
    name=$1; pkg=$2; options=$3
    for v in $(source_versions "$pkg"); do
        d=$(part_dir "$name" "$v" "$options")
        [ -f "$d/.complete" ] && { echo "$d"; return 0; }
    done
    return 0
}

# The Debian version a part folder was built from; empty when none.
built_version() {
    name=$1; pkg=$2; options=$3; dir=$4
    for v in $(source_versions "$pkg"); do
        [ "$(part_dir "$name" "$v" "$options")" = "$dir" ] && { echo "$v"; return 0; }
    done
    return 0
}

# zstd's static library and headers by its Makefile, the marker last.
build_zstd_part() {
    src=$1; prefix=$2; shift 2
    rm -rf "$prefix"
    nice -n 19 make -C "$src/lib" -j "$jobs" CC=$cc AR=x86_64-w64-mingw32-ar "$@" libzstd.a >&2
    mkdir -p "$prefix/lib" "$prefix/include"
    cp "$src/lib/libzstd.a" "$prefix/lib/"
    cp "$src/lib/zstd.h" "$src/lib/zstd_errors.h" "$src/lib/zdict.h" "$prefix/include/"
    rm -rf "$prefix.src"
    touch "$prefix/.complete"
}

# Builds a part from the newest version of its source that can be fetched:
# build_part NAME PACKAGE OPTIONS [extra cmake arguments]. Prints its folder.
build_part() {
    name=$1; pkg=$2; options=$3; shift 3
    for v in $(source_versions "$pkg"); do
        d=$(part_dir "$name" "$v" "$options")
        src=$(fetch_source "$pkg" "$v" "$d.src") || continue
        [ -n "$src" ] || continue
        start=$(date +%s)
        if [ "$name" = zstd ]; then build_zstd_part "$src" "$d" $options; else build_cmake_part "$src" "$d" $options "$@"; fi
        log "$name $v built in $(( $(date +%s) - start )) s into $d"
        echo "$d"
        return 0
    done
    log "no version of the source package $pkg could be fetched"
    return 1
}

# Debian's zstd source has no CMake files: its own Makefile builds the
# static library (single-threaded, no legacy formats).
ZSTD_OPTIONS="ZSTD_LEGACY_SUPPORT=0 ZSTD_LIB_DEPRECATED=0 ZSTD_LIB_DICTBUILDER=0"

ARCHIVE_OPTIONS="-DBUILD_SHARED_LIBS=OFF -DENABLE_ZSTD=ON -DENABLE_OPENSSL=OFF -DENABLE_MBEDTLS=OFF \
-DENABLE_NETTLE=OFF -DENABLE_LIBB2=OFF -DENABLE_LZ4=OFF -DENABLE_LZO=OFF -DENABLE_LZMA=OFF -DENABLE_ZLIB=OFF \
-DENABLE_BZip2=OFF -DENABLE_LIBXML2=OFF -DENABLE_EXPAT=OFF -DENABLE_PCREPOSIX=OFF -DENABLE_PCRE2POSIX=OFF \
-DENABLE_LIBGCC=OFF -DENABLE_CNG=OFF -DENABLE_TAR=OFF -DENABLE_CPIO=OFF -DENABLE_CAT=OFF -DENABLE_XATTR=OFF \
-DENABLE_ACL=OFF -DENABLE_ICONV=OFF -DENABLE_TEST=OFF -DENABLE_COVERAGE=OFF -DENABLE_WERROR=OFF \
-DPOSIX_REGEX_LIB=NONE -DCMAKE_BUILD_TYPE=Release"

# Without Direct2D, Qt 6.4's Gui leaves out the DirectWrite font database
# that its Windows plugin still asks for: directwrite3 off, so the plugin uses
# GDI's.
QT_OPTIONS="-DBUILD_SHARED_LIBS=ON -DCMAKE_BUILD_TYPE=Release -DQT_QMAKE_TARGET_MKSPEC=win32-g++ \
-DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
-DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_vulkan=OFF -DFEATURE_network=OFF -DFEATURE_sql=OFF \
-DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
-DFEATURE_tabletevent=OFF -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF -DFEATURE_testlib=ON -DFEATURE_widgets=ON \
-DFEATURE_gui=ON -DFEATURE_accessibility=ON -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_freetype=OFF"

# A CMake project built under nice into its part folder; the marker last.
build_cmake_part() {
    src=$1; prefix=$2; shift 2
    build="$prefix.build"
    rm -rf "$build" "$prefix"
    nice -n 19 cmake -S "$src" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain_file" \
        -DCMAKE_INSTALL_PREFIX="$prefix" "$@" >&2
    nice -n 19 cmake --build "$build" -j "$jobs" >&2
    nice -n 19 cmake --install "$build" >&2
    rm -rf "$build" "$prefix.src"
    touch "$prefix/.complete"
}

prepare_apt
ZSTD_DIR=$(built_part zstd libzstd "$ZSTD_OPTIONS")
ARCHIVE_DIR=$(built_part libarchive libarchive "$ARCHIVE_OPTIONS")
QT_DIR=$(built_part qt qt6-base "$QT_OPTIONS")

if [ "$mode" = --print ]; then
    echo "ZSTD_DIR=$ZSTD_DIR"; echo "ARCHIVE_DIR=$ARCHIVE_DIR"; echo "QT_DIR=$QT_DIR"
    # The Debian source packages they were built from, which the licence notes name.
    echo "ZSTD_SOURCE='libzstd $(built_version zstd libzstd "$ZSTD_OPTIONS" "$ZSTD_DIR")'"
    echo "ARCHIVE_SOURCE='libarchive $(built_version libarchive libarchive "$ARCHIVE_OPTIONS" "$ARCHIVE_DIR")'"
    echo "QT_SOURCE='qt6-base $(built_version qt qt6-base "$QT_OPTIONS" "$QT_DIR")'"
    [ -n "$ZSTD_DIR" ] && [ -n "$ARCHIVE_DIR" ] && [ -n "$QT_DIR" ]
    exit
fi

for part in ${PARTS:-zstd libarchive qt}; do
    case $part in
    zstd)
        [ -n "$ZSTD_DIR" ] || ZSTD_DIR=$(build_part zstd libzstd "$ZSTD_OPTIONS")
        ;;
    libarchive)
        [ -n "$ZSTD_DIR" ] || { log "libarchive needs zstd first"; exit 1; }
        [ -n "$ARCHIVE_DIR" ] || ARCHIVE_DIR=$(build_part libarchive libarchive "$ARCHIVE_OPTIONS" \
            -DCMAKE_PREFIX_PATH="$ZSTD_DIR" -DZSTD_INCLUDE_DIR="$ZSTD_DIR/include" \
            -DZSTD_LIBRARY="$ZSTD_DIR/lib/libzstd.a")
        ;;
    qt)
        [ -n "$QT_DIR" ] || {
            log "building Qt for Windows: 15 to 20 minutes on two idle cores, up to an hour on a busy machine"
            QT_DIR=$(build_part qt qt6-base "$QT_OPTIONS" -DQT_HOST_PATH=/usr \
                -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
        }
        ;;
    *) log "unknown part $part"; exit 1 ;;
    esac
done
