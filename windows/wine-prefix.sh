#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Zavirel developers
#
# SPDX-License-Identifier: MIT

# Prints the Wine prefix a Windows test runs in, made ready for it:
#   windows/wine-prefix.sh SESSION
# A Wine session is a prefix's (its wineserver): tests that run side by side
# each need a prefix of their own, or one would end the other's session. Each
# session gets a fresh prefix, copied from a template that is made once (its
# first start takes half a minute) and made again when Wine is upgraded. The
# copy shares the template's system files through hard links (Wine only reads
# them) and has its own of everything else, the registry among them.
# Their folder is ZAVIREL_WINEPREFIX's name with "-sessions" behind it, where
# that is set, else wine-sessions in the cache beside the toolchain.
set -eu
session=$1
case $session in
    ''|*/*|.*) echo "wine-prefix.sh: not a session name: $session" >&2; exit 1 ;;
esac
cache=${XDG_CACHE_HOME:-$HOME/.cache}/zavirel/windows
if [ -n "${ZAVIREL_WINEPREFIX:-}" ]; then
    root=$ZAVIREL_WINEPREFIX-sessions
else
    root=$cache/wine-sessions
fi
template=$root/.template
prefix=$root/$session
wineserver=/usr/lib/wine/wineserver
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$root"

# Wine notes the time of its wine.inf in a prefix it has set up, and sets up
# again a prefix that notes another.
stamp=$(stat -c %Y /usr/share/wine/wine.inf 2>/dev/null || echo none)
{
    flock 9
    if [ "$(tr -d '\r\n' 2>/dev/null < "$template/.update-timestamp")" != "$stamp" ] || [ ! -e "$template/.ready" ]; then
        WINEPREFIX=$template $wineserver -k 2>/dev/null || true
        rm -rf "$template"
        WINEPREFIX=$template /usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1
        WINEPREFIX=$template $wineserver -w
        touch "$template/.ready"
    fi
} 9>"$root/.lock"

# What a session of this name left behind is ended and removed.
if [ -d "$prefix" ]; then
    WINEPREFIX=$prefix $wineserver -k 2>/dev/null || true
    WINEPREFIX=$prefix $wineserver -w 2>/dev/null || true
    rm -rf "$prefix"
fi
mkdir "$prefix"
for entry in "$template"/* "$template"/.update-timestamp; do
    [ "$(basename "$entry")" = drive_c ] || cp -a "$entry" "$prefix/"
done
mkdir "$prefix/drive_c"
for entry in "$template"/drive_c/*; do
    case $(basename "$entry") in
        windows) cp -al "$entry" "$prefix/drive_c/" ;;
        *) cp -a "$entry" "$prefix/drive_c/" ;;
    esac
done
# Files Wine may write in place are the session's own.
find "$prefix/drive_c/windows" -type f ! -path '*/system32/*' ! -path '*/syswow64/*' ! -path '*/winsxs/*' \
    -exec sh -c 'for f; do cp -p "$f" "$f.copy" && mv -f "$f.copy" "$f"; done' sh {} +
echo "$prefix"
