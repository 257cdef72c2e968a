# SPDX-FileCopyrightText: 2026 The Zavirel developers
#
# SPDX-License-Identifier: MIT

"""Start-up on a real display when something else moves at the same time: the display going away
or a signal at any moment of it, a second copy in another folder at the same instant, another
user swapping the archive, and systems that run no program from memory.

The rounds of the races run ZAVIREL_ROUNDS times (50 by default); a run of 200 is the measure. The
display going away during start-up, with a session bus and without, runs ZAVIREL_DISPLAY_LOSS_ROUNDS
times each (as many by default); a run of 1,000 is its measure.
"""

import collections
import os
import random
import resource
import shutil
import signal
import socket
import stat
import subprocess
import tempfile
import threading
import time

import harness
from harness import AT_REST, CLOSING, HEADER, wait_for

ROUNDS = int(os.environ.get("ZAVIREL_ROUNDS", "50"))
DISPLAY_LOSS_ROUNDS = int(os.environ.get("ZAVIREL_DISPLAY_LOSS_ROUNDS", str(ROUNDS)))
# A plain X login or `ssh -X`: no session bus is known.
NO_SESSION_BUS = ["env", "-u", "DBUS_SESSION_BUS_ADDRESS"]
ALREADY_RUNNING = HEADER + "The program is already running.\n"
PICTURES_MISSING = HEADER + "Files of graphic images are not found." + CLOSING + "\n"

# Two user ids no account uses: the user who runs the program and another one.
USER, OTHER_USER = 64301, 64302


def processes_in(folder):
    """The processes whose working directory is the folder."""
    found = []
    for pid in os.listdir("/proc"):
        if pid.isdigit():
            try:
                if os.readlink(f"/proc/{pid}/cwd") == folder:
                    found.append(int(pid))
            except OSError:
                pass
    return found


def as_user(uid, command):
    return ["setpriv", f"--reuid={uid}", f"--regid={uid}", "--clear-groups", *command]


class GoingDisplay:
    """A display (over TCP, on 127.0.0.1) in front of the real one that lets the first connection
    through, the one the program looks with before Qt connects, and then goes: the next one, Qt's,
    is closed as it comes, or (`let_through` bytes) once the server has said that much to it, and
    every later one as it comes."""

    def __init__(self, display, let_through=0):
        self.target = "/tmp/.X11-unix/X" + display.lstrip(":")
        self.let_through = let_through
        self.listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        for number in range(150, 250):
            try:
                self.listener.bind(("127.0.0.1", 6000 + number))
                break
            except OSError:
                continue
        else:
            raise RuntimeError("no free TCP display")
        self.display = f"127.0.0.1:{number}"
        self.listener.listen(8)
        self.connections = 0
        threading.Thread(target=self._serve, daemon=True).start()

    def close(self):
        self.listener.close()

    def _serve(self):
        while True:
            try:
                client, _ = self.listener.accept()
            except OSError:
                return
            self.connections += 1
            if self.connections > 2 or (self.connections == 2 and not self.let_through):
                client.close()
                continue
            server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            server.connect(self.target)
            limit = None if self.connections == 1 else self.let_through
            threading.Thread(target=self._pipe, args=(client, server, None), daemon=True).start()
            threading.Thread(target=self._pipe, args=(server, client, limit), daemon=True).start()

    @staticmethod
    def _pipe(source, sink, limit):
        passed = 0
        try:
            while limit is None or passed < limit:
                data = source.recv(4096 if limit is None else min(4096, limit - passed))
                if not data:
                    break
                sink.sendall(data)
                passed += len(data)
        except OSError:
            pass
        for end in (source, sink):
            try:
                end.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass
            end.close()


class StartUpTest(harness.DesktopTest):
    def setUp(self):
        super().setUp()
        # A crash of a library as the display goes must leave no core file in the folder.
        resource.setrlimit(resource.RLIMIT_CORE, (0, 0))
        seed = int(os.environ.get("ZAVIREL_SEED", "20261215"))  # the same moments in every run unless asked
        print(f"\n{self.id()}: seed {seed}")
        self.random = random.Random(seed)

    def reset_folder(self):
        """The folder as installed: the program and its archive alone."""
        for name in os.listdir(self.workdir):
            path = os.path.join(self.workdir, name)
            if os.path.isdir(path) and not os.path.islink(path):
                shutil.rmtree(path)
            else:
                os.remove(path)
        self.install()

    def restart_display_if_gone(self):
        if self.desktop.server.poll() is not None:
            self.desktop.close()
            self.desktop = self.make_desktop()

    def assert_display_loss(self, program, said_before=""):
        """Status 1 and one line that says the display is gone, after what was said before."""
        self.assertEqual(program.wait_exit(30), 1, program.stderr.decode())
        said = program.stderr.decode()
        self.assertTrue(said.startswith(said_before), said)
        line = said[len(said_before):]
        self.assertEqual(len(line.splitlines()), 1, said)
        self.assertRegex(line, r"^zavirel: (the X11 display went away|cannot open the X11 display .*)\n$")
        return line.split(";")[0].strip()

    def is_prepared(self):
        """What a run cut short leaves, which the next start takes up: Data.exe and what was unpacked."""
        names = self.folder()
        return "Data.exe" in names and "Data.qlx" not in names and all(
            name in ("Data.exe", "zavirel", "data") or name.startswith("data/") for name in names)

    def test_ending_at_any_moment_of_start_up(self):
        """However start-up is cut short, the folder is left at rest (or, the display gone, prepared
        for the next start) and no process in it; the display gone, the program says so in one
        line and ends with status 1."""
        def display_goes(program):
            self.desktop.server.kill()

        def sigterm(program):
            program.process.send_signal(signal.SIGTERM)
        endings = [
            ("the display goes", DISPLAY_LOSS_ROUNDS, [], display_goes),
            ("the display goes, no session bus", DISPLAY_LOSS_ROUNDS, NO_SESSION_BUS, display_goes),
            ("SIGTERM", ROUNDS // 2, [], sigterm),
            ("SIGTERM, no session bus", ROUNDS // 4, NO_SESSION_BUS, sigterm),
        ]
        for name, rounds, before, end in endings:
            left_prepared = 0
            said = collections.Counter()
            for _ in range(rounds):
                self.restart_display_if_gone()
                self.reset_folder()
                program = self.start(before + ["./zavirel"])
                time.sleep(self.random.uniform(0, 0.4))
                end(program)
                if end is display_goes:
                    said[self.assert_display_loss(program)] += 1
                else:
                    program.wait_exit(30)
                if self.folder() != AT_REST:
                    left_prepared += 1
                    print(f"{name}: left {self.folder()}")
                    self.assertTrue(end is display_goes and self.is_prepared(), self.folder())
                self.assertEqual(processes_in(self.workdir), [])
                program.kill()
                self.programs.remove(program)
            print(f"{name} during start-up: {rounds} rounds, the folder left prepared {left_prepared} times"
                  + "".join(f", \"{line}\" {count} times" for line, count in sorted(said.items())))
            if end is sigterm:
                self.assertEqual(left_prepared, 0, name)

    def test_display_gone_once_up_or_while_reporting(self):
        """The display goes while the window is up, or while a report's box is: status 1 and one
        line more; once up, the folder cleaned; a start-up report leaves it as the report did."""
        for name, archive, wait, said_before, after in [
            ("the window up", True, lambda program: program.main_window(), "", AT_REST),
            ("a start-up report up", False, lambda program: wait_for(
                lambda: self.desktop.windows("Error"), what="the error box"),
             HEADER + "System files are not found." + CLOSING + "\n", ["zavirel"]),
        ]:
            with self.subTest(name):
                self.restart_display_if_gone()
                self.reset_folder()
                if not archive:
                    os.remove(os.path.join(self.workdir, "Data.qlx"))
                program = self.start()
                wait(program)
                self.desktop.server.kill()
                self.assert_display_loss(program, said_before)
                self.assertEqual(self.folder(), after)
                program.kill()
                self.programs.remove(program)

    def test_display_gone_before_any_window(self):
        """The display there when the program looks, gone as Qt connects (at once, or amid the server's
        greeting): status 1 and the one line, whatever part of Qt notices first; nothing unpacked."""
        for name, let_through in [("at once", 0), ("amid the server's greeting", 64)]:
            with self.subTest(name):
                self.reset_folder()
                going = GoingDisplay(self.desktop.display, let_through)
                self.addCleanup(going.close)
                program = self.start(env={"DISPLAY": going.display})
                self.assert_display_loss(program)
                self.assertGreater(going.connections, 1)
                self.assertEqual(self.folder(), AT_REST)
                program.kill()
                self.programs.remove(program)

    def test_too_few_descriptors(self):
        """A low limit on open files is raised as far as the system lets it; where that is still too
        few, one line and status 1 before the folder is touched, never a hang."""
        for soft, hard, starts in [(10, 10, False), (11, 11, False), (12, 12, False), (13, 13, False),
                                   (14, 14, False), (31, 31, False), (10, 4096, True), (32, 32, True)]:
            with self.subTest(soft=soft, hard=hard):
                self.reset_folder()
                program = self.start(["prlimit", f"--nofile={soft}:{hard}", "./zavirel"])
                if starts:
                    window = program.main_window()
                    self.desktop.press(window, "Escape")
                    self.assert_ended_cleanly(program)
                else:
                    self.assertEqual(program.wait_exit(30), 1)
                    self.assertEqual(program.stderr.decode(),
                                     f"zavirel: at most {soft} files may be open at once (ulimit -n); "
                                     "Zavirel needs 32\n")
                    self.assertEqual(self.folder(), AT_REST)
                program.kill()
                self.programs.remove(program)

    def test_two_folders_started_together(self):
        """One copy per display, even when two copies in two folders start at the same instant."""
        folders = [self.workdir, tempfile.mkdtemp(prefix="zavirel-e2e-")]
        self.addCleanup(shutil.rmtree, folders[1], True)
        both_ran = 0
        for _ in range(ROUNDS):
            for folder in folders:
                shutil.copy2(harness.ARGS.program, os.path.join(folder, "zavirel"))
                shutil.copy2(harness.ARGS.archive, os.path.join(folder, "Data.qlx"))
            programs = [harness.Program(self.desktop, folder, ["./zavirel"]) for folder in folders]
            self.programs += programs

            def settled():
                shown = len(self.desktop.windows("Zavirel"))
                if shown == 2:
                    return "both"
                return "one" if shown == 1 and self.desktop.windows("Error") else None
            if wait_for(settled, what="one copy to run and the other to refuse") == "both":
                both_ran += 1
            # The running copy cleans up; the refused one ends as its report would.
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
        print(f"\ntwo folders started together: {ROUNDS} rounds, both ran {both_ran} times")
        self.assertEqual(both_ran, 0)

    def start_as_user(self):
        """The program started by the user, with a home of theirs and no session bus of ours."""
        home = tempfile.mkdtemp(prefix="zavirel-home-")
        self.addCleanup(shutil.rmtree, home, True)
        os.chown(home, USER, USER)
        program = harness.Program(self.desktop, self.workdir, as_user(USER, [
            "env", "-u", "DBUS_SESSION_BUS_ADDRESS", "-u", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON",
            f"HOME={home}", f"XDG_RUNTIME_DIR={home}", "./zavirel"]))
        self.programs.append(program)
        return program

    def test_an_archive_swapped_after_the_check_never_runs(self):
        """Another user renames a file of theirs over Data.exe the moment the program has renamed
        the archive: what runs is still the archive that was checked."""
        if os.geteuid() != 0:
            self.skipTest("running as two users needs root")
        os.chmod(self.workdir, 0o777)
        evil = os.path.join(self.workdir, ".evil")
        with open(evil, "w") as f:
            f.write("#!/bin/sh\ntouch pwned\n")
        os.chmod(evil, 0o755)
        os.chown(evil, OTHER_USER, OTHER_USER)
        swapper = subprocess.Popen(as_user(OTHER_USER, [
            "/usr/bin/python3", "-c",
            "import os\n"
            "while True:\n"
            "    try:\n"
            f"        if os.lstat('Data.exe').st_uid == {USER}:\n"
            "            os.link('.evil', '.swap'); os.rename('.swap', 'Data.exe')\n"
            "    except OSError:\n"
            "        pass\n"]), cwd=self.workdir)
        self.addCleanup(swapper.wait)
        self.addCleanup(swapper.kill)
        rounds = max(1, ROUNDS // 2)
        for _ in range(rounds):
            for name in ("Data.exe", "Data.qlx", "data"):
                path = os.path.join(self.workdir, name)
                if os.path.isdir(path) and not os.path.islink(path):
                    shutil.rmtree(path)
                elif os.path.lexists(path):
                    os.remove(path)
            self.install()
            os.chown(os.path.join(self.workdir, "Data.qlx"), USER, USER)
            program = self.start_as_user()
            wait_for(lambda: self.desktop.windows("Zavirel") or self.desktop.windows("Error"),
                     what="the window or a report")
            program.process.send_signal(signal.SIGTERM)
            program.wait_exit()
            self.assertFalse(os.path.exists(os.path.join(self.workdir, "pwned")), "the swapped-in file ran")
        print(f"\nan archive swapped after the check: {rounds} rounds, never ran")

    def test_a_folder_it_cannot_write_names_the_cause(self):
        if os.geteuid() != 0:
            self.skipTest("running as another user needs root")
        os.chmod(self.workdir, 0o755)  # the user may read, not write
        self.install()
        program = self.start_as_user()
        box = wait_for(lambda: self.desktop.windows("Error"), what="the error box")[0]
        self.desktop.press(box, "Return")
        self.assertEqual(program.wait_exit(), 0)
        said = program.stderr.decode()
        self.assertTrue(said.endswith("zavirel: cannot rename Data.qlx to Data.exe: Permission denied\n"
                                      "Data.exe: cannot create data: Permission denied\n" + PICTURES_MISSING), said)
        self.assertEqual(self.folder(), AT_REST)

    def test_a_system_that_runs_no_program_from_memory(self):
        """vm.memfd_noexec = 2, in a process namespace of the test's own: a private copy of the
        checked archive runs, whatever the file's mode, and is gone once it has started."""
        if os.geteuid() != 0:
            self.skipTest("a process namespace of our own needs root")
        refusing = ["unshare", "--pid", "--fork", "--mount-proc", "sh", "-c", "echo 2 > /proc/sys/vm/memfd_noexec"]
        if subprocess.run(refusing, stderr=subprocess.DEVNULL).returncode != 0:
            self.skipTest("no process namespace of our own here, or a kernel without vm.memfd_noexec")
        for mode in (0o755, 0o644):
            with self.subTest(mode=oct(mode)):
                for name in ("Data.exe", "Data.qlx"):
                    if os.path.exists(os.path.join(self.workdir, name)):
                        os.remove(os.path.join(self.workdir, name))
                self.install()
                os.chmod(os.path.join(self.workdir, "Data.qlx"), mode)
                program = self.start(refusing[:-1] + [refusing[-1] + " && exec ./zavirel"])
                window = program.main_window()
                self.assertIn("data/Kadr40.bmp", self.folder())
                self.assertEqual([name for name in os.listdir(self.desktop.runtime_dir)
                                  if name.startswith("zavirel-unpacker-")], [])
                self.desktop.press(window, "Escape")
                self.assert_ended_cleanly(program)
                # The archive is at rest again, its mode as it was.
                self.assertEqual(self.folder(), AT_REST)
                self.assertEqual(stat.S_IMODE(os.stat(os.path.join(self.workdir, "Data.qlx")).st_mode), mode)

if __name__ == "__main__":
    harness.main()
