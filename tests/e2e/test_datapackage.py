# SPDX-FileCopyrightText: 2026 The Zavirel developers
#
# SPDX-License-Identifier: MIT

"""The data package on a real display: the folder before and after a run."""

import os
import subprocess
import tempfile

import harness
from harness import AT_REST, CLOSING, HEADER, Atspi, text_of, wait_for


class DataPackageTest(harness.DesktopTest):
    def test_a_normal_run_leaves_only_the_archive(self):
        self.install()
        program = self.start()
        window = program.main_window()
        self.assertIn("data/Kadr40.bmp", self.folder())
        self.assertIn("Data.exe", self.folder())

        self.desktop.press(window, "Escape")
        self.assert_ended_cleanly(program)

    def test_escape_while_swinging(self):
        self.install()
        program = self.start()
        window = self.swing(program)
        self.desktop.press(window, "Escape")
        self.assert_ended_cleanly(program)

    def test_closing_the_window_while_swinging(self):
        self.install()
        program = self.start()
        window = self.swing(program)
        self.desktop.close_window(window)
        self.assert_ended_cleanly(program)

    def test_a_frame_removed_while_swinging(self):
        self.install()
        program = self.start()
        self.swing(program)
        os.remove(os.path.join(self.workdir, "data", "Kadr20.bmp"))  # the pendulum passes it twice a swing

        box = wait_for(lambda: self.desktop.windows("Error"), what="the error box")[0]
        self.desktop.press(box, "Return")
        self.assertEqual(program.wait_exit(), 0)
        self.assertEqual(program.stderr.decode(),
                         HEADER + "Graphic files of movement of a pendulum are not found." + CLOSING + "\n")
        self.assertEqual(self.folder(), AT_REST)

    def test_the_marker_keeps_the_directory(self):
        self.install()
        self.unpack_pictures()
        open(os.path.join(self.workdir, "data", "z.ico"), "wb").close()
        program = self.start()
        window = program.main_window()
        self.assertNotIn("Data.exe", self.folder())  # nothing unpacked, nothing renamed

        self.desktop.press(window, "Escape")
        self.assertEqual(program.wait_exit(), 0)
        self.assertEqual(self.folder(), ["Data.qlx", "data", "data/z.ico", "zavirel"])

    def test_too_little_disk_space(self):
        if os.geteuid() != 0:
            self.skipTest("mounting a small file system needs root")
        mount_point = tempfile.mkdtemp(prefix="zavirel-small-")
        self.addCleanup(os.rmdir, mount_point)
        # A folder of the user's own, as every working folder must be (tmpfs is sticky and open to all).
        subprocess.run(["mount", "-t", "tmpfs", "-o", "size=4m,mode=0700", "tmpfs", mount_point], check=True)
        self.addCleanup(subprocess.run, ["umount", mount_point], check=True)
        self.workdir = mount_point
        self.install(program=False)  # the program itself may lie anywhere
        stats = os.statvfs(mount_point)
        shortfall = harness.ARGS.budget - stats.f_bavail * stats.f_frsize

        program = self.start([os.path.abspath(harness.ARGS.program)])
        box = wait_for(lambda: self.desktop.windows("Error"), what="the error box")[0]
        self.desktop.press(box, "Return")
        self.assertEqual(program.wait_exit(), 0)
        self.assertEqual(program.stderr.decode(),
                         HEADER + "It is not enough space for unpacking of data"
                         f"(It is necessary {shortfall} more byte)." + CLOSING + "\n")
        self.assertEqual(self.folder(), ["Data.qlx"])  # a report at start-up changes nothing

    def test_a_full_disk_is_said_in_the_details(self):
        """The archive's own word for a full disk reaches the box's details, as well as stderr,
        where it comes as the archive wrote it: here a file system with room enough, by its
        free bytes, but for too few files."""
        if os.geteuid() != 0:
            self.skipTest("mounting a small file system needs root")
        mount_point = tempfile.mkdtemp(prefix="zavirel-full-")
        self.addCleanup(os.rmdir, mount_point)
        size = harness.ARGS.budget + 8 * 1024 * 1024
        subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={size},nr_inodes=12,mode=0700", "tmpfs",
                        mount_point], check=True)
        self.addCleanup(subprocess.run, ["umount", mount_point], check=True)
        self.workdir = mount_point
        self.install(program=False)

        program = self.start([os.path.abspath(harness.ARGS.program)])
        box = wait_for(lambda: self.desktop.windows("Error"), what="the error box")[0]
        Atspi.Action.do_action(program.named("Show Details...", role=Atspi.Role.PUSH_BUTTON), 0)
        details = program.find(lambda a: a.get_role() == Atspi.Role.TEXT
                               and "No space left on device" in text_of(a))
        shown = text_of(details).strip().splitlines()
        self.desktop.press(box, "Return")
        self.assertEqual(program.wait_exit(), 0)
        stderr = program.stderr.decode()
        # The archive's own line, as it wrote it, then the report.
        said = [line for line in stderr.splitlines() if "No space left on device" in line]
        self.assertEqual(len(said), 1, stderr)
        self.assertRegex(said[0], r"^Data\.exe: cannot create \S+: No space left on device$")
        self.assertEqual(stderr, said[0] + "\n" + HEADER + "Files of graphic images are not found." + CLOSING + "\n")
        self.assertEqual(shown, said)

    def test_a_report_shows_its_reason_in_the_details(self):
        """The reason a report has is in the box's details, where the user looks, as well as on
        stderr, in the user's language: here a lock folder others may write, refused."""
        runtime = tempfile.mkdtemp(prefix="zavirel-runtime-")
        self.addCleanup(subprocess.run, ["rm", "-rf", runtime], check=False)
        shared = os.path.join(runtime, "zavirel")
        os.mkdir(shared)
        os.chmod(shared, 0o777)
        for locale, title, details, header, reason, message, closing in [
            ("C", "Error", "Show Details...", HEADER,
             f"{shared} is not a folder of the user's alone; refusing it for the lock",
             "The working folder cannot be locked.", CLOSING),
            ("de_DE.UTF-8", "Fehler", "Details einblenden...",
             "\u201eHeute ist ein guter Tag zum Sterben.\u201c (\u0441)\n\r",
             f"{shared} ist kein Ordner, der allein dem Benutzer geh\u00f6rt; f\u00fcr die Sperre abgelehnt",
             "Der Arbeitsordner kann nicht gesperrt werden.", " Das Programm wird beendet."),
        ]:
            with self.subTest(locale=locale):
                self.install()
                program = self.start(env={"XDG_RUNTIME_DIR": runtime, "LANG": locale, "LC_ALL": "",
                                          "LC_MESSAGES": "", "LANGUAGE": ""})

                box = wait_for(lambda: self.desktop.windows(title), what="the error box")[0]
                Atspi.Action.do_action(program.named(details, role=Atspi.Role.PUSH_BUTTON), 0)
                shown = program.find(lambda a: a.get_role() == Atspi.Role.TEXT and reason in text_of(a))
                self.assertEqual(text_of(shown).strip(), reason)
                self.desktop.press(box, "Return")
                self.assertEqual(program.wait_exit(), 0)
                self.assertEqual(program.stderr.decode(), f"zavirel: {reason}\n" + header + message + closing + "\n")
                self.assertEqual(self.folder(), AT_REST)

if __name__ == "__main__":
    harness.main()
