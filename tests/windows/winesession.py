"""Wine as the tests run it: the program, the environment, and a session of
each test's own."""

import os
import subprocess

WINE = "/usr/lib/wine/wine64"
WINESERVER = "/usr/lib/wine/wineserver"


def environment(**changes):
    """The caller's environment for Wine: its prefix beside the toolchain (or ZAVIREL_WINEPREFIX),
    no debug output, no offer to install Mono or Gecko; changes set or (as None) remove variables."""
    cache = os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache")
    env = dict(os.environ, WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=",
               WINEPREFIX=os.environ.get("ZAVIREL_WINEPREFIX") or os.path.join(cache, "zavirel/windows/wine"))
    for name, value in changes.items():
        if value is None:
            env.pop(name, None)
        else:
            env[name] = value
    return env


def fresh_session(env):
    """Ends the session a program before may have left in the prefix, and waits until it is gone.
    Debian's Wine ends a session with its last program, and a program started meanwhile joins the
    ending one; its desktop may be on an X server gone by now."""
    subprocess.run([WINESERVER, "-k"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    subprocess.run([WINESERVER, "-w"], env=env, check=True)
