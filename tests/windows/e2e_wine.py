# SPDX-FileCopyrightText: 2026 The Zavirel developers
#
# SPDX-License-Identifier: MIT

"""zavirel.exe under Wine on an Xvfb display of its own, in a fresh folder.

It unpacks, shows its window (found by its title), swings on Enter, and
Escape leaves the folder as it found it: Data.qlx beside the program and its
DLLs, no data folder, no Data.exe. A screenshot of the swinging window is
kept where --screenshot says.

    python3 e2e_wine.py --run-dir build-windows/run [--screenshot shot.png]
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from xserver import start_xvfb, wait_for  # noqa: E402
from winesession import WINE, environment, fresh_session  # noqa: E402

ARGS = None
SCREEN_WIDTH, SCREEN_HEIGHT = 1024, 768
# The window's client area at scale 1.
CLIENT_WIDTH, CLIENT_HEIGHT = 643, 423
DESKTOP_KEY = r"HKCU\Control Panel\Desktop"


class WineSwing(unittest.TestCase):
    def setUp(self):
        self.server, display = start_xvfb(SCREEN_WIDTH, SCREEN_HEIGHT)
        self.addCleanup(self.server.wait)
        self.addCleanup(self.server.terminate)

        self.folder = tempfile.mkdtemp(prefix="zavirel-wine-äöü-")
        self.addCleanup(shutil.rmtree, self.folder, True)
        for name in os.listdir(ARGS.run_dir):
            source = os.path.join(ARGS.run_dir, name)
            if os.path.isdir(source):
                shutil.copytree(source, os.path.join(self.folder, name))
            else:
                shutil.copy2(source, self.folder)
        self.before = sorted(os.listdir(self.folder))

        self.env = environment(display)
        fresh_session(self.env)

    def xdotool(self, *arguments):
        result = subprocess.run(["xdotool", *arguments], env=self.env, capture_output=True, text=True)
        return result.stdout.split()

    def window_picture(self, window, path):
        """The number of colours in a picture of the window; 0 when it is gone (the splash closes)."""
        taken = subprocess.run(["import", "-window", window, path], env=self.env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if taken.returncode != 0:
            return 0
        colours = subprocess.run(["identify", "-format", "%k", path], capture_output=True, text=True)
        return int(colours.stdout.strip() or 0)

    def geometry(self, window):
        """The window's X, Y, WIDTH and HEIGHT on the screen; none when it has gone."""
        shell = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], env=self.env,
                               capture_output=True, text=True).stdout
        return {key: int(value) for key, value in (line.split("=", 1) for line in shell.split() if "=" in line)
                if key in ("X", "Y", "WIDTH", "HEIGHT")}

    def main_window(self):
        """The window titled Zavirel that shows the pendulum: the splash goes by that title too."""
        for window in self.xdotool("search", "--onlyvisible", "--name", "^Zavirel$"):
            # The main window is wider than the splash.
            if self.geometry(window).get("WIDTH", 0) >= 600:
                return window
        return None

    def escape(self, window, program):
        """Escape ends the program, with status 0."""
        self.xdotool("windowfocus", "--sync", window)
        self.xdotool("key", "Escape")
        self.assertEqual(program.wait(60), 0)

    def start(self, folder, env=None):
        return subprocess.Popen([WINE, "zavirel.exe"], cwd=folder, env={**self.env, **(env or {})},
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)

    def set_desktop_dpi(self, dpi):
        """Windows' display scale (96 dots per inch: 100 %) for the programs started after it."""
        env = environment(None)
        subprocess.run([WINE, "reg", "add", DESKTOP_KEY, "/v", "LogPixels", "/t", "REG_DWORD", "/d", str(dpi),
                        "/f"], env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        fresh_session(env)

    def copy_of_run_dir(self):
        folder = tempfile.mkdtemp(prefix="zavirel-wine-other-")
        self.addCleanup(shutil.rmtree, folder, True)
        shutil.rmtree(folder)
        shutil.copytree(ARGS.run_dir, folder)
        return folder

    def test_a_second_copy_is_refused(self):
        first = self.start(self.folder)
        try:
            window = wait_for(self.main_window, 180, "the window")
            # In the same folder, and in another on the same desktop.
            for folder in (self.folder, self.copy_of_run_dir()):
                second = self.start(folder)
                try:
                    said = ""
                    while "The program is already running." not in said:
                        line = second.stderr.readline().decode(errors="replace")
                        self.assertTrue(line, "the second copy ended without a word: " + said)
                        said += line
                finally:
                    second.kill()
                    second.wait()
                    second.stderr.close()
                if folder != self.folder:
                    self.assertFalse(os.path.exists(os.path.join(folder, "data")))
            self.escape(window, first)
        finally:
            if first.poll() is None:
                first.kill()
                first.wait()
            first.stderr.close()
        self.assertEqual(sorted(os.listdir(self.folder)), self.before)

    def test_a_second_copy_says_so_in_the_users_language(self):
        first = self.start(self.folder)
        try:
            window = wait_for(self.main_window, 180, "the window")
            # Wine takes the user's language from the locale, as Linux does.
            second = self.start(self.copy_of_run_dir(), env={"LANG": "de_DE.UTF-8", "LC_ALL": ""})
            try:
                said = ""
                while "Das Programm läuft bereits." not in said:
                    line = second.stderr.readline().decode("utf-8", errors="replace")
                    self.assertTrue(line, "the second copy ended without the German words: " + said)
                    said += line
                self.assertNotIn("already running", said)
                # The box's title, as the window manager shows it; its button ends the copy.
                box = wait_for(lambda: self.xdotool("search", "--onlyvisible", "--name", "^Fehler$"), 60, "the box")
                self.xdotool("windowfocus", "--sync", box[0])
                self.xdotool("key", "Return")
                self.assertEqual(second.wait(60), 0)
            finally:
                second.kill()
                second.wait()
                second.stderr.close()
            self.escape(window, first)
        finally:
            if first.poll() is None:
                first.kill()
                first.wait()
            first.stderr.close()

    def test_the_window_fits_the_screen_at_any_scale(self):
        # At 200 % the window would be too large for the screen: it draws
        # itself at the largest half step that fits. A projector's window is
        # twice the size.
        self.addCleanup(self.set_desktop_dpi, 96)
        for dpi, width, height, arguments, scale in [(192, 1280, 1024, [], 1.5),
                                                     (96, 1920, 1080, ["--projector"], 2)]:
            with self.subTest(dpi=dpi, screen=(width, height), arguments=arguments):
                server, display = start_xvfb(width, height)
                try:
                    self.env = environment(display)
                    self.set_desktop_dpi(dpi)
                    program = subprocess.Popen([WINE, "zavirel.exe", *arguments], cwd=self.folder, env=self.env,
                                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                    try:
                        window = wait_for(self.main_window, 180, "the window")
                        values = wait_for(lambda: self.geometry(window), what="the window's geometry")
                        self.assertEqual((values["WIDTH"], values["HEIGHT"]),
                                         (int(CLIENT_WIDTH * scale + 0.5), int(CLIENT_HEIGHT * scale + 0.5)), values)
                        # No window manager draws a frame: the window's own room for it
                        # (the top taller by the title bar) is what lies around the window.
                        left, right = values["X"], width - values["X"] - values["WIDTH"]
                        top, bottom = values["Y"], height - values["Y"] - values["HEIGHT"]
                        # Centred to one of the program's own pixels.
                        self.assertLessEqual(abs(left - right), scale, values)
                        self.assertTrue(0 < top - bottom < 40 * scale, values)
                        self.assertGreater(bottom, 0, values)
                        self.escape(window, program)
                    finally:
                        if program.poll() is None:
                            program.kill()
                            program.wait()
                finally:
                    fresh_session(self.env)
                    server.terminate()
                    server.wait()
        self.assertEqual(sorted(os.listdir(self.folder)), self.before)

    def test_unpacks_swings_and_leaves_the_folder_as_found(self):
        program = self.start(self.folder)
        try:
            # A cold Wine prefix takes half a minute to make.
            window = wait_for(self.main_window, 180, "the window")
            # Centred by its frame: across, the frame is the same on both sides; down, the title
            # bar makes the top of the frame the taller by far less than the window's height.
            values = self.geometry(window)
            left, right = values["X"], SCREEN_WIDTH - values["X"] - values["WIDTH"]
            top, bottom = values["Y"], SCREEN_HEIGHT - values["Y"] - values["HEIGHT"]
            self.assertLessEqual(abs(left - right), 1, values)
            self.assertTrue(0 < top - bottom < 40, values)
            self.assertTrue(os.path.isfile(os.path.join(self.folder, "Data.exe")))
            self.assertTrue(os.path.isdir(os.path.join(self.folder, "data")))
            # The pictures are shown: far more than a few flat colours.
            first = os.path.join(self.folder, "..", os.path.basename(self.folder) + "-still.png")
            self.addCleanup(lambda: os.path.exists(first) and os.remove(first))
            wait_for(lambda: self.window_picture(window, first) > 64, 30, "the window's pictures")

            # No window manager: the keyboard goes to the window by XTEST once it has the focus.
            self.xdotool("windowfocus", "--sync", window)
            self.xdotool("key", "Return")
            shot = ARGS.screenshot or first + "-swing.png"

            def swings():
                self.window_picture(window, shot)
                time.sleep(0.2)
                later = shot + ".later.png"
                self.window_picture(window, later)
                diff = subprocess.run(["compare", "-metric", "AE", shot, later, "null:"],
                                      capture_output=True, text=True)
                os.remove(later)
                return float(diff.stderr.split()[0] or 0) > 0
            # The first change may be Start taking effect; the ones after it are the swing.
            wait_for(swings, 30, "the window to answer Enter")
            wait_for(swings, 30, "the pendulum to swing")
            if not ARGS.screenshot:
                os.remove(shot)

            self.escape(window, program)
        finally:
            if program.poll() is None:
                program.kill()
                program.wait()
            errors = program.stderr.read().decode(errors="replace")
            program.stderr.close()
            if errors.strip():
                print(errors, file=sys.stderr)
        self.assertEqual(sorted(os.listdir(self.folder)), self.before)


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--run-dir", required=True)
    parser.add_argument("--screenshot")
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest)
