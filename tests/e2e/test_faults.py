# SPDX-FileCopyrightText: 2026 The Zavirel developers
#
# SPDX-License-Identifier: MIT

"""The data folder on a real desktop when things go wrong: a full disk, signals, a lost display,
a symbolic link, an archive without its execute bit, two copies started together, the splash."""

import os
import shutil
import signal
import stat
import struct
import subprocess
import tempfile
import time

import harness
from harness import AT_REST, CLOSING, HEADER, wait_for


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def children_of(pid):
    """The processes the process started, by the kernel's own list."""
    try:
        with open(f"/proc/{pid}/task/{pid}/children") as f:
            return [int(child) for child in f.read().split()]
    except OSError:
        return []


def executable_of(pid):
    try:
        return os.readlink(f"/proc/{pid}/exe")
    except OSError:
        return ""


def decode_rle8(bmp):
    """Our own pictures are 8-bit run-length encoded bitmaps: rows of (r, g, b), top row first."""
    offset, = struct.unpack_from("<I", bmp, 10)
    header, width, height = struct.unpack_from("<Iii", bmp, 14)
    colours, = struct.unpack_from("<I", bmp, 46)
    palette = [bmp[14 + header + 4 * i:14 + header + 4 * i + 3][::-1] for i in range(colours or 256)]
    rows, row, p = [], [], offset
    while p + 2 <= len(bmp):
        count, value = bmp[p], bmp[p + 1]
        p += 2
        if count:
            row += [palette[value]] * count
        elif value == 0:
            rows.append(row[:width])
            row = []
        elif value == 1:
            break
        elif value == 2:
            raise ValueError("delta is not used by our pictures")
        else:
            row += [palette[i] for i in bmp[p:p + value]]
            p += (value + 1) & ~1
    if row:
        rows.append(row[:width])
    rows += [[palette[0]] * width] * (height - len(rows))
    return width, height, [tuple(pixel) for r in reversed(rows) for pixel in r]


ANOTHER_USER = 65534  # nobody, with the group nogroup


class FaultTest(harness.DesktopTest):
    def dismiss_error(self):
        box = wait_for(lambda: self.desktop.windows("Error"), what="the error box")[0]
        self.desktop.press(box, "Return")

    def test_termination_signals_run_exit(self):
        for number in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
            for swinging in (True, False):
                with self.subTest(signal=number.name, swinging=swinging):
                    self.install()
                    program = self.start()
                    if swinging:
                        self.swing(program)
                    else:
                        program.main_window()
                    program.process.send_signal(number)
                    self.assert_ended_cleanly(program)

    def test_ending_while_the_unpacker_is_stopped(self):
        """The unpacker stopped (SIGSTOP) as it starts, or halfway through a picture, holds up the
        start-up: SIGTERM to the program ends the unpacker, which puts away what it was writing,
        and Exit's clean-up leaves the folder at rest, with no unpacker left behind."""
        halfway = 0
        for round_ in range(8):
            with self.subTest(round=round_):
                self.install()
                program = self.start()
                unpacker, deadline = None, time.monotonic() + 20
                while unpacker is None and time.monotonic() < deadline:
                    found = [child for child in children_of(program.process.pid)
                             if "Data.exe" in executable_of(child)]
                    if found:
                        unpacker = found[0]
                        os.kill(unpacker, signal.SIGSTOP)
                    else:
                        time.sleep(0.0002)
                self.assertIsNotNone(unpacker, "the unpacker was never seen")
                data = os.path.join(self.workdir, "data")
                # Odd rounds let it run on in short steps until it is caught writing a picture.
                for _ in range(2000 if round_ % 2 else 0):
                    if os.path.isdir(data) and any(n.endswith(".unpacking") for n in os.listdir(data)):
                        halfway += 1
                        break
                    if os.path.exists(os.path.join(data, "ugol.ico")):
                        break
                    os.kill(unpacker, signal.SIGCONT)
                    time.sleep(0.0003)
                    os.kill(unpacker, signal.SIGSTOP)
                program.process.send_signal(signal.SIGTERM)
                self.assertEqual(program.wait_exit(), 0)
                self.assertEqual(self.folder(), AT_REST)
                with self.assertRaises(ProcessLookupError):
                    os.kill(unpacker, 0)
        print(f"\nunpacker stopped: 8 rounds, {halfway} of them halfway through a picture")

    def test_losing_the_display_while_swinging_runs_exit(self):
        self.install()
        program = self.start()
        self.swing(program)
        self.desktop.server.kill()
        self.desktop.server.wait(10)
        self.assertEqual(program.wait_exit(), 1)
        self.assertEqual(program.stderr, b"zavirel: the X11 display went away\n")
        self.assertEqual(self.folder(), AT_REST)

    def test_data_as_a_symbolic_link_is_never_cleaned_through(self):
        self.install()
        elsewhere = tempfile.mkdtemp(prefix="zavirel-elsewhere-")
        self.addCleanup(subprocess.run, ["rm", "-rf", elsewhere])
        for name in os.listdir(harness.ARGS.pictures):
            shutil.copy(os.path.join(harness.ARGS.pictures, name), elsewhere)
        open(os.path.join(elsewhere, "z.ico"), "wb").close()
        before = sorted(os.listdir(elsewhere))
        os.symlink(elsewhere, os.path.join(self.workdir, "data"))

        program = self.start()
        window = program.main_window()
        self.desktop.press(window, "Escape")
        self.assertEqual(program.wait_exit(), 0)
        self.assertEqual(sorted(os.listdir(elsewhere)), before)
        self.assertTrue(os.path.islink(os.path.join(self.workdir, "data")))

    def test_an_archive_without_its_execute_bit_starts_and_keeps_its_mode(self):
        self.install()
        archive = os.path.join(self.workdir, "Data.qlx")
        os.chmod(archive, 0o644)
        program = self.start()
        window = program.main_window()
        self.assertIn("data/Kadr40.bmp", self.folder())
        self.desktop.press(window, "Escape")
        self.assertEqual(program.wait_exit(), 0)
        self.assertEqual(self.folder(), AT_REST)
        self.assertEqual(stat.S_IMODE(os.stat(archive).st_mode), 0o644)

    def test_unpacking_that_runs_out_of_space(self):
        if os.geteuid() != 0:
            self.skipTest("mounting a small file system needs root")
        self.install()
        data = os.path.join(self.workdir, "data")
        os.mkdir(data)
        # The working folder has room to spare; "data" itself is full long before the end.
        subprocess.run(["mount", "-t", "tmpfs", "-o", "size=600k,mode=0755", "tmpfs", data], check=True)
        self.addCleanup(subprocess.run, ["umount", data], check=True)

        program = self.start()
        self.dismiss_error()
        self.assertEqual(program.wait_exit(), 0)
        stderr = program.stderr.decode()
        self.assertTrue(stderr.endswith(HEADER + "Files of graphic images are not found." + CLOSING + "\n"), stderr)
        reason = stderr[:-len(HEADER + "Files of graphic images are not found." + CLOSING + "\n")]
        self.assertIn("No space left on device", reason)
        self.assertEqual(len(reason.splitlines()), 1, reason)
        # Whatever is there under a final name is the whole picture; the completion mark never came.
        self.assertNotIn("ugol.ico", os.listdir(data))
        for name in os.listdir(data):
            if not name.startswith("."):
                self.assertEqual(read_bytes(os.path.join(data, name)),
                                 read_bytes(os.path.join(harness.ARGS.pictures, name)), name)

    def refused_with(self, program, message, reason):
        """The start ends with the box of the message, the reason on stderr just before it."""
        self.dismiss_error()
        self.assertEqual(program.wait_exit(), 0)
        stderr = program.stderr.decode()
        self.assertTrue(stderr.endswith(HEADER + message + CLOSING + "\n"), stderr)
        self.assertIn(reason, stderr)
        self.assertEqual(self.desktop.windows("Zavirel"), [])  # no window ever came up

    def another_users(self, path):
        """What another user put there: theirs, all of it."""
        for root, dirs, files in os.walk(path):
            for name in dirs + files:
                os.lchown(os.path.join(root, name), ANOTHER_USER, ANOTHER_USER)
        os.lchown(path, ANOTHER_USER, ANOTHER_USER)

    def test_another_users_files_in_a_folder_anyone_may_write_to(self):
        """Planted in a sticky folder, like /tmp: never shown, run or deleted, and the start says why."""
        if os.geteuid() != 0:
            self.skipTest("files of another user need root")
        for planted in ("data with the marker", "a junk Data.exe"):
            with self.subTest(planted):
                for name in os.listdir(self.workdir):
                    path = os.path.join(self.workdir, name)
                    if os.path.isdir(path):
                        shutil.rmtree(path)
                    else:
                        os.remove(path)
                self.install()
                os.chmod(self.workdir, 0o1777)
                if planted == "a junk Data.exe":
                    with open(os.path.join(self.workdir, "Data.exe"), "wb") as f:
                        f.write(b"#!/bin/sh\ntouch ran\n")
                    os.chmod(os.path.join(self.workdir, "Data.exe"), 0o755)
                    self.another_users(os.path.join(self.workdir, "Data.exe"))
                else:
                    self.unpack_pictures()
                    open(os.path.join(self.workdir, "data", "z.ico"), "wb").close()
                    self.another_users(os.path.join(self.workdir, "data"))
                before = self.folder()

                program = self.start()
                self.refused_with(program, "System files are not found.",
                                  f"zavirel: the working folder {self.workdir} may be written to by other users")
                self.assertEqual(self.folder(), before)

    def test_two_users_in_a_folder_a_group_may_write_to(self):
        """Each user's copy would rename and delete what the other's uses: neither goes on, and both say why."""
        if os.geteuid() != 0:
            self.skipTest("a second user needs root")
        self.install()
        os.chown(self.workdir, 0, ANOTHER_USER)
        os.chmod(self.workdir, 0o770)
        for name in os.listdir(self.workdir):
            os.chmod(os.path.join(self.workdir, name), 0o755)
        # The other user's own session: a runtime folder and a home of theirs, and a display of its own.
        theirs = tempfile.mkdtemp(prefix="zavirel-another-user-")
        self.addCleanup(shutil.rmtree, theirs, True)
        os.chmod(theirs, 0o700)
        os.lchown(theirs, ANOTHER_USER, ANOTHER_USER)
        second_desktop = harness.Desktop()
        self.addCleanup(second_desktop.close)
        reason = f"zavirel: the working folder {self.workdir} may be written to by other users"

        first = self.start()
        second = harness.Program(second_desktop, self.workdir,
                                 ["setpriv", f"--reuid={ANOTHER_USER}", f"--regid={ANOTHER_USER}", "--clear-groups",
                                  "./zavirel"], {"HOME": theirs, "XDG_RUNTIME_DIR": theirs})
        self.programs.append(second)
        self.refused_with(first, "System files are not found.", reason)
        box = wait_for(lambda: second_desktop.windows("Error"), what="the other user's error box")[0]
        second_desktop.press(box, "Return")
        self.assertEqual(second.wait_exit(), 0)
        self.assertIn(reason, second.stderr.decode())
        self.assertEqual(self.folder(), AT_REST)

    def test_two_copies_started_together(self):
        tries, both_ran = 20, 0
        self.install()
        frames = ["data/Kadr%d.bmp" % n for n in range(41)]
        for _ in range(tries):
            first, second = self.start(), self.start()

            def settled():
                if self.desktop.windows("Error"):
                    return "refused"
                return "both" if len(self.desktop.windows("Zavirel")) == 2 else None
            outcome = wait_for(settled, what="one copy to refuse")
            if outcome == "both":
                both_ran += 1
                for program in (first, second):
                    program.kill()
                continue
            self.dismiss_error()
            refused = wait_for(lambda: [p for p in (first, second) if p.process.poll() is not None],
                               what="the refused copy to end")[0]
            running = second if refused is first else first
            self.assertEqual(refused.wait_exit(), 0)
            self.assertEqual(refused.stderr.decode(), HEADER + "The program is already running.\n")
            self.assertTrue(set(frames) <= set(self.folder()), "a frame went missing under the running copy")
            window = self.swing(running)
            self.desktop.press(window, "Escape")
            self.assertEqual(running.wait_exit(), 0)
            self.assertEqual(self.folder(), AT_REST)
        print(f"\ntwo copies started together: {tries} tries, both ran {both_ran} times")
        self.assertEqual(both_ran, 0)

    def test_the_splash_shows_its_picture_the_moment_it_maps(self):
        """Caught mapped, with the program frozen at once so it can paint nothing more. The form
        is built while the archive unpacks, which is mostly done by then: the unpacker is held
        as it starts, with the splash's pictures left from an earlier run, so that the wait
        with the splash comes."""
        from Xlib import X, display, error
        width, height, expected = decode_rle8(read_bytes(os.path.join(harness.ARGS.pictures, "1.bmp")))
        connection = display.Display(self.desktop.display)
        root = connection.screen().root
        root.change_attributes(event_mask=X.SubstructureNotifyMask)
        connection.sync()
        caught = 0
        for _ in range(10):
            self.install()
            os.makedirs(os.path.join(self.workdir, "data"), exist_ok=True)
            for name in ("1.bmp", "bg.bmp"):
                shutil.copy(os.path.join(harness.ARGS.pictures, name), os.path.join(self.workdir, "data", name))
            program = self.start()
            # The unpacker lives for a few tens of milliseconds: look for it closely.
            unpacker, deadline = None, time.monotonic() + 20
            mark = os.path.join(self.workdir, "data", "ugol.ico")
            while unpacker is None and not os.path.exists(mark) and time.monotonic() < deadline:
                # Held once it runs the archive: before its exec, the program waits for it.
                found = [child for child in children_of(program.process.pid) if "Data.exe" in executable_of(child)]
                if found:
                    unpacker = found[0]
                    os.kill(unpacker, signal.SIGSTOP)
                else:
                    time.sleep(0.0002)
            pixels = None
            while unpacker is not None and pixels is None and time.monotonic() < deadline:
                if not connection.pending_events():
                    time.sleep(0.0002)
                    continue
                event = connection.next_event()
                if event.type != X.MapNotify:
                    continue
                try:
                    geometry = event.window.get_geometry()
                except error.XError:
                    continue
                if (geometry.width, geometry.height) != (width, height):
                    break  # the main window: the splash has come and gone unseen
                os.kill(program.process.pid, signal.SIGSTOP)
                try:
                    image = event.window.get_image(0, 0, width, height, X.ZPixmap, 0xffffffff)
                    pixels = [(image.data[i + 2], image.data[i + 1], image.data[i])
                              for i in range(0, len(image.data), 4)]
                except error.XError:
                    break  # unmapped before we got there: try again
                finally:
                    os.kill(program.process.pid, signal.SIGCONT)
            if unpacker is not None:
                os.kill(unpacker, signal.SIGCONT)
            window = program.main_window()
            self.desktop.press(window, "Escape")
            self.assertEqual(program.wait_exit(), 0)
            while connection.pending_events():
                connection.next_event()
            if pixels is not None:
                caught += 1
                self.assertEqual(len(pixels), len(expected))
                wrong = sum(1 for a, b in zip(pixels, expected) if a != b)
                self.assertEqual(wrong, 0, f"{wrong} of {len(expected)} pixels are not the picture's")
            if caught >= 3:
                break
        connection.close()
        self.assertGreater(caught, 0, "the splash was never seen mapped")


if __name__ == "__main__":
    harness.main()
