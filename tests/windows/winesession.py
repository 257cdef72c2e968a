# SPDX-FileCopyrightText: 2026 The Zavirel developers
#
# SPDX-License-Identifier: MIT

"""Wine as the tests run it: the program, the environment, and a session of
each test's own."""

import functools
import os
import subprocess

WINE = "/usr/lib/wine/wine64"
WINESERVER = "/usr/lib/wine/wineserver"


WINE_PREFIX_SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../windows/wine-prefix.sh")


@functools.cache
def prefix(display):
    """The test's Wine prefix: a fresh one of its session's own where ZAVIREL_WINE_SESSION names it
    (windows/wine-prefix.sh, made once for the test program), else ZAVIREL_WINEPREFIX or the one
    beside the toolchain."""
    session = os.environ.get("ZAVIREL_WINE_SESSION")
    if session:
        env = {name: value for name, value in os.environ.items() if name != "DISPLAY"}
        if display:
            env["DISPLAY"] = display
        return subprocess.run([WINE_PREFIX_SCRIPT, session], env=env, check=True, capture_output=True,
                              text=True).stdout.strip()
    cache = os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache")
    return os.environ.get("ZAVIREL_WINEPREFIX") or os.path.join(cache, "zavirel/windows/wine")


def environment(display):
    """The caller's environment for Wine, its windows on display (None: no X display at all): the
    test's prefix, no debug output, no offer to install Mono or Gecko, and Qt left to choose
    Windows' own platform."""
    env = dict(os.environ, WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=", WINEPREFIX=prefix(display))
    for name in ("DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY"):
        env.pop(name, None)
    if display:
        env["DISPLAY"] = display
    return env


def fresh_session(env):
    """Ends the session a program before may have left in the prefix, and waits until it is gone.
    Debian's Wine ends a session with its last program, and a program started meanwhile joins the
    ending one; its desktop may be on an X server gone by now."""
    subprocess.run([WINESERVER, "-k"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    subprocess.run([WINESERVER, "-w"], env=env, check=True)
