# SPDX-FileCopyrightText: 2026 The Zavirel developers
#
# SPDX-License-Identifier: MIT

"""Runs the real program under Xvfb and reads it the way a screen reader does.

Every test starts its own X server and its own copy of the program in a
fresh working directory. Keys go in through XTEST (xdotool); texts come back
through the accessibility bus (AT-SPI). Run inside a D-Bus session, e.g.
`dbus-run-session -- python3 test_swing.py --program ... --pictures ...`.
"""

import argparse
import atexit
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import unittest

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

from xserver import start_xvfb, wait_for  # noqa: E402,F401  (wait_for: for the tests)

ARGS = None

# What the program's reports on standard error begin and end with, and the
# working folder once a run has cleaned up after itself.
HEADER = "\"It is a good day to die.\" (\u0441)\n\r"
CLOSING = " The program will be closed."
AT_REST = ["Data.qlx", "zavirel"]


def parse_args():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--pictures", help="directory of the unpacked pictures")
    parser.add_argument("--archive", help="the shipped Data.qlx")
    parser.add_argument("--budget", type=int, help="bytes the unpacked data package may take at most")
    parser.add_argument("--project-version", help="the version the program says it is")
    ARGS, rest = parser.parse_known_args()
    return [sys.argv[0]] + rest


class Desktop:
    """An Xvfb display of its own, with openbox managing its windows if asked."""

    def __init__(self, width=1280, height=800, window_manager=False):
        self.server, self.display = start_xvfb(width, height, "-noreset")
        # A desktop session has a private runtime directory; Qt asks for one.
        self.runtime_dir = tempfile.mkdtemp(prefix="zavirel-runtime-")
        self.window_manager = None
        if window_manager:
            self.window_manager = subprocess.Popen(["openbox", "--sm-disable"], env=self.env(),
                                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            wait_for(self._managed, what="openbox to manage the display")

    def _managed(self):
        from Xlib import X, display
        connection = display.Display(self.display)
        try:
            check = connection.intern_atom("_NET_SUPPORTING_WM_CHECK")
            value = connection.screen().root.get_full_property(check, X.AnyPropertyType)
            return value is not None and len(value.value) == 1
        finally:
            connection.close()

    def env(self):
        env = dict(os.environ)
        env["DISPLAY"] = self.display
        env["XDG_RUNTIME_DIR"] = self.runtime_dir
        env.pop("WAYLAND_DISPLAY", None)
        env.pop("QT_QPA_PLATFORM", None)
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        env["LANG"] = env["LC_ALL"] = "C.UTF-8"
        return env

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env(), check=True,
                              capture_output=True, text=True).stdout

    def windows(self, name):
        """The shown windows of that title (a window exists before it is shown)."""
        result = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{name}$"], env=self.env(),
                                capture_output=True, text=True)
        return result.stdout.split()

    def close_window(self, window):
        """Asks the window to close, as a window manager does (WM_DELETE_WINDOW)."""
        from Xlib import X, display, protocol
        connection = display.Display(self.display)
        target = connection.create_resource_object("window", int(window))
        protocols = connection.intern_atom("WM_PROTOCOLS")
        delete = connection.intern_atom("WM_DELETE_WINDOW")
        event = protocol.event.ClientMessage(window=target, client_type=protocols,
                                             data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        target.send_event(event, event_mask=X.NoEventMask)
        # A round trip, not just a flush: a server may drop what it has not yet
        # handled of a client that hangs up, and a busy one does.
        connection.sync()
        connection.close()

    def press(self, window, key):
        """Gives the window the keyboard and presses a key, as a user would."""
        self.xdotool("windowfocus", "--sync", window)
        self.xdotool("key", key)

    def close(self):
        """Ends the display; closing one again, or one whose server was killed, is fine."""
        if self.window_manager:
            self.window_manager.terminate()
            self.window_manager.wait(10)
        self.server.terminate()
        self.server.wait(10)
        self._remove_socket_left_behind()
        shutil.rmtree(self.runtime_dir, True)

    def _remove_socket_left_behind(self):
        """A server that ends on SIGTERM removes its socket file; a killed one (the display
        going away, in some tests) leaves it. Holding the display's abstract address keeps
        any new server off the number while the file goes: one that has it already keeps it."""
        name = "/tmp/.X11-unix/X" + self.display[1:]
        guard = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            guard.bind("\0" + name)
        except OSError:
            guard.close()
            return
        try:
            os.unlink(name)
        except FileNotFoundError:
            pass
        finally:
            guard.close()


class Program:
    """One run of the program in a working directory."""

    def __init__(self, desktop, workdir, command, env=None):
        self.desktop = desktop
        self.workdir = workdir
        self.process = subprocess.Popen(command, cwd=workdir, env={**desktop.env(), **(env or {})},
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self._out = None

    def wait_exit(self, timeout=15):
        out, err = self.process.communicate(timeout=timeout)
        self._out = (out, err)
        return self.process.returncode

    @property
    def stderr(self):
        return self._out[1] if self._out else b""

    def kill(self):
        """Ends the program if it still runs, and lets go of its pipes."""
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGKILL)
            self.process.wait(10)
        for pipe in (self.process.stdout, self.process.stderr):
            pipe.close()

    # --- what the accessibility bus says -------------------------------------------------

    def application(self, timeout=20):
        def find():
            desktop = Atspi.get_desktop(0)
            for i in range(desktop.get_child_count()):
                app = desktop.get_child_at_index(i)
                try:
                    if app is not None and app.get_process_id() == self.process.pid:
                        return app
                except gi.repository.GLib.Error:
                    continue
            return None
        return wait_for(find, timeout, "the program on the accessibility bus")

    def find(self, predicate, timeout=10):
        def search():
            return _find(self.application(), predicate)
        return wait_for(search, timeout, "an accessible")

    def named(self, name, timeout=10, role=None):
        """The first accessible of that name (an icon shares its name with the control it labels)."""
        return self.find(lambda a: a.get_name() == name and (role is None or a.get_role() == role), timeout)

    def main_window(self, timeout=20):
        return wait_for(lambda: self.desktop.windows("Zavirel"), timeout, "the main window")[0]

    def status_text(self):
        """What panel 1 of the status bar shows now."""
        status_bar = self.find(lambda a: a.get_role() == Atspi.Role.STATUS_BAR)
        status_bar.clear_cache()
        return text_of(status_bar.get_child_at_index(1))


def _find(node, predicate, depth=0):
    if node is None or depth > 12:
        return None
    try:
        if predicate(node):
            return node
        count = node.get_child_count()
    except gi.repository.GLib.Error:
        return None
    for i in range(count):
        found = _find(node.get_child_at_index(i), predicate, depth + 1)
        if found is not None:
            return found
    return None


def text_of(accessible):
    accessible.clear_cache()
    if "Text" in accessible.get_interfaces():
        return Atspi.Text.get_text(accessible, 0, -1)
    return accessible.get_name()


def description_of(accessible):
    accessible.clear_cache()
    return accessible.get_description()


class EventLog:
    """AT-SPI events as a screen reader receives them."""

    def __init__(self, *event_types):
        self.events = []
        self._listener = Atspi.EventListener.new(self._record)
        for event_type in event_types:
            self._listener.register(event_type)

    def _record(self, event):
        try:
            self.events.append((event.type, event.source.get_role(), event.source.get_name(), event.detail1))
        except GLib.Error:
            pass

    def collect(self):
        """The events received so far."""
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass
        return self.events

    def wait_for(self, wanted, what, timeout=15.0):
        deadline = time.monotonic() + timeout
        while wanted not in self.collect():
            if time.monotonic() > deadline:
                raise AssertionError(f"timed out waiting for {what}; seen: {self.events}")
            time.sleep(0.02)


class DesktopTest(unittest.TestCase):
    """A test with its own display and working directory. The tests of a class
    that sets window_manager share one display, with openbox on it."""

    window_manager = False
    shared_desktop = None

    @classmethod
    def setUpClass(cls):
        cls.shared_desktop = Desktop(window_manager=True) if cls.window_manager else None

    @classmethod
    def tearDownClass(cls):
        if cls.shared_desktop:
            cls.shared_desktop.close()

    def setUp(self):
        self.desktop = self.make_desktop()
        self.workdir = tempfile.mkdtemp(prefix="zavirel-e2e-")
        self.addCleanup(shutil.rmtree, self.workdir, True)
        self.programs = []

    def tearDown(self):
        for program in self.programs:
            program.kill()

    def make_desktop(self):
        """The display of this test; a test class may share one among its tests."""
        if self.shared_desktop:
            return self.shared_desktop
        desktop = Desktop()
        self.addCleanup(desktop.close)
        return desktop

    def install(self, program=True):
        """The folder as a user has it: the program and its data archive."""
        if program:
            shutil.copy2(ARGS.program, os.path.join(self.workdir, "zavirel"))
        shutil.copy2(ARGS.archive, os.path.join(self.workdir, "Data.qlx"))

    def unpack_pictures(self):
        shutil.copytree(ARGS.pictures, os.path.join(self.workdir, "data"))

    def start(self, command=("./zavirel",), env=None):
        program = Program(self.desktop, self.workdir, list(command), env)
        self.programs.append(program)
        return program

    def assert_ended_cleanly(self, program):
        """Exit status 0, nothing on stderr, and only the program and the archive left."""
        self.assertEqual(program.wait_exit(), 0)
        self.assertEqual(program.stderr, b"")
        self.assertEqual(self.folder(), AT_REST)

    def swing(self, program):
        """Starts the pendulum with Enter and waits for the readout to move; the main window."""
        window = program.main_window()
        readout = program.named("The true deviation (degrees)", role=Atspi.Role.TEXT)
        self.desktop.press(window, "Return")
        wait_for(lambda: text_of(readout) != "0°", what="the pendulum to swing")
        return window

    def folder(self):
        names = []
        for root, dirs, files in os.walk(self.workdir):
            for name in dirs + files:
                names.append(os.path.relpath(os.path.join(root, name), self.workdir))
        return sorted(names)


def own_session_runtime_dir():
    """Services the test's D-Bus session starts, the accessibility bus among them, keep their
    sockets in a runtime folder of the session's own. Without one they fall back to ~/.cache,
    which all sessions of the user share: two test runs at once then meet on one bus."""
    from gi.repository import Gio
    folder = tempfile.mkdtemp(prefix="zavirel-session-")
    atexit.register(shutil.rmtree, folder, True)
    Gio.bus_get_sync(Gio.BusType.SESSION, None).call_sync(
        "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "UpdateActivationEnvironment",
        GLib.Variant("(a{ss})", ({"XDG_RUNTIME_DIR": folder},)), None, Gio.DBusCallFlags.NONE, -1, None)


def main():
    argv = parse_args()
    own_session_runtime_dir()
    unittest.main(argv=argv, verbosity=2)
