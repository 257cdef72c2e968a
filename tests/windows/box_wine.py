# SPDX-FileCopyrightText: 2026 The Zavirel developers
#
# SPDX-License-Identifier: MIT

"""What a Windows user gets: the programs' resources, the zip's contents and
the installer, under Wine on an Xvfb display of its own.

  - zavirel.exe and Data.qlx carry a version and a manifest, zavirel.exe its
    icon at every size (read back with icoutils' wrestool and icotool);
  - the zip holds the readme, the licence and every licence text, and the
    licence note names every DLL it ships;
  - zavirel.exe --help speaks of Windows;
  - the installer, silent (/S), puts the program, its Start-menu entries and
    its Apps & features entry in place; the program starts from its entry,
    swings and ends leaving its folder at rest; after a run cut short, the
    uninstaller, silent too, leaves nothing.

    python3 box_wine.py --run-dir DIR --zip ZIP --installer SETUP --version V
                        --icon-sizes 16,20,... --licences A,B,... [--screenshots DIR]
"""

import argparse
import glob
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from xserver import start_xvfb, wait_for  # noqa: E402
from winesession import WINE, WINESERVER, environment, fresh_session  # noqa: E402

ARGS = None
WINDOWS_10_AND_11 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"
UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zavirel"
ASM_V1 = "{urn:schemas-microsoft-com:asm.v1}"


def resource(path, kind, folder):
    """The resources of one type in a PE file, as wrestool writes them out."""
    out = os.path.join(folder, str(kind))
    os.makedirs(out, exist_ok=True)
    # Icons come out as .ico files; other types as their raw bytes.
    raw = [] if kind == 14 else ["--raw"]
    subprocess.run(["wrestool", "-x", *raw, f"--type={kind}", "-o", out, path], check=True)
    return [os.path.join(out, name) for name in sorted(os.listdir(out))]


def version_strings(data):
    """The StringFileInfo pairs of a VS_VERSIONINFO, as {key: value}: each node is
    wLength, wValueLength, wType, a zero-ended UTF-16 key, its value and its
    children, each part aligned to 4 bytes."""
    pairs = {}

    def node(start):
        length, value_length, kind = struct.unpack_from("<HHH", data, start)
        end = start + length
        at = start + 6
        key_end = at
        while data[key_end:key_end + 2] != b"\0\0":
            key_end += 2
        key = data[at:key_end].decode("utf-16-le")
        at = (key_end + 2 + 3) & ~3
        if kind == 1 and value_length:  # text: the length counts characters
            value = data[at:at + 2 * value_length].decode("utf-16-le").rstrip("\0")
            pairs.setdefault(key, value)
            at += 2 * value_length
        else:
            at += value_length
        at = (at + 3) & ~3
        while at < end:
            at = (node(at) + 3) & ~3
        return end

    node(0)
    return pairs


def local(tag):
    return tag.rsplit("}", 1)[-1]


class Resources(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="zavirel-resources-")
        self.addCleanup(shutil.rmtree, self.folder, True)

    def manifest(self, name):
        files = resource(os.path.join(ARGS.run_dir, name), 24, os.path.join(self.folder, name))
        self.assertEqual(len(files), 1, files)
        root = ET.parse(files[0]).getroot()
        self.assertEqual(root.tag, ASM_V1 + "assembly")
        return {local(e.tag): e for e in root.iter()}, list(root.iter())

    def test_version_and_manifest_of_each_program(self):
        for name, file_name in (("zavirel.exe", "zavirel.exe"), ("Data.qlx", "Data.qlx")):
            with self.subTest(name=name):
                files = resource(os.path.join(ARGS.run_dir, name), 16, os.path.join(self.folder, name))
                self.assertEqual(len(files), 1, files)
                with open(files[0], "rb") as f:
                    strings = version_strings(f.read())
                self.assertEqual(strings.get("ProductName"), "Zavirel", strings)
                self.assertEqual(strings.get("ProductVersion"), ARGS.version, strings)
                self.assertEqual(strings.get("FileVersion"), ARGS.version, strings)
                self.assertEqual(strings.get("OriginalFilename"), file_name, strings)
                self.assertIn("The Zavirel developers", strings.get("LegalCopyright", ""))
                self.assertTrue(strings.get("FileDescription"), strings)

                by_name, elements = self.manifest(name)
                self.assertEqual(by_name["requestedExecutionLevel"].get("level"), "asInvoker")
                self.assertIn(WINDOWS_10_AND_11, [e.get("Id") for e in elements if local(e.tag) == "supportedOS"])
                self.assertEqual(by_name["longPathAware"].text, "true")
                window = name == "zavirel.exe"
                controls = [e for e in elements if local(e.tag) == "assemblyIdentity"
                            and e.get("name") == "Microsoft.Windows.Common-Controls"]
                self.assertEqual([e.get("version") for e in controls], ["6.0.0.0"] if window else [])
                self.assertEqual(by_name.get("dpiAwareness") is not None and by_name["dpiAwareness"].text,
                                 "PerMonitorV2" if window else False)

    def test_the_program_icon_at_every_size(self):
        icons = resource(os.path.join(ARGS.run_dir, "zavirel.exe"), 14, self.folder)
        self.assertEqual(len(icons), 1, icons)
        listed = subprocess.run(["icotool", "-l", icons[0]], check=True, capture_output=True, text=True).stdout
        sizes = [int(w) for w in re.findall(r"--width=(\d+)", listed)]
        self.assertEqual(sizes, ARGS.icon_sizes)
        self.assertEqual(set(re.findall(r"--bit-depth=(\d+)", listed)), {"32"})


class Box(unittest.TestCase):
    def test_the_zip_holds_the_readme_and_every_licence(self):
        with zipfile.ZipFile(ARGS.zip) as box:
            names = set(box.namelist())
            for name in ["README.txt", "LICENSE.txt"] + [f"licenses/{n}" for n in ARGS.licences]:
                self.assertIn(f"Zavirel/{name}", names)
            note = box.read("Zavirel/licenses/README.txt").decode()
            # A packager's read: every DLL shipped and every licence file is named.
            for name in names:
                base = os.path.basename(name)
                if base.endswith(".dll") or name.startswith("Zavirel/licenses/") and base != "README.txt":
                    with self.subTest(file=name):
                        self.assertIn(base, note)
            for part in ("Qt 6.4", "qt6-base ", "windows/toolchain.sh", "libarchive ", "libzstd ",
                         "GCC Runtime Library Exception"):
                self.assertIn(part, note)
            readme = box.read("Zavirel/README.txt").decode()
            self.assertIn("Unpack the whole zip", readme)
            self.assertIn("\r\n", readme)


class Installed(unittest.TestCase):
    """The installer and what it installs, in the Wine prefix of the tests."""

    def setUp(self):
        self.server, display = start_xvfb(1024, 768)
        self.addCleanup(self.server.wait)
        self.addCleanup(self.server.terminate)
        self.env = environment(display)
        fresh_session(self.env)
        self.addCleanup(fresh_session, self.env)
        users = os.path.join(self.env["WINEPREFIX"], "drive_c", "users")
        user = [u for u in os.listdir(users) if u != "Public"][0]
        self.folder = os.path.join(users, user, "AppData", "Local", "Programs", "Zavirel")
        self.menu = os.path.join(users, user, "AppData", "Roaming", "Microsoft", "Windows", "Start Menu",
                                 "Programs")
        # What an earlier run may have left.
        shutil.rmtree(self.folder, True)
        for entry in glob.glob(os.path.join(self.menu, "Zavirel*.lnk")):
            os.remove(entry)
        self.wine("reg", "delete", UNINSTALL_KEY, "/f")

    def wine(self, *arguments, **options):
        return subprocess.run([WINE, *arguments], env=self.env, capture_output=True, text=True,
                              timeout=180, **options)

    def registered(self, value):
        """A value of the uninstall entry; None when there is none."""
        result = self.wine("reg", "query", UNINSTALL_KEY, "/v", value)
        match = re.search(rf"{value}\s+REG_\w+\s+(.*)", result.stdout)
        return match.group(1).strip() if match else None

    def tree(self, folder):
        return sorted(os.path.relpath(os.path.join(d, f), folder)
                      for d, _, files in os.walk(folder) for f in files)

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool", *arguments], env=self.env, capture_output=True, text=True).stdout.split()

    def main_window(self):
        for window in self.xdotool("search", "--onlyvisible", "--name", "^Zavirel$"):
            shell = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], env=self.env,
                                   capture_output=True, text=True).stdout
            if int(dict(l.split("=", 1) for l in shell.split() if "=" in l).get("WIDTH", 0)) >= 600:
                return window
        return None

    def shot(self, path, window="root"):
        subprocess.run(["import", "-window", window, path], env=self.env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return path

    def test_silent_install_start_from_the_entry_and_uninstall(self):
        result = self.wine(ARGS.installer, "/S")
        self.assertEqual(result.returncode, 0, result.stderr)
        subprocess.run([WINESERVER, "-w"], env=self.env, timeout=180)
        installed = self.tree(self.folder)
        self.assertEqual(installed, sorted(self.tree(ARGS.run_dir) + ["uninstall.exe"]))
        entries = sorted(os.path.basename(p) for p in glob.glob(os.path.join(self.menu, "Zavirel*.lnk")))
        self.assertEqual(entries, ["Zavirel (projector).lnk", "Zavirel.lnk"])
        self.assertEqual(self.registered("DisplayName"), "Zavirel")
        self.assertEqual(self.registered("DisplayVersion"), ARGS.version)
        self.assertIn("uninstall.exe", self.registered("UninstallString") or "")

        # From its Start-menu entry, which starts it in its folder: it unpacks there,
        # swings on Enter, and Escape leaves the folder at rest.
        program = subprocess.Popen([WINE, "start", "/wait", "/unix", os.path.join(self.menu, "Zavirel.lnk")],
                                   env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            window = wait_for(self.main_window, 180, "the installed program's window")
            self.assertTrue(os.path.isdir(os.path.join(self.folder, "data")))
            self.xdotool("windowfocus", "--sync", window)
            self.xdotool("key", "Return")
            shots = ARGS.screenshots or tempfile.mkdtemp(prefix="zavirel-installed-")
            first = self.shot(os.path.join(shots, "installed-swing-1.png"), window)

            def swings():
                later = self.shot(os.path.join(shots, "installed-swing-2.png"), window)
                diff = subprocess.run(["compare", "-metric", "AE", first, later, "null:"],
                                      capture_output=True, text=True)
                return float(diff.stderr.split()[0] or 0) > 0
            wait_for(swings, 30, "the pendulum to swing")
            self.xdotool("windowfocus", "--sync", window)
            self.xdotool("key", "Escape")
            self.assertEqual(program.wait(60), 0)
        finally:
            if program.poll() is None:
                program.kill()
                program.wait()
        subprocess.run([WINESERVER, "-w"], env=self.env, timeout=60)
        self.assertEqual(self.tree(self.folder), installed)

        # A run cut short leaves data\ and Data.exe; the uninstaller takes them too.
        cut_short = subprocess.Popen([WINE, "zavirel.exe"], cwd=self.folder, env=self.env,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for(self.main_window, 180, "the second run's window")
        fresh_session(self.env)
        cut_short.wait()
        self.assertTrue(os.path.exists(os.path.join(self.folder, "Data.exe")))
        result = self.wine(os.path.join(self.folder, "uninstall.exe"), "/S")
        self.assertEqual(result.returncode, 0, result.stderr)
        subprocess.run([WINESERVER, "-w"], env=self.env, timeout=180)
        self.assertFalse(os.path.exists(self.folder), self.tree(self.folder) if os.path.exists(self.folder) else "")
        self.assertEqual(glob.glob(os.path.join(self.menu, "Zavirel*.lnk")), [])
        self.assertIsNone(self.registered("DisplayName"))


class Help(unittest.TestCase):
    def test_help_speaks_of_windows(self):
        env = environment(None)
        fresh_session(env)
        result = subprocess.run([WINE, os.path.join(ARGS.run_dir, "zavirel.exe"), "--help"], env=env,
                                capture_output=True, text=True, timeout=120)
        fresh_session(env)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertTrue(result.stdout.startswith("Usage: zavirel"), result.stdout)
        for part in ("data\\", "%LOCALAPPDATA%\\Programs\\Zavirel", "README.txt"):
            self.assertIn(part, result.stdout)
        for linux in ("XDG_DATA_HOME", "~/.local", "man zavirel"):
            self.assertNotIn(linux, result.stdout)


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--run-dir", required=True)
    parser.add_argument("--zip", required=True)
    parser.add_argument("--installer", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--icon-sizes", required=True, type=lambda s: [int(n) for n in s.split(",")])
    parser.add_argument("--licences", required=True, type=lambda s: s.split(","))
    parser.add_argument("--screenshots")
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest)
