# SPDX-FileCopyrightText: 2026 The Zavirel developers
#
# SPDX-License-Identifier: MIT

"""The swinging pendulum, driven by its hot keys on a real display."""

import glob
import os
import re
import subprocess
import tempfile
import time

import harness
from gi.repository import Atspi
from harness import HEADER, text_of, wait_for


class SwingTest(harness.DesktopTest):
    def test_enter_swings_and_stops_escape_exits(self):
        self.install()
        program = self.start()
        window = program.main_window()
        readout = program.named("The true deviation (degrees)", role=Atspi.Role.TEXT)
        self.assertEqual(text_of(readout), "0°")

        self.desktop.press(window, "Return")
        wait_for(lambda: text_of(readout) != "0°", what="the readout to move")
        seen = {text_of(readout)}
        began = time.monotonic()
        wait_for(lambda: seen.add(text_of(readout)) or len(seen) >= 3, what="the pendulum to swing")
        three_values = time.monotonic() - began
        start_stop = program.find(lambda a: a.get_role_name() == "push button" and a.get_name() == "Stop")

        self.desktop.press(window, "KP_Enter")
        wait_for(lambda: text_of(start_stop) == "Start", what="the pendulum to stop")
        # Stopped, the readout stays: watched twice as long as the swing took to show three values.
        stopped_at = text_of(readout)
        watch_until = time.monotonic() + 2 * three_values
        while time.monotonic() < watch_until:
            self.assertEqual(text_of(readout), stopped_at)
            time.sleep(0.01)

        self.desktop.press(window, "Escape")
        self.assertEqual(program.wait_exit(), 0)
        self.assertEqual(program.stderr, b"")

    def test_setting_the_wall_clock_neither_stops_nor_floods_the_swing(self):
        """The wall clock set back an hour, then forward two, for the program alone (libfaketime)."""
        libraries = glob.glob("/usr/lib/*/faketime/libfaketime.so.1")
        if not libraries:
            if os.environ.get("CI"):
                raise AssertionError("libfaketime must be installed in CI")
            self.skipTest("libfaketime is not installed")
        offsets = tempfile.mkdtemp(prefix="zavirel-wall-clock-")
        offset = os.path.join(offsets, "offset")
        self.addCleanup(lambda: subprocess.run(["rm", "-rf", offsets], check=False))

        def set_wall_clock(setting):
            with open(offset + ".new", "w") as file:
                file.write(setting + "\n")
            os.replace(offset + ".new", offset)

        set_wall_clock("+0")
        self.install()
        # A sanitized build's runtime, where it is a library of its own, must come first.
        preload = " ".join(filter(None, [os.environ.get("ZAVIREL_SANITIZER_RUNTIME"), libraries[0]]))
        program = self.start(env={"LD_PRELOAD": preload, "FAKETIME_TIMESTAMP_FILE": offset,
                                  "FAKETIME_NO_CACHE": "1", "FAKETIME_DONT_FAKE_MONOTONIC": "1"})
        window = program.main_window()
        readout = program.named("The true deviation (degrees)", role=Atspi.Role.TEXT)
        period = program.named("The period (seconds)", role=Atspi.Role.TEXT)

        def swings_on(what):
            seen = {text_of(readout)}
            wait_for(lambda: seen.add(text_of(readout)) or len(seen) >= 4, what=what)
            shown = program.status_text()
            delay = re.fullmatch(r"Delay of (\d+) steps!", shown)
            self.assertTrue(delay is None or int(delay.group(1)) < 1000, f"{what}: {shown}")

        self.desktop.xdotool("windowfocus", "--sync", window)
        self.desktop.xdotool("key", "alt+s")  # the search off: the interval stays 40 ms
        self.desktop.press(window, "Return")
        swings_on("the pendulum to swing")
        self.desktop.xdotool("key", "space")
        wait_for(lambda: text_of(period) == "Calc.", what="the counter to start")
        set_wall_clock("-1h")
        swings_on("the swing to go on with the wall clock an hour back")
        set_wall_clock("+2h")
        swings_on("the swing to go on with the wall clock two hours on")
        self.desktop.xdotool("key", "space")
        wait_for(lambda: text_of(period) != "Calc.", what="the counter to stop")
        self.assertLess(float(text_of(period)), 600.0)
        self.assertGreater(float(text_of(period)), 0.0)

        self.desktop.press(window, "Escape")
        self.assertEqual(program.wait_exit(), 0)

    def test_a_second_copy_is_refused(self):
        self.install()
        first = self.start()
        first_window = first.main_window()

        second = self.start()
        box = wait_for(lambda: self.desktop.windows("Error"), what="the error box")[0]
        self.desktop.press(box, "Return")
        self.assertEqual(second.wait_exit(), 0)
        self.assertEqual(second.stderr.decode(), HEADER + "The program is already running.\n")

        # The first copy carries on: it still swings on Enter.
        self.assertIsNone(first.process.poll())
        readout = first.named("The true deviation (degrees)", role=Atspi.Role.TEXT)
        self.desktop.press(first_window, "Return")
        wait_for(lambda: text_of(readout) != "0°", what="the first copy to swing")

    def test_only_a_window_of_its_class_and_title_is_a_running_copy(self):
        from Xlib import X, display
        self.install()
        for window_class, title, refused in (("Other", "Zavirel", False), ("TfrmMain", "Zavirel 2", False),
                                             ("TfrmMain", "Zavirel", True)):
            with self.subTest(window_class=window_class, title=title):
                # Never shown, so that the harness cannot take it for the program's window.
                connection = display.Display(self.desktop.display)
                decoy = connection.screen().root.create_window(0, 0, 10, 10, 0, X.CopyFromParent)
                decoy.set_wm_class("decoy", window_class)
                decoy.set_wm_name(title)
                connection.sync()
                program = self.start()
                if refused:
                    box = wait_for(lambda: self.desktop.windows("Error"), what="the error box")[0]
                    self.desktop.press(box, "Return")
                    self.assertEqual(program.wait_exit(), 0)
                    self.assertEqual(program.stderr.decode(), HEADER + "The program is already running.\n")
                else:
                    self.desktop.press(program.main_window(), "Escape")
                    self.assertEqual(program.wait_exit(), 0)
                    self.assertEqual(program.stderr, b"")
                decoy.destroy()
                connection.close()

    def test_without_a_display_it_says_so(self):
        env = dict(self.desktop.env())
        del env["DISPLAY"]
        env.pop("WAYLAND_DISPLAY", None)
        result = subprocess.run([os.path.abspath(harness.ARGS.program)], cwd=self.workdir, env=env,
                                capture_output=True, text=True, timeout=30)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
        self.assertIn("X11 display", result.stderr)


if __name__ == "__main__":
    harness.main()
