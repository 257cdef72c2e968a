# SPDX-FileCopyrightText: 2026 The Zavirel developers
#
# SPDX-License-Identifier: MIT

"""The Debian package of this build, unpacked into a scratch root.

The tests find every installed file the way the desktop does: from the
.desktop file (its Exec command on PATH, its Icon in the icon theme) and from
the launcher, which finds the program relative to itself.
"""

import argparse
import configparser
import glob
import os
import shlex
import shutil
import subprocess
import sys
import tempfile
import unittest

ARGS = None


def parse_args():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--deb-dir", required=True, help="folder holding the one .deb of this build")
    parser.add_argument("--version", required=True, help="the project version")
    parser.add_argument("--archive", required=True, help="the Data.qlx this build made")
    ARGS, rest = parser.parse_known_args()
    return [sys.argv[0]] + rest


def main():
    unittest.main(argv=parse_args(), verbosity=2)


def deb_file():
    debs = glob.glob(os.path.join(ARGS.deb_dir, "*.deb"))
    if len(debs) != 1:
        raise AssertionError(f"expected one .deb in {ARGS.deb_dir}, found {debs}")
    return debs[0]


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


class DesktopEntry:
    """The [Desktop Entry] group of a .desktop file."""

    def __init__(self, path):
        self.path = path
        self.file_id = os.path.basename(path)
        parser = configparser.ConfigParser(interpolation=None, strict=True)
        parser.optionxform = str  # keys are case-sensitive
        parser.read(path, encoding="utf-8")
        self.keys = dict(parser["Desktop Entry"])

    def __getitem__(self, key):
        return self.keys[key]

    def exec_argv(self):
        """The Exec line as the desktop runs it without files: field codes dropped."""
        return [word for word in shlex.split(self.keys["Exec"])
                if not (len(word) == 2 and word.startswith("%"))]


class InstalledRoot:
    """The package unpacked with dpkg-deb -x into a fresh folder."""

    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="zavirel-root-")
        subprocess.run(["dpkg-deb", "-x", deb_file(), self.root], check=True)
        self.usr = os.path.join(self.root, "usr")
        self.bin = os.path.join(self.usr, "bin")
        applications = glob.glob(os.path.join(self.usr, "share", "applications", "*.desktop"))
        if len(applications) != 1:
            raise AssertionError(f"expected one .desktop file, found {applications}")
        self.entry = DesktopEntry(applications[0])

    def path(self, *parts):
        return os.path.join(self.root, *parts)

    def command(self):
        """The .desktop file's Exec line, its program found on PATH with the root's bin first."""
        argv = self.entry.exec_argv()
        found = shutil.which(argv[0], path=self.search_path())
        if found is None:
            raise AssertionError(f"{argv[0]} is not on PATH {self.search_path()}")
        return [found] + argv[1:]

    def search_path(self):
        return self.bin + os.pathsep + os.environ.get("PATH", "/usr/bin:/bin")

    def remove(self):
        subprocess.run(["chmod", "-R", "u+w", self.root], check=False)
        shutil.rmtree(self.root, True)


def listing(folder):
    """Every path below folder, relative to it, sorted."""
    names = []
    for top, dirs, files in os.walk(folder):
        for name in dirs + files:
            names.append(os.path.relpath(os.path.join(top, name), folder))
    return sorted(names)
