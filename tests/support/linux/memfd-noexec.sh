#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Zavirel developers
#
# SPDX-License-Identifier: MIT

# Runs a test in a pid namespace of its own where the system runs no program
# from memory (vm.memfd_noexec = 2), as a hardened system may. The kernel
# keeps the setting per pid namespace (Linux 6.3 and later), and setting it
# takes root, as CI runs. Elsewhere the test is skipped, with the reason; in
# CI (CI=true) it must run.
knob=/proc/sys/vm/memfd_noexec
why=
if [ ! -e "$knob" ]; then
    why="this kernel has no vm.memfd_noexec (Linux 6.3 and later have it)"
elif ! unshare -p -f --mount-proc true 2>/dev/null; then
    why="no pid namespace of our own can be made here (it takes root)"
fi
if [ -n "$why" ]; then
    if [ "${CI:-}" = true ]; then
        echo "memfd-noexec.sh: $why" >&2
        exit 1
    fi
    echo "skipped: $why"
    exit 77
fi
export ZAVIREL_EXPECT_MEMFD_NOEXEC=2
# A runtime folder of this run's own: the private copies made here are
# counted there, apart from those of the other tests running meanwhile.
XDG_RUNTIME_DIR=$(mktemp -d) || exit 1
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
unshare -p -f --mount-proc sh -c 'echo 2 > /proc/sys/vm/memfd_noexec && exec "$@"' sh "$@"
