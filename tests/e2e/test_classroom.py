# SPDX-FileCopyrightText: 2026 The Zavirel developers
#
# SPDX-License-Identifier: MIT

"""What the program offers a class, through the real program: the window within the
screen at any scale and at twice its size for a projector, the record of periods with
its mean, the help on F1 closed by Escape, and About."""

import re
import subprocess

import harness
from gi.repository import Atspi
from harness import description_of, text_of, wait_for
from Xlib import X, Xatom, display

# The window's client area in its layout's pixels, its menu bar included.
LAYOUT = (643, 404)


def set_xft_dpi(desktop, dpi):
    """The desktop's scale as the X resources give it, which Qt reads as it starts."""
    connection = display.Display(desktop.display)
    try:
        root = connection.screen().root
        root.change_property(connection.intern_atom("RESOURCE_MANAGER"), Xatom.STRING, 8,
                             f"Xft.dpi:\t{dpi}\n".encode())
        connection.sync()
    finally:
        connection.close()


def geometry(desktop, window):
    """The window's place and size on the screen, and with the frame the window manager
    draws (left, top, width, height)."""
    connection = display.Display(desktop.display)
    try:
        root = connection.screen().root
        target = connection.create_resource_object("window", int(window))
        size = target.get_geometry()
        origin = target.translate_coords(root, 0, 0)
        client = (-origin.x, -origin.y, size.width, size.height)
        extents = target.get_full_property(connection.intern_atom("_NET_FRAME_EXTENTS"), X.AnyPropertyType)
        left, right, top, bottom = list(extents.value) if extents else (0, 0, 0, 0)
        area = root.get_full_property(connection.intern_atom("_NET_WORKAREA"), X.AnyPropertyType)
        work = list(area.value)[:4] if area else [0, 0, root.get_geometry().width, root.get_geometry().height]
        framed = (client[0] - left, client[1] - top, client[2] + left + right, client[3] + top + bottom)
        return client, framed, tuple(work), bool(extents)
    finally:
        connection.close()


class ScreenTest(harness.DesktopTest):
    """The window on screens of several sizes and scales, with no window manager."""

    managed = False

    def make_desktop(self):
        return None  # each case makes the screen it needs

    def start_on(self, width, height, dpi=None, arguments=(), **env):
        desktop = harness.Desktop(width, height, window_manager=self.managed)
        self.addCleanup(desktop.close)
        self.desktop = desktop
        if dpi:
            set_xft_dpi(desktop, dpi)
        self.install()
        program = self.start(("./zavirel", *arguments), env)
        window = program.main_window()
        if self.managed:
            wait_for(lambda: geometry(desktop, window)[3], what="the frame")
        # Shown whole: the status bar is on the accessibility bus once laid out.
        program.find(lambda a: a.get_role() == Atspi.Role.STATUS_BAR)
        return program, window

    def end(self, program, window):
        self.desktop.press(window, "Escape")
        self.assert_ended_cleanly(program)

    def assert_within(self, framed, work):
        left, top, width, height = framed
        self.assertGreaterEqual(left, work[0], (framed, work))
        self.assertGreaterEqual(top, work[1], (framed, work))
        self.assertLessEqual(left + width, work[0] + work[2], (framed, work))
        self.assertLessEqual(top + height, work[1] + work[3], (framed, work))

    def assert_scale(self, client, scale):
        """The window drawn at that scale: its width that many times the layout's."""
        self.assertLessEqual(abs(client[2] - LAYOUT[0] * scale), 1, client)
        self.assertGreater(client[3], LAYOUT[1] * scale, client)  # and a menu bar above

    def test_the_whole_window_on_a_small_screen_at_scale_2(self):
        for name, dpi, env in [("QT_SCALE_FACTOR=2", None, {"QT_SCALE_FACTOR": "2"}),
                               ("Xft.dpi 192", 192, {})]:
            with self.subTest(scale=name):
                program, window = self.start_on(1280, 800, dpi, **env)
                client, framed, work, _ = geometry(self.desktop, window)
                self.assert_within(framed, work)
                self.assert_scale(client, 1.5)
                self.end(program, window)

    def test_the_desktops_scale_where_it_fits(self):
        program, window = self.start_on(1920, 1080, None, QT_SCALE_FACTOR="1.5")
        client, framed, work, _ = geometry(self.desktop, window)
        self.assert_within(framed, work)
        self.assert_scale(client, 1.5)
        self.end(program, window)

    def test_the_projectors_window(self):
        for width, height, scale in [(1920, 1080, 2), (1280, 800, 1.5), (800, 600, 1)]:
            with self.subTest(screen=f"{width}x{height}"):
                program, window = self.start_on(width, height, None, ("--projector",))
                client, framed, work, _ = geometry(self.desktop, window)
                self.assert_within(framed, work)
                self.assert_scale(client, scale)
                self.end(program, window)


class ManagedScreenTest(ScreenTest):
    """The same with openbox managing the window and drawing its frame."""
    managed = True


class ClassroomTest(harness.DesktopTest):
    """The record, the help and About, by keyboard."""

    def open(self):
        self.install()
        program = self.start()
        window = program.main_window()
        self.desktop.xdotool("windowfocus", "--sync", window)
        return program, window

    def test_a_record_of_three_periods_and_clearing_it(self):
        program, window = self.open()
        box = program.named("The period (seconds)", role=Atspi.Role.TEXT)
        for count in (1, 2, 3):
            self.desktop.xdotool("key", "space")
            wait_for(lambda: text_of(box) == "Calc.", what="the counter to run")
            self.desktop.xdotool("key", "space")
            wait_for(lambda: text_of(box) != "Calc.", what="the period")
        told = wait_for(lambda: "Mean of 3" in description_of(box) and description_of(box), what="the record")
        self.assertIn("The swing's own period at speed 28: 1.795 seconds.", told)
        self.assertRegex(told, r"Last periods \(seconds\): [\d.]+; [\d.]+; [\d.]+\.")
        self.assertIn("sample standard deviation", told)
        self.assertRegex(told, r"The mean (is [\d.]+ % (above|below)|equals) the swing's own period\.")

        self.desktop.xdotool("key", "alt+p", "Down", "Return")
        wait_for(lambda: "No periods counted yet." in description_of(box), what="the record to be cleared")
        self.desktop.press(window, "Escape")
        self.assert_ended_cleanly(program)

    def test_f1_opens_the_help_and_escape_closes_only_it(self):
        program, window = self.open()
        self.desktop.xdotool("key", "F1")
        helps = wait_for(lambda: self.desktop.windows("Zavirel Help"), what="the help window")
        text = program.find(lambda a: a.get_name() == "Zavirel Help" and "Text" in a.get_interfaces())
        for told in ("Enter", "Space", "Escape", "Alt+S", "Alt+D", "turning point", "mean", "linear"):
            self.assertIn(told, text_of(text))
        self.desktop.press(helps[0], "Escape")
        wait_for(lambda: not self.desktop.windows("Zavirel Help"), what="the help to close")
        self.assertIsNone(program.process.poll(), "Escape in the help ended the program")
        self.assertEqual(self.desktop.windows("Zavirel"), [window])
        self.desktop.press(window, "Escape")
        self.assert_ended_cleanly(program)

    def test_about_tells_the_version_that_version_prints(self):
        version = subprocess.run([harness.ARGS.program, "--version"], capture_output=True, text=True,
                                 check=True).stdout.split()[-1]
        program, window = self.open()
        self.desktop.xdotool("key", "alt+h", "Down", "Return")
        about = program.find(lambda a: a.get_role() == Atspi.Role.LABEL
                             and re.search(r"^Zavirel \S+$", (a.get_name() or "").split("\n")[0]), timeout=15)
        first = about.get_name().split("\n")
        self.assertEqual(first[0], f"Zavirel {version}")
        self.assertIn("Licence: MIT", first)
        self.assertTrue(any(re.fullmatch(r"Qt 6\.\d+\.\d+", line) for line in first), first)
        self.desktop.xdotool("key", "Return")
        wait_for(lambda: self.desktop.windows("About Zavirel") == [], what="About to close")
        self.desktop.press(window, "Escape")
        self.assert_ended_cleanly(program)


if __name__ == "__main__":
    harness.main()
