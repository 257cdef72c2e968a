# SPDX-FileCopyrightText: 2026 The Zavirel developers
#
# SPDX-License-Identifier: MIT

"""The installed launcher and the states a per-user folder can be in.

The real program is replaced by a stand-in that reports where it was started,
with what, and whether the folder's lock was free for it; the launcher and the
archive are the installed ones.
"""

import fcntl
import os
import shutil
import stat
import subprocess
import tempfile
import unittest

import installed
from installed import listing, read_bytes

# The lock a running copy holds lies in $ZAVIREL_TEST_LOCKS, the folder the
# test expects it in; the launcher makes it there.
STAND_IN = """#!/bin/sh
lock="$ZAVIREL_TEST_LOCKS/folder-$(stat -c '%d-%i' .)"
if [ ! -f "$lock" ]; then lock=missing; elif flock -n "$lock" true; then lock=free; else lock=locked; fi
printf '%s\\n%s\\n%s\\n' "$(pwd)" "$#" "$lock" > "$ZAVIREL_TEST_REPORT"
"""

OLDER = b"an older version's archive"
PIPE = object()  # a named pipe, which a plain read would wait on for good
LINK = object()  # a symbolic link to a copy of the installed archive


class LauncherTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.installed = installed.InstalledRoot()
        cls.launcher = cls.installed.command()[0]
        program_dir = cls.installed.path("usr", "libexec", "zavirel")
        cls.archive = read_bytes(os.path.join(program_dir, "Data.qlx"))
        with open(os.path.join(program_dir, "zavirel"), "w") as stand_in:
            stand_in.write(STAND_IN)

    @classmethod
    def tearDownClass(cls):
        cls.installed.remove()

    def setUp(self):
        self.home = tempfile.mkdtemp(prefix="zavirel-home-")
        self.addCleanup(shutil.rmtree, self.home, True)
        self.report = os.path.join(self.home, "report")
        self.data_home = os.path.join(self.home, "data-home")
        self.folder = os.path.join(self.data_home, "zavirel")
        self.runtime = os.path.join(self.home, "runtime")  # a session's, the user's alone
        os.mkdir(self.runtime, 0o700)
        self.locks = os.path.join(self.runtime, "zavirel")

    def launch(self, *args, data_home=None, launcher=None, home=None, runtime=None):
        env = {"PATH": os.environ["PATH"], "HOME": self.home if home is None else home,
               "ZAVIREL_TEST_REPORT": self.report, "ZAVIREL_TEST_LOCKS": self.locks,
               "XDG_DATA_HOME": self.data_home if data_home is None else data_home,
               "XDG_RUNTIME_DIR": self.runtime if runtime is None else runtime}
        for name in ("HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"):
            if env[name] is False:
                del env[name]
        return subprocess.run([launcher or self.launcher, *args], cwd="/", env=env, capture_output=True,
                              text=True, timeout=60)

    def started(self):
        """Where the program was started, with how many arguments, and the lock's state then."""
        with open(self.report) as report:
            folder, count, lock = report.read().splitlines()
        return folder, int(count), lock

    def put(self, name, data):
        path = os.path.join(self.folder, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        if data is PIPE:
            os.mkfifo(path)
        elif data is LINK:
            shutil.copy(self.installed.path("usr", "libexec", "zavirel", "Data.qlx"), path + ".target")
            os.symlink(os.path.basename(path) + ".target", path)
        else:
            with open(path, "wb") as f:
                f.write(data)
            os.chmod(path, 0o755)
        return os.lstat(path).st_ino

    def content(self, name):
        return read_bytes(os.path.join(self.folder, name))

    def test_folder_states(self):
        # (what the folder holds before, what it holds after, the file that
        # must keep its inode: left alone, not copied anew)
        same, older = "same", "older"
        cases = [
            ("no folder yet", None, ["Data.qlx"], None),
            ("the archive alone", {"Data.qlx": same}, ["Data.qlx"], "Data.qlx"),
            ("an older version's archive", {"Data.qlx": older}, ["Data.qlx"], None),
            ("a killed run", {"Data.exe": same, "data/Kadr0.bmp": b"frame"},
             ["Data.exe", "data", "data/Kadr0.bmp"], "Data.exe"),
            ("a killed run of an older version", {"Data.exe": older, "data/Kadr0.bmp": b"frame"},
             ["Data.qlx", "data", "data/Kadr0.bmp"], None),
            ("both names, this version in use", {"Data.exe": same, "Data.qlx": older, "data/bg.bmp": b"help"},
             ["Data.exe", "data", "data/bg.bmp"], "Data.exe"),
            ("both names, an older version in use", {"Data.exe": older, "Data.qlx": same},
             ["Data.qlx"], "Data.qlx"),
            ("a copy cut short", {"Data.qlx": same, ".Data.qlx.new": b"half"}, ["Data.qlx"], "Data.qlx"),
            ("the user's own marker and files", {"Data.qlx": same, "data/z.ico": b"", "notes.txt": b"mine"},
             ["Data.qlx", "data", "data/z.ico", "notes.txt"], "Data.qlx"),
            # Nothing here may make the launcher wait, least of all holding the lock.
            ("a pipe named Data.qlx", {"Data.qlx": PIPE}, ["Data.qlx"], None),
            ("a pipe named Data.exe", {"Data.exe": PIPE, "Data.qlx": same}, ["Data.qlx"], "Data.qlx"),
            # The program runs no archive through a link: a copy of its own replaces it.
            ("Data.qlx a link to the archive", {"Data.qlx": LINK}, ["Data.qlx", "Data.qlx.target"], None),
        ]
        for name, before, after, kept in cases:
            with self.subTest(name):
                shutil.rmtree(self.data_home, True)
                inodes = {}
                if before is not None:
                    os.makedirs(self.folder)
                    for path, data in before.items():
                        data = {same: self.archive, older: OLDER}.get(data, data)
                        inodes[path] = self.put(path, data)

                result = self.launch()
                self.assertEqual((result.returncode, result.stderr), (0, ""))
                self.assertEqual(self.started(), (self.folder, 0, "free"))
                self.assertEqual(listing(self.folder), after)
                archive = "Data.exe" if "Data.exe" in after else "Data.qlx"
                self.assertEqual(self.content(archive), self.archive)
                self.assertTrue(stat.S_ISREG(os.lstat(os.path.join(self.folder, archive)).st_mode))
                if kept:
                    self.assertEqual(os.stat(os.path.join(self.folder, kept)).st_ino, inodes[kept])

    def test_a_new_folder_is_the_users_alone(self):
        self.launch()
        self.assertEqual(stat.S_IMODE(os.stat(self.folder).st_mode), 0o700)

    def test_a_folder_others_may_change_is_refused(self):
        # (mode of the folder, its owner: None for ours, the one-line reason)
        cases = [
            ("writable by the group", 0o770, None, "may be written by others"),
            ("writable by everyone", 0o777, None, "may be written by others"),
            ("sticky, but writable by everyone", 0o1777, None, "may be written by others"),
            ("another user's", 0o700, 65534, "is not yours"),
        ]
        for name, mode, owner, reason in cases:
            with self.subTest(name):
                if owner is not None and os.geteuid() != 0:
                    self.skipTest("giving a folder to another user needs root")
                shutil.rmtree(self.data_home, True)
                os.makedirs(self.folder)
                os.chmod(self.folder, mode)
                if owner is not None:
                    os.chown(self.folder, owner, owner)
                self.put("Data.qlx", OLDER)

                result = self.launch()
                self.assertEqual(result.returncode, 1)
                self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
                self.assertIn(f"zavirel: the folder {self.folder} {reason}", result.stderr)
                self.assertFalse(os.path.exists(self.report))  # the program was not started
                self.assertEqual(self.content("Data.qlx"), OLDER)  # and nothing was touched

    def test_a_folder_whose_parents_others_may_change_is_refused(self):
        """Whoever may write above the folder may put another of the user's folders in its place."""
        # (the folder above the per-user one that is shared, how, the one-line reason;
        # XDG_DATA_HOME is <home>/above/share, or a link to it where the row says so)
        above = os.path.join(self.home, "above")
        share = os.path.join(above, "share")
        link = os.path.join(self.home, "link")
        cases = [
            ("XDG_DATA_HOME writable by everyone", share, 0o777, None, share, "which others may write to"),
            ("its parent writable by everyone", above, 0o777, None, share, "which others may write to"),
            ("its parent sticky, but not root's", above, 0o1777, 65534, share, "which is another user's"),
            ("its parent writable by a group of others", above, 0o770, "group", share, "which others may write to"),
            ("its parent another user's", above, 0o755, 65534, share, "which is another user's"),
            ("reached through a link in a folder everyone may write to", self.home + "/open", 0o777, None,
             self.home + "/open/share", "which others may write to"),
            ("a link to a folder in one everyone may write to", above, 0o777, None, link,
             "which others may write to"),
        ]
        for name, shared, mode, owner, data_home, reason in cases:
            with self.subTest(name):
                if owner is not None and os.geteuid() != 0:
                    self.skipTest("giving a folder to another user or group needs root")
                for old in (above, link, self.home + "/open"):
                    if os.path.islink(old):
                        os.remove(old)
                    elif os.path.exists(old):
                        shutil.rmtree(old)
                folder = os.path.join(share, "zavirel")
                os.makedirs(folder, 0o700)
                # Another of the user's folders, moved into the per-user folder's place.
                for name_in, data in (("Data.exe", b"the user's program"), ("data/bg.bmp", b"the user's own")):
                    os.makedirs(os.path.dirname(os.path.join(folder, name_in)), exist_ok=True)
                    with open(os.path.join(folder, name_in), "wb") as f:
                        f.write(data)
                if data_home == link:
                    os.symlink(share, link)
                elif data_home != share:
                    os.makedirs(shared)
                    os.symlink(share, data_home)
                os.chmod(shared, mode)
                if owner == "group":
                    os.chown(shared, -1, 65534)
                    os.chmod(shared, mode)
                elif owner is not None:
                    os.chown(shared, owner, owner)
                    os.chmod(shared, mode)

                result = self.launch(data_home=data_home)
                self.assertEqual(result.returncode, 1)
                self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
                self.assertRegex(result.stderr, f"^zavirel: the folder {data_home}/zavirel lies in /.*, {reason}; "
                                 "refusing to work in it\n$")
                self.assertFalse(os.path.exists(self.report))  # the program was not started
                self.assertEqual(listing(folder), ["Data.exe", "data", "data/bg.bmp"])
                self.assertEqual(read_bytes(os.path.join(folder, "data", "bg.bmp")), b"the user's own")

    def test_folders_above_that_only_the_user_may_change(self):
        """A sticky folder of root's (as /tmp) and a group of the user's alone change nothing."""
        if os.geteuid() != 0:
            self.skipTest("a folder of root's, and root's own group, need root")
        above = os.path.join(self.home, "above")
        # root's own group, gid 0, lists no one else.
        for name, mode in [("a sticky folder of root's", 0o1777), ("writable by the user's own group", 0o770)]:
            with self.subTest(name):
                shutil.rmtree(above, True)
                os.makedirs(above)
                os.chown(above, 0, 0)
                os.chmod(above, mode)
                result = self.launch(data_home=os.path.join(above, "share"))
                self.assertEqual((result.returncode, result.stderr), (0, ""))
                self.assertEqual(self.started()[0], os.path.join(above, "share", "zavirel"))

    def test_without_home(self):
        result = self.launch(data_home=False, home=False)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stderr,
                         "zavirel: HOME is not set, so there is no folder to work in (set HOME or XDG_DATA_HOME)\n")
        self.assertFalse(os.path.exists(self.report))

    def lock_file(self):
        """The lock a running copy of the program holds for the folder."""
        folder = os.stat(self.folder)
        return os.path.join(self.locks, f"folder-{folder.st_dev}-{folder.st_ino}")

    def test_a_running_copy_keeps_its_folder_as_it_is(self):
        os.makedirs(self.folder)
        inode = self.put("Data.qlx", OLDER)
        os.mkdir(self.locks, 0o700)
        descriptor = os.open(self.lock_file(), os.O_RDONLY | os.O_CREAT, 0o600)
        self.addCleanup(os.close, descriptor)
        fcntl.flock(descriptor, fcntl.LOCK_EX | fcntl.LOCK_NB)  # as the running program holds it

        result = self.launch()
        self.assertEqual(result.returncode, 0)
        # Started all the same: the program itself says that a copy runs.
        self.assertEqual(self.started(), (self.folder, 0, "locked"))
        self.assertEqual(listing(self.folder), ["Data.qlx"])
        self.assertEqual((self.content("Data.qlx"), os.stat(os.path.join(self.folder, "Data.qlx")).st_ino),
                         (OLDER, inode))

    def test_a_lock_on_the_folder_itself_holds_nothing_off(self):
        """Anyone who may read the folder may flock it; the lock is elsewhere."""
        os.makedirs(self.folder)
        self.put("Data.qlx", OLDER)
        descriptor = os.open(self.folder, os.O_RDONLY | os.O_DIRECTORY)
        self.addCleanup(os.close, descriptor)
        fcntl.flock(descriptor, fcntl.LOCK_SH | fcntl.LOCK_NB)

        result = self.launch()
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        self.assertEqual(self.started(), (self.folder, 0, "free"))
        self.assertEqual(self.content("Data.qlx"), self.archive)  # refreshed

    def test_where_the_lock_lies(self):
        # (XDG_RUNTIME_DIR: "private", "open" for a 0755 one, False for unset; where the lock lies)
        in_home = os.path.join(self.home, ".cache", "zavirel", "locks")
        for name, runtime, locks in [
            ("a runtime folder of the user's alone", "private", self.locks),
            ("no runtime folder", False, in_home),
            ("a runtime folder others may enter", "open", in_home),
        ]:
            with self.subTest(name):
                shutil.rmtree(self.data_home, True)
                os.chmod(self.runtime, 0o755 if runtime == "open" else 0o700)
                self.locks = locks
                result = self.launch(runtime=False if runtime is False else None)
                self.assertEqual((result.returncode, result.stderr), (0, ""))
                self.assertEqual(self.started(), (self.folder, 0, "free"))
                self.assertEqual(stat.S_IMODE(os.stat(locks).st_mode), 0o700)

    def test_a_planted_link_in_the_folders_place_is_refused(self):
        """XDG_DATA_HOME in a shared sticky folder, where another user made the folder a link."""
        documents = os.path.join(self.home, "Documents")
        os.makedirs(os.path.join(documents, "data"))
        with open(os.path.join(documents, "data", "bg.bmp"), "wb") as f:
            f.write(b"the user's own")
        for name, target in [("to a folder of the user's", documents),
                             ("to nowhere", os.path.join(self.home, "nowhere"))]:
            with self.subTest(name):
                shutil.rmtree(self.data_home, True)
                os.makedirs(self.data_home)
                os.chmod(self.data_home, 0o1777)
                os.symlink(target, self.folder)

                result = self.launch()
                self.assertEqual(result.returncode, 1)
                self.assertEqual(result.stderr,
                                 f"zavirel: the folder {self.folder} is a symbolic link; refusing to work in it\n")
                self.assertFalse(os.path.exists(self.report))  # the program was not started
                self.assertEqual(listing(documents), ["data", "data/bg.bmp"])
                self.assertEqual(read_bytes(os.path.join(documents, "data", "bg.bmp")), b"the user's own")
                self.assertFalse(os.path.lexists(target) and target != documents)

    def test_where_the_per_user_folder_is(self):
        default = os.path.join(self.home, ".local", "share", "zavirel")
        for name, data_home, folder in [
            ("XDG_DATA_HOME", self.data_home, self.folder),
            ("XDG_DATA_HOME unset", False, default),
            ("XDG_DATA_HOME empty", "", default),
            ("XDG_DATA_HOME relative, so invalid", "relative/share", default),
        ]:
            with self.subTest(name):
                result = self.launch(data_home=data_home)
                self.assertEqual((result.returncode, result.stderr), (0, ""))
                self.assertEqual(self.started()[0], folder)
                self.assertEqual(listing(folder), ["Data.qlx"])

    def test_arguments(self):
        # (arguments, how many the program gets, whether the folder is made)
        for args, passed, folder in [
            (["file", "-x"], 0, True),
            (["--help"], 1, False),
            (["file", "--version"], 1, False),
        ]:
            with self.subTest(args=args):
                shutil.rmtree(self.data_home, True)
                if os.path.exists(self.report):
                    os.remove(self.report)
                result = self.launch(*args)
                self.assertEqual(result.returncode, 0)
                self.assertEqual(self.started()[1], passed)
                self.assertEqual(os.path.exists(self.data_home), folder)

    def test_started_through_a_link_elsewhere(self):
        links = os.path.join(self.home, "bin")
        os.makedirs(links)
        os.symlink(self.launcher, os.path.join(links, "zavirel"))
        result = self.launch(launcher=os.path.join(links, "zavirel"))
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        self.assertEqual(self.content("Data.qlx"), self.archive)

    def test_a_folder_that_cannot_be_made(self):
        blocker = os.path.join(self.home, "a-file")
        open(blocker, "w").close()
        result = self.launch(data_home=blocker)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stderr.splitlines()[-1], f"zavirel: cannot use the folder {blocker}/zavirel")
        self.assertFalse(os.path.exists(self.report))  # the program was not started

    def test_a_full_disk_leaves_no_half_copy(self):
        if os.geteuid() != 0:
            self.skipTest("mounting a small file system needs root")
        os.makedirs(self.data_home)
        subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={len(self.archive) // 2}", "tmpfs", self.data_home],
                       check=True)
        self.addCleanup(subprocess.run, ["umount", self.data_home], check=True)
        os.makedirs(self.folder)
        self.put("Data.qlx", OLDER)

        result = self.launch()
        self.assertIn("zavirel: cannot copy", result.stderr)
        # The older archive stays, no partial copy is left, and the program
        # still starts: it reports the archive that is not its own.
        self.assertEqual(self.started(), (self.folder, 0, "free"))
        self.assertEqual(listing(self.folder), ["Data.qlx"])
        self.assertEqual(self.content("Data.qlx"), OLDER)


if __name__ == "__main__":
    installed.main()
