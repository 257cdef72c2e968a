#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Zavirel developers
#
# SPDX-License-Identifier: MIT

# Runs a Windows test program under Wine and passes its exit status on:
#   windows/wine-test.sh PROGRAM [ARGUMENTS...]
# Under Wine, QtTest's redirected standard output is lost, so the results go
# to a file, shown as they come (so what a test that hangs said is seen). The
# DLLs come from the folders in ZAVIREL_WINE_DLL_DIRS (colon-separated, as on
# Linux). ZAVIREL_WINE_SESSION names the test's session: a fresh prefix of
# its own (windows/wine-prefix.sh), so that tests can run side by side.
# Without it, the prefix lives in the cache beside the toolchain; its first
# start takes half a minute.
set -u
program=$1
shift
cache=${XDG_CACHE_HOME:-$HOME/.cache}/zavirel/windows
export WINEDEBUG=${WINEDEBUG:--all}
# No offer to install Mono or Gecko, which a test never needs.
export WINEDLLOVERRIDES="mscoree,mshtml="
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-minimal}
winepath=
old_ifs=$IFS; IFS=:
for dir in ${ZAVIREL_WINE_DLL_DIRS:-}; do
    winepath="$winepath${winepath:+;}Z:$(echo "$dir" | tr / '\\')"
done
IFS=$old_ifs
export WINEPATH="$winepath"

# Wine makes windows even for a program that shows none (Qt's event loop has
# one): without a display of the caller's, an Xvfb of its own.
server=
if [ -z "${DISPLAY:-}" ]; then
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    server=$!
    read -r number < "$fifo"
    rm -f "$fifo"
    [ -n "$number" ] || { echo "wine-test.sh: Xvfb did not start" >&2; exit 1; }
    export DISPLAY=":$number"
fi

if [ -n "${ZAVIREL_WINE_SESSION:-}" ]; then
    WINEPREFIX=$("$(dirname "$0")/wine-prefix.sh" "$ZAVIREL_WINE_SESSION") || {
        [ -n "$server" ] && kill "$server"
        exit 1
    }
else
    WINEPREFIX=${ZAVIREL_WINEPREFIX:-$cache/wine}
fi
export WINEPREFIX
mkdir -p "$(dirname "$WINEPREFIX")"

# Each test has a session of its own. Debian's Wine ends a session with its
# last program, and a program started meanwhile joins the ending one, whose
# desktop is on the X server of the test before, gone by now.
/usr/lib/wine/wineserver -k 2>/dev/null
/usr/lib/wine/wineserver -w

results=$(mktemp --suffix=.txt)
/usr/lib/wine/wine64 "$program" "$@" -o "Z:$(echo "$results" | tr / '\\'),txt" &
test=$!
tail -n +1 -s 0.2 -f --pid=$test "$results" &
shown=$!
wait $test
status=$?
wait $shown
rm -f "$results"
[ -n "$server" ] && kill "$server"
exit $status
