# SPDX-FileCopyrightText: 2026 The Zavirel developers
#
# SPDX-License-Identifier: MIT

"""The program among other windows, with openbox managing them: where the window
opens, what it refuses, a second launch, the boxes, and the two questions
answered on the command line."""

import os
import shutil
import subprocess

import harness
from harness import HEADER, wait_for
from Xlib import X, Xatom, display, protocol

# The Motif window manager hints (_MOTIF_WM_HINTS: flags, functions, decorations...).
MWM_HINTS_FUNCTIONS, MWM_HINTS_DECORATIONS = 1 << 0, 1 << 1
MWM_FUNC_ALL, MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE, MWM_FUNC_CLOSE = 1 << 0, 1 << 3, 1 << 4, 1 << 5
MWM_DECOR_ALL, MWM_DECOR_MINIMIZE, MWM_DECOR_MAXIMIZE = 1 << 0, 1 << 5, 1 << 6


class Screen:
    """What the window manager says about the display's windows, read as a task bar would."""

    def __init__(self, desktop):
        self.connection = display.Display(desktop.display)
        self.root = self.connection.screen().root

    def close(self):
        self.connection.close()

    def atom(self, name):
        return self.connection.intern_atom(name)

    def window(self, window_id):
        return self.connection.create_resource_object("window", int(window_id))

    def property(self, window, name, kind=X.AnyPropertyType):
        value = window.get_full_property(self.atom(name), kind)
        return list(value.value) if value is not None else None

    def states(self, window):
        return {self.connection.get_atom_name(a) for a in self.property(window, "_NET_WM_STATE") or []}

    def iconic(self, window):
        return (self.property(window, "WM_STATE") or [0])[0] == 3

    def active(self):
        return (self.property(self.root, "_NET_ACTIVE_WINDOW") or [0])[0]

    def available_area(self):
        left, top, width, height = self.property(self.root, "_NET_WORKAREA")[:4]
        return left, top, width, height

    def frame(self, window):
        """The window with the frame the window manager draws around it: left, top, width, height."""
        left, right, top, bottom = self.property(window, "_NET_FRAME_EXTENTS")
        geometry = window.get_geometry()
        origin = window.translate_coords(self.root, 0, 0)
        x, y = -origin.x, -origin.y
        return x - left, y - top, geometry.width + left + right, geometry.height + top + bottom

    def ask(self, window, message, *data):
        """A request to the window manager, as a pager or wmctrl sends it."""
        event = protocol.event.ClientMessage(window=window, client_type=self.atom(message),
                                             data=(32, (list(data) + [0] * 5)[:5]))
        self.root.send_event(event, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self.connection.sync()

    def change_state(self, window, add, *states):
        first, second = (list(states) + [None])[:2]
        self.ask(window, "_NET_WM_STATE", 1 if add else 0, self.atom(first), self.atom(second) if second else 0, 2)

    def minimise(self, window):
        self.ask(window, "WM_CHANGE_STATE", 3)

    def activate(self, window):
        self.ask(window, "_NET_ACTIVE_WINDOW", 2, X.CurrentTime)


class DesktopMannersTest(harness.DesktopTest):
    window_manager = True

    def setUp(self):
        super().setUp()
        self.screen = Screen(self.desktop)
        self.addCleanup(self.screen.close)

    def start_window(self, **env):
        # What a failed case left behind would only fail the next one as well.
        self.tearDown()
        shutil.rmtree(self.workdir)
        os.mkdir(self.workdir)
        self.install()
        program = self.start(env=env)
        window = self.screen.window(program.main_window())
        wait_for(lambda: self.screen.property(window, "_NET_FRAME_EXTENTS"), what="the frame")
        return program, window

    def end(self, program, window):
        self.desktop.press(str(window.id), "Escape")
        self.assert_ended_cleanly(program)

    def other_window(self):
        """A window of another program, mapped and given the keyboard."""
        window = self.root_child(100, 100)
        window.map()
        self.screen.connection.sync()
        wait_for(lambda: self.screen.property(window, "WM_STATE"), what="the other window to be managed")
        self.screen.activate(window)
        wait_for(lambda: self.screen.active() == window.id, what="the other window to be active")
        return window

    def root_child(self, width, height):
        window = self.screen.root.create_window(0, 0, width, height, 0, X.CopyFromParent)
        window.set_wm_class("other", "Other")
        window.set_wm_name("Other")
        self.addCleanup(window.destroy)
        return window

    def assert_box_is_ours(self, box, transient_for):
        self.assertEqual(box.get_wm_class(), ("zavirel", "TfrmMain"))
        self.assertTrue(self.screen.property(box, "_NET_WM_ICON"), "the box has no icon")
        parent = self.screen.property(box, "WM_TRANSIENT_FOR", Xatom.WINDOW)
        if transient_for is not None:
            self.assertEqual(parent, [transient_for.id])

    def test_the_frame_opens_centred_and_within_reach(self):
        # At scale 2 the window and its frame are larger than the 1280x800 screen.
        for scale in (1, 2):
            with self.subTest(scale=scale):
                program, window = self.start_window(QT_SCALE_FACTOR=str(scale))
                frame = self.screen.frame(window)
                area = self.screen.available_area()
                for axis in (0, 1):
                    start, length = frame[axis], frame[axis + 2]
                    area_start, area_length = area[axis], area[axis + 2]
                    self.assertGreaterEqual(start, area_start, frame)
                    if length <= area_length:
                        self.assertLessEqual(abs(start + length / 2 - (area_start + area_length / 2)), 1, frame)
                        self.assertLessEqual(start + length, area_start + area_length, frame)
                    else:
                        # On the area's edge, to one of the program's own pixels.
                        self.assertLess(start, area_start + scale, frame)
                self.end(program, window)

    def test_full_screen_and_maximise_leave_the_window_as_it_was(self):
        program, window = self.start_window()
        before = self.screen.frame(window)
        for states in (["_NET_WM_STATE_FULLSCREEN"],
                       ["_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"]):
            with self.subTest(states=states):
                self.screen.change_state(window, True, *states)
                # The window manager handles requests in order: once this one
                # shows, the one before has been dealt with.
                self.screen.change_state(window, True, "_NET_WM_STATE_ABOVE")
                wait_for(lambda: self.screen.states(window) == {"_NET_WM_STATE_ABOVE"}
                         and self.screen.frame(window) == before, what="the window back as it was")
                self.screen.change_state(window, False, "_NET_WM_STATE_ABOVE")
                wait_for(lambda: not self.screen.states(window), what="the window back below others")
        self.end(program, window)

    def test_the_window_offers_no_maximise(self):
        # What KWin and Mutter draw their buttons from. Openbox keeps a
        # maximise button drawn disabled wherever hiding it would shift the
        # minimise button, whatever a window asks; the request test above
        # shows that it does nothing here.
        program, window = self.start_window()
        flags, functions, decorations = self.screen.property(window, "_MOTIF_WM_HINTS")[:3]
        self.assertEqual(flags & (MWM_HINTS_FUNCTIONS | MWM_HINTS_DECORATIONS),
                         MWM_HINTS_FUNCTIONS | MWM_HINTS_DECORATIONS)
        self.assertFalse(functions & (MWM_FUNC_ALL | MWM_FUNC_MAXIMIZE), hex(functions))
        self.assertEqual(functions & (MWM_FUNC_MINIMIZE | MWM_FUNC_CLOSE), MWM_FUNC_MINIMIZE | MWM_FUNC_CLOSE)
        self.assertFalse(decorations & (MWM_DECOR_ALL | MWM_DECOR_MAXIMIZE), hex(decorations))
        self.assertTrue(decorations & MWM_DECOR_MINIMIZE, hex(decorations))
        hints = window.get_wm_normal_hints()
        self.assertEqual((hints.min_width, hints.min_height), (hints.max_width, hints.max_height))
        actions = {self.screen.connection.get_atom_name(a)
                   for a in self.screen.property(window, "_NET_WM_ALLOWED_ACTIONS")}
        self.assertIn("_NET_WM_ACTION_MINIMIZE", actions)
        self.assertFalse({"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT",
                          "_NET_WM_ACTION_RESIZE"} & actions, actions)
        self.end(program, window)

    def test_a_second_launch_brings_the_running_window_forward(self):
        for minimised in (False, True):
            with self.subTest(minimised=minimised):
                first, window = self.start_window()
                self.other_window()
                if minimised:
                    self.screen.minimise(window)
                    wait_for(lambda: self.screen.iconic(window), what="the window to be minimised")

                second = self.start()
                box = self.screen.window(wait_for(lambda: self.desktop.windows("Error"), what="the box")[0])
                self.assertFalse(self.screen.iconic(window), "the running window is still minimised")
                self.assert_box_is_ours(box, transient_for=None)
                self.desktop.press(str(box.id), "Return")
                self.assertEqual(second.wait_exit(), 0)
                self.assertEqual(second.stderr.decode(), HEADER + "The program is already running.\n")
                # The box gone, the keyboard goes back to the window that had it last.
                wait_for(lambda: self.screen.active() == window.id, what="the running window to be active")
                self.end(first, window)

    def test_a_box_over_the_shown_window_belongs_to_it(self):
        program, window = self.start_window()
        self.swing(program)
        os.remove(os.path.join(self.workdir, "data", "bg.bmp"))
        self.desktop.press(str(window.id), "Return")
        box = self.screen.window(wait_for(lambda: self.desktop.windows("Error"), what="the box")[0])
        self.assert_box_is_ours(box, transient_for=window)
        self.desktop.press(str(box.id), "Return")
        self.assertEqual(program.wait_exit(), 0)

    def test_version_and_help(self):
        self.install()
        before = self.folder_state()
        for argument, starts in [("--version", f"zavirel {harness.ARGS.project_version}\n"),
                                 ("--help", "Usage: zavirel [--help | --version | --projector]\n")]:
            with self.subTest(argument=argument):
                # No display at all: it must not need one.
                env = self.desktop.env()
                del env["DISPLAY"]
                result = subprocess.run(["./zavirel", "ignored", argument], cwd=self.workdir, env=env,
                                        capture_output=True, text=True, timeout=30)
                self.assertEqual((result.returncode, result.stderr), (0, ""))
                self.assertTrue(result.stdout.startswith(starts), result.stdout)
                self.assertEqual(self.folder_state(), before)
        self.assertIn("Data.qlx", result.stdout)
        self.assertIn("man zavirel", result.stdout)

    def folder_state(self):
        return [(name, os.stat(os.path.join(self.workdir, name)).st_mtime_ns) for name in self.folder()]


if __name__ == "__main__":
    harness.main()
