#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Zavirel developers
#
# SPDX-License-Identifier: MIT

# Prints the pacing tables of this build against an older commit, interleaved:
#
#   bench/pacing/compare.sh COMMIT [seconds per cell, default 10] [rounds, default 3]
#
# This bench is built against COMMIT's sources, exported into build/pacing-before
# (with ccache when there is one), beside this build's own in build/; the two
# then take turns, each figure in a process of its own.
set -eu
if [ $# -lt 1 ]; then
    echo "usage: $0 COMMIT [seconds per cell] [rounds]" >&2
    exit 2
fi
here=$(cd "$(dirname "$0")/../.." && pwd)
commit=$1
shift
before=$here/build/pacing-before
jobs=${JOBS:-4}
launcher=
if command -v ccache >/dev/null 2>&1; then
    launcher="-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
fi

rm -rf "$before/src"
mkdir -p "$before/src"
# Extracted as new files (-m): with the commit's times, sources older than the
# objects of another commit built there before would not be built again.
git -C "$here" archive "$commit" | tar -x -m -C "$before/src"
cp "$here/bench/pacing/bench_pacing.cpp" "$here/bench/pacing/CMakeLists.txt" "$before/src/bench/pacing/"
# shellcheck disable=SC2086
cmake -S "$before/src" -B "$before/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo $launcher >/dev/null
cmake --build "$before/build" --target bench_pacing -j "$jobs" >/dev/null
cmake --build "$here/build" --target bench_pacing -j "$jobs" >/dev/null
exec "$here/build/bench/pacing/bench_pacing" compare "$before/build/bench/pacing/bench_pacing" "$@"
