# SPDX-FileCopyrightText: 2026 The Zavirel developers
#
# SPDX-License-Identifier: MIT

"""The installed program on a real display, started as the menu starts it.

The package is unpacked into a scratch root that is then made read-only, the
home folder is a fresh temporary one, and the .desktop file's Exec line runs
with the root's bin folder on PATH.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import harness  # noqa: E402
from harness import wait_for  # noqa: E402

import installed  # noqa: E402
from installed import listing, read_bytes  # noqa: E402

UNPACKED = "data/Kadr40.bmp"


class UserDesktop(harness.Desktop):
    """A display whose programs run with the user's own environment on top."""

    def __init__(self, user_env):
        super().__init__()
        self.user_env = user_env

    def env(self):
        env = super().env()
        for name, value in self.user_env.items():
            if value is None:
                env.pop(name, None)
            else:
                env[name] = value
        return env


def make_read_only(root):
    """Root ignores file modes, so a read-only bind mount as well when we are root."""
    subprocess.run(["chmod", "-R", "a-w", root], check=True)
    if os.geteuid() != 0:
        return None
    subprocess.run(["mount", "--bind", root, root], check=True)
    subprocess.run(["mount", "-o", "remount,bind,ro", root], check=True)
    return ["umount", root]


class InstalledTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.installed = installed.InstalledRoot()
        cls.unmount = make_read_only(cls.installed.root)
        cls.archive = read_bytes(cls.installed.path("usr", "libexec", "zavirel", "Data.qlx"))

    @classmethod
    def tearDownClass(cls):
        if cls.unmount:
            subprocess.run(cls.unmount, check=True)
        cls.installed.remove()

    def setUp(self):
        self.home = tempfile.mkdtemp(prefix="zavirel-home-")
        self.addCleanup(shutil.rmtree, self.home, True)
        self.data_home = os.path.join(self.home, "data")
        self.folder = os.path.join(self.data_home, "zavirel")
        self.desktop = UserDesktop({"HOME": self.home, "XDG_DATA_HOME": self.data_home,
                                    "PATH": self.installed.search_path()})
        self.addCleanup(self.desktop.close)
        self.programs = []
        self.addCleanup(self.kill_programs)

    def kill_programs(self):
        for program in self.programs:
            program.kill()

    def start(self):
        """Runs the .desktop file's Exec line from the home folder, as a menu does."""
        program = harness.Program(self.desktop, self.home, self.installed.command())
        self.programs.append(program)
        return program

    def window_class(self, window):
        from Xlib import display
        connection = display.Display(self.desktop.display)
        try:
            return connection.create_resource_object("window", int(window)).get_wm_class()
        finally:
            connection.close()

    def run_and_exit(self):
        program = self.start()
        window = program.main_window()
        self.assertIn(UNPACKED, listing(self.folder))  # unpacked in the per-user folder
        self.desktop.press(window, "Escape")
        self.assertEqual(program.wait_exit(), 0)
        self.assertEqual(program.stderr, b"")
        return window

    def assert_at_rest(self, folder=None):
        folder = folder or self.folder
        self.assertEqual(listing(folder), ["Data.qlx"])
        self.assertEqual(read_bytes(os.path.join(folder, "Data.qlx")), self.archive)

    def test_the_menu_entry_opens_the_pendulum(self):
        program = self.start()
        window = program.main_window()
        # Docks group the window with its launcher by this class.
        self.assertEqual(self.window_class(window)[1], self.installed.entry["StartupWMClass"])
        program.named("The true deviation (degrees)")  # the window's controls are there

        self.desktop.press(window, "Escape")
        self.assertEqual(program.wait_exit(), 0)
        self.assertEqual(program.stderr, b"")
        self.assert_at_rest()
        # Nothing else in the home folder: the per-user folder is all a run leaves.
        self.assertEqual(listing(self.home), ["data", "data/zavirel", "data/zavirel/Data.qlx"])

    def test_without_xdg_data_home_the_folder_is_in_the_home_folder(self):
        self.desktop.user_env["XDG_DATA_HOME"] = None
        self.folder = os.path.join(self.home, ".local", "share", "zavirel")
        self.run_and_exit()
        self.assert_at_rest()

    def test_a_second_start_reuses_the_folder(self):
        self.run_and_exit()
        archive = os.stat(os.path.join(self.folder, "Data.qlx"))
        self.run_and_exit()
        self.assert_at_rest()
        again = os.stat(os.path.join(self.folder, "Data.qlx"))
        # The same file, renamed to and fro by the program, not copied anew.
        self.assertEqual((again.st_ino, again.st_mtime_ns), (archive.st_ino, archive.st_mtime_ns))

    def test_a_start_after_a_killed_run(self):
        program = self.start()
        program.main_window()
        program.process.send_signal(signal.SIGKILL)
        program.process.wait(10)
        left = listing(self.folder)
        self.assertIn("Data.exe", left)
        self.assertIn(UNPACKED, left)

        self.run_and_exit()
        self.assert_at_rest()

    def test_a_start_after_an_upgrade(self):
        # A killed run of an older version left its archive and pictures.
        os.makedirs(os.path.join(self.folder, "data"))
        with open(os.path.join(self.folder, "Data.exe"), "wb") as older:
            older.write(self.archive[: len(self.archive) // 2])
        with open(os.path.join(self.folder, "data", "Kadr0.bmp"), "wb") as frame:
            frame.write(b"an older frame")

        self.run_and_exit()
        self.assert_at_rest()


if __name__ == "__main__":
    harness.own_session_runtime_dir()
    installed.main()
