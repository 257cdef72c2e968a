# SPDX-FileCopyrightText: 2026 The Zavirel developers
#
# SPDX-License-Identifier: MIT

"""The program natively on Wayland, under a real compositor: weston's headless backend, with no X
display at all. Keys cannot be sent to a Wayland client from outside, so the program is driven
through the accessibility bus, by the actions its controls offer.

The rounds of the races run ZAVIREL_WAYLAND_ROUNDS times (5 by default); a run of 100 is the
measure. ZAVIREL_WAYLAND_SHOTS names a folder for screenshots at scale 2 and at 1.5."""

import collections
import itertools
import os
import random
import shutil
import signal
import subprocess
import tempfile
import time
import unittest

import harness
from gi.repository import Atspi
from harness import AT_REST, HEADER, text_of, wait_for
from test_startup import processes_in

ROUNDS = int(os.environ.get("ZAVIREL_WAYLAND_ROUNDS", "5"))
ALREADY_RUNNING = HEADER + "The program is already running.\n"
LOSS = "zavirel: the Wayland display went away\n"
_names = itertools.count()


class Compositor:
    """A headless weston of its own, on a socket of its own in a private runtime folder."""

    def __init__(self, scale=1, width=1280, height=800):
        self.runtime_dir = tempfile.mkdtemp(prefix="zavirel-wayland-")
        os.chmod(self.runtime_dir, 0o700)
        self.socket = f"zavirel-{os.getpid()}-{next(_names)}"
        env = {key: value for key, value in os.environ.items() if key not in ("DISPLAY", "WAYLAND_DISPLAY")}
        env["XDG_RUNTIME_DIR"] = self.runtime_dir
        self.log = open(os.path.join(self.runtime_dir, "weston.log"), "wb")
        # --debug lets weston-screenshooter take the screen; pixman draws it.
        self.server = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", f"--socket={self.socket}", "--idle-time=0",
             f"--width={width}", f"--height={height}", f"--scale={scale}", "--use-pixman", "--debug",
             "--no-config"],
            env=env, stdin=subprocess.DEVNULL, stdout=self.log, stderr=self.log)
        wait_for(lambda: os.path.exists(os.path.join(self.runtime_dir, self.socket)), what="weston's socket")

    def env(self):
        env = dict(os.environ)
        env.pop("DISPLAY", None)
        env.pop("QT_QPA_PLATFORM", None)
        env.pop("XDG_SESSION_TYPE", None)
        env["WAYLAND_DISPLAY"] = self.socket
        env["XDG_RUNTIME_DIR"] = self.runtime_dir
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        env["LANG"] = env["LC_ALL"] = "C.UTF-8"
        return env

    def kill(self, how=signal.SIGKILL):
        """Ends the compositor: killed outright, or told to end (SIGTERM), when it closes its
        clients one by one."""
        self.server.send_signal(how)
        self.server.wait(10)

    def screenshot(self, path):
        folder = tempfile.mkdtemp(prefix="zavirel-shot-")
        try:
            subprocess.run(["weston-screenshooter"], cwd=folder, env=self.env(), timeout=30, check=True)
            shutil.move(os.path.join(folder, os.listdir(folder)[0]), path)
        finally:
            shutil.rmtree(folder, True)

    def close(self):
        if self.server.poll() is None:
            self.server.terminate()
            self.server.wait(10)
        self.log.close()
        shutil.rmtree(self.runtime_dir, True)


def frame(program, name, timeout=20):
    """The program's top-level window of that name, as the accessibility bus shows it."""
    return program.find(lambda a: a.get_role() in (Atspi.Role.FRAME, Atspi.Role.DIALOG, Atspi.Role.ALERT)
                        and a.get_name() == name, timeout)


def press(accessible):
    """The control's first action, a click for a button or a menu item."""
    Atspi.Action.do_action(accessible, 0)


def button(program, name):
    return program.find(lambda a: a.get_role() == Atspi.Role.PUSH_BUTTON and a.get_name() == name)


class CompositorTest(harness.DesktopTest):
    """A test with a compositor of its own and a working directory."""
    scale = 1

    def make_desktop(self):
        compositor = Compositor(self.scale)
        self.addCleanup(compositor.close)
        return compositor

    def start_up(self):
        self.install()
        program = self.start()
        frame(program, "Zavirel")
        return program

    def restart_compositor(self):
        self.desktop.close()
        self.desktop = self.make_desktop()


class WaylandTest(CompositorTest):
    def test_starts_natively_swings_counts_and_exits(self):
        program = self.start_up()
        self.assertNotIn("DISPLAY", self.desktop.env())
        readout = program.named("The true deviation (degrees)", role=Atspi.Role.TEXT)
        self.assertEqual(text_of(readout), "0°")
        press(button(program, "Start"))
        seen = {text_of(readout)}
        wait_for(lambda: seen.add(text_of(readout)) or len(seen) >= 3, what="the pendulum to swing")
        stop = button(program, "Stop")

        period = program.named("The period (seconds)", role=Atspi.Role.TEXT)
        counter = program.named("To start the counter", role=Atspi.Role.MENU_ITEM)
        press(counter)
        wait_for(lambda: text_of(period) == "Calc.", what="the counter to start")
        press(program.named("To stop the counter", role=Atspi.Role.MENU_ITEM))
        wait_for(lambda: text_of(period) not in ("Calc.", "0"), what="the counter to stop")
        self.assertGreater(float(text_of(period)), 0.0)

        press(stop)
        wait_for(lambda: text_of(stop) == "Start", what="the pendulum to stop")
        press(button(program, "Exit"))
        self.assert_ended_cleanly(program)

    def test_the_platform_chosen(self):
        """Natively where the session is a Wayland one; X11 where the user asks for it, and where
        the compositor cannot be reached but an X display can (XWayland left behind)."""
        x11 = harness.Desktop()
        self.addCleanup(x11.close)
        for name, env, plugin in (
                ("the session's", {}, "libqwayland"),
                ("asked for X11", {"DISPLAY": x11.display, "QT_QPA_PLATFORM": "xcb"}, "libqxcb"),
                ("no compositor", {"DISPLAY": x11.display, "WAYLAND_DISPLAY": "zavirel-none"}, "libqxcb"),
                ("a Wayland session's type", {"WAYLAND_DISPLAY": "", "XDG_SESSION_TYPE": "wayland"}, None),
                ("no runtime folder", {"XDG_RUNTIME_DIR": ""}, None)):
            with self.subTest(name):
                self.install()
                program = self.start(env=env)
                if plugin is None:
                    # Nothing to connect to, and no X display: said so in one line.
                    self.assertEqual(program.wait_exit(), 1)
                    self.assertRegex(program.stderr.decode(), r"^zavirel: cannot connect to the Wayland display .*\n$")
                    self.assertEqual(self.folder(), AT_REST)
                    continue
                frame(program, "Zavirel")
                with open(f"/proc/{program.process.pid}/maps") as maps:
                    self.assertIn(plugin, maps.read())
                press(button(program, "Exit"))
                self.assert_ended_cleanly(program)

    def test_a_second_copy_in_either_folder_is_refused(self):
        first = self.start_up()
        other = tempfile.mkdtemp(prefix="zavirel-e2e-")
        self.addCleanup(shutil.rmtree, other, True)
        shutil.copy2(harness.ARGS.program, os.path.join(other, "zavirel"))
        shutil.copy2(harness.ARGS.archive, os.path.join(other, "Data.qlx"))
        for folder, platform in ((self.workdir, None), (other, None), (other, "wayland")):
            with self.subTest(folder=folder, platform=platform):
                env = {"XDG_ACTIVATION_TOKEN": "zavirel-test-token"}
                if platform:
                    env["QT_QPA_PLATFORM"] = platform
                second = harness.Program(self.desktop, folder, ["./zavirel"], env=env)
                self.programs.append(second)
                frame(second, "Error")
                press(button(second, "OK"))
                self.assertEqual(second.wait_exit(), 0)
                self.assertEqual(second.stderr.decode(), ALREADY_RUNNING)
        self.assertEqual(sorted(os.listdir(other)), AT_REST)
        # The first carries on.
        self.assertIsNone(first.process.poll())
        readout = first.named("The true deviation (degrees)", role=Atspi.Role.TEXT)
        press(button(first, "Start"))
        wait_for(lambda: text_of(readout) != "0°", what="the first copy to swing")
        first.process.send_signal(signal.SIGTERM)
        self.assert_ended_cleanly(first)

    def test_two_folders_started_together(self):
        """One copy per desktop, even when two copies in two folders start at the same instant."""
        folders = [self.workdir, tempfile.mkdtemp(prefix="zavirel-e2e-")]
        self.addCleanup(shutil.rmtree, folders[1], True)
        both_ran = 0
        for _ in range(ROUNDS):
            for folder in folders:
                shutil.copy2(harness.ARGS.program, os.path.join(folder, "zavirel"))
                shutil.copy2(harness.ARGS.archive, os.path.join(folder, "Data.qlx"))
            programs = [harness.Program(self.desktop, folder, ["./zavirel"]) for folder in folders]
            self.programs += programs

            def shown(program, name):
                try:
                    return harness._find(program.application(1), lambda a: a.get_name() == name and a.get_role()
                                         in (Atspi.Role.FRAME, Atspi.Role.DIALOG, Atspi.Role.ALERT))
                except AssertionError:
                    return None

            def settled():
                windows = [shown(p, "Zavirel") for p in programs]
                if all(windows):
                    return "both"
                refused = [shown(p, "Error") for p in programs]
                return "one" if any(windows) and any(refused) else None
            if wait_for(settled, 30, "one copy to run and the other to refuse") == "both":
                both_ran += 1
            for program in programs:
                program.process.send_signal(signal.SIGTERM)
            errors = []
            for program in programs:
                self.assertEqual(program.wait_exit(), 0)
                errors.append(program.stderr.decode())
                program.kill()
                self.programs.remove(program)
            if errors.count(ALREADY_RUNNING) != 1 or errors.count("") != 1:
                self.fail(f"standard error: {errors}")
            for folder in folders:
                self.assertEqual(sorted(os.listdir(folder)), AT_REST)
        print(f"\ntwo folders started together on Wayland: {ROUNDS} rounds, both ran {both_ran} times")
        self.assertEqual(both_ran, 0)

    def assert_display_loss(self, program, before_connecting=False):
        """Status 1 and the one line; gone before the program reached it, the line says so."""
        self.assertEqual(program.wait_exit(30), 1, program.stderr.decode())
        said = program.stderr.decode()
        if before_connecting and said.startswith("zavirel: cannot connect to the Wayland display "):
            self.assertRegex(said, r"^[^\n]*\n$")
            return "cannot connect"
        self.assertEqual(said, LOSS)
        return "went away"

    def is_prepared(self):
        """What a run cut short leaves, which the next start takes up: Data.exe and what was unpacked."""
        names = self.folder()
        return "Data.exe" in names and "Data.qlx" not in names and all(
            name in ("Data.exe", "zavirel", "data") or name.startswith("data/") for name in names)

    def test_the_compositor_ending_while_swinging_runs_exit(self):
        """Natively however it was chosen: by the session, or by the user's QT_QPA_PLATFORM."""
        for platform in (None, "wayland", "wayland;xcb"):
            with self.subTest(platform=platform):
                self.restart_compositor()
                self.install()
                program = self.start(env={"QT_QPA_PLATFORM": platform} if platform else None)
                frame(program, "Zavirel")
                readout = program.named("The true deviation (degrees)", role=Atspi.Role.TEXT)
                press(button(program, "Start"))
                wait_for(lambda: text_of(readout) != "0°", what="the pendulum to swing")
                self.desktop.kill()
                self.assert_display_loss(program)
                self.assertEqual(self.folder(), AT_REST)

    def test_the_compositor_ending_at_any_moment_of_start_up(self):
        """Status 1 and one line, the folder at rest or prepared for the next start."""
        chance = random.Random(os.environ.get("ZAVIREL_SEED"))
        for how in (signal.SIGKILL, signal.SIGTERM):
            with self.subTest(how.name):
                self.end_compositor_during_start_up(chance, how)

    def end_compositor_during_start_up(self, chance, how):
        left_prepared = 0
        said = collections.Counter()
        for _ in range(ROUNDS):
            self.restart_compositor()
            for name in os.listdir(self.workdir):
                path = os.path.join(self.workdir, name)
                shutil.rmtree(path) if os.path.isdir(path) and not os.path.islink(path) else os.remove(path)
            self.install()
            program = self.start()
            # Half the rounds within the unpacking's first moments (it takes some 30 ms here).
            time.sleep(chance.uniform(0, chance.choice((0.05, 0.5))))
            self.desktop.kill(how)
            said[self.assert_display_loss(program, before_connecting=True)] += 1
            if self.folder() != AT_REST:
                left_prepared += 1
                self.assertTrue(self.is_prepared(), self.folder())
            self.assertEqual(processes_in(self.workdir), [])
            program.kill()
            self.programs.remove(program)
        print(f"\nthe compositor ended by {how.name} during start-up: {ROUNDS} rounds, status 1 and one line each,"
              f" the folder left prepared {left_prepared} times"
              + "".join(f", \"{line}\" {count} times" for line, count in sorted(said.items())))


class ScaleTest(CompositorTest):
    """The window at the compositor's scale 2, and at 1.5 (Qt's own scale factor on scale 1: this
    compositor offers whole scales only)."""

    def test_screenshots(self):
        shots = os.environ.get("ZAVIREL_WAYLAND_SHOTS")
        if not shots:
            self.skipTest("ZAVIREL_WAYLAND_SHOTS names no folder")
        for scale, env in ((2, {}), (1, {"QT_SCALE_FACTOR": "1.5"})):
            compositor = Compositor(scale, 1600, 1000)
            self.addCleanup(compositor.close)
            self.desktop = compositor
            self.install()
            program = self.start(env=env)
            frame(program, "Zavirel")
            time.sleep(1)  # for the first frames to be drawn: a picture for the eye, nothing asserted
            compositor.screenshot(os.path.join(shots, f"wayland-scale-{env.get('QT_SCALE_FACTOR', scale)}.png"))
            press(button(program, "Exit"))
            self.assert_ended_cleanly(program)


if __name__ == "__main__":
    harness.main()
