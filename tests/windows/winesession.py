"""Wine as the tests run it: the program, the environment, and a session of
each test's own."""

import os
import subprocess

WINE = "/usr/lib/wine/wine64"
WINESERVER = "/usr/lib/wine/wineserver"


def environment(display):
    """The caller's environment for Wine, its windows on display (None: no X display at all): the
    prefix beside the toolchain (or ZAVIREL_WINEPREFIX), no debug output, no offer to install Mono
    or Gecko, and Qt left to choose Windows' own platform."""
    cache = os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache")
    env = dict(os.environ, WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=",
               WINEPREFIX=os.environ.get("ZAVIREL_WINEPREFIX") or os.path.join(cache, "zavirel/windows/wine"))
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
