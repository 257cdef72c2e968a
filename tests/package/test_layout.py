# SPDX-FileCopyrightText: 2026 The Zavirel developers
#
# SPDX-License-Identifier: MIT

"""What the Debian package installs, and where: every file where the .desktop
file and the launcher look for it, each passing its own validator."""

import gzip
import os
import struct
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ET

import installed
from installed import read_bytes

ICON_SIZES = [16, 22, 24, 32, 48, 64, 128, 256]


def png_size(path):
    data = read_bytes(path)
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        raise AssertionError(f"{path} is not a PNG")
    return struct.unpack(">II", data[16:24])


class LayoutTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.installed = installed.InstalledRoot()
        cls.entry = cls.installed.entry
        cls.app_id = cls.entry.file_id.removesuffix(".desktop")

    @classmethod
    def tearDownClass(cls):
        cls.installed.remove()

    def field(self, name):
        return subprocess.run(["dpkg-deb", "-f", installed.deb_file(), name], check=True,
                              capture_output=True, text=True).stdout.strip()

    def test_the_package_is_named_for_its_version_and_architecture(self):
        arch = subprocess.run(["dpkg", "--print-architecture"], check=True, capture_output=True,
                              text=True).stdout.strip()
        self.assertEqual(os.path.basename(installed.deb_file()),
                         f"zavirel_{installed.ARGS.version}_{arch}.deb")
        self.assertEqual(self.field("Package"), "zavirel")
        self.assertEqual(self.field("Version"), installed.ARGS.version)
        self.assertEqual(self.field("Architecture"), arch)

    def test_run_time_dependencies_are_computed(self):
        # The program needs Qt and xcb, as dpkg-shlibdeps finds; the archive's
        # unpacker is linked statically and needs nothing installed.
        depends = [d.strip().split()[0] for d in self.field("Depends").split(",")]
        for package in ["libqt6widgets6", "libxcb1", "libc6"]:
            self.assertIn(package, depends)
        self.assertNotIn("libarchive13", depends)

    def test_the_menu_entry_starts_the_launcher(self):
        self.assertEqual(self.entry["Type"], "Application")
        self.assertEqual(self.entry["Name"], "Zavirel")
        self.assertEqual(self.entry["StartupWMClass"], "TfrmMain")
        self.assertEqual(self.entry["Terminal"], "false")
        self.assertIn("Education", self.entry["Categories"].split(";"))
        self.assertIn("Science", self.entry["Categories"].split(";"))
        command = self.installed.command()
        self.assertEqual(command[0], self.installed.path("usr", "bin", "zavirel"))
        self.assertTrue(os.access(command[0], os.X_OK))
        with open(command[0], encoding="utf-8") as launcher:
            self.assertEqual(launcher.readline(), "#!/bin/sh\n")

    def test_the_program_and_its_archive_lie_in_the_library_executable_folder(self):
        folder = self.installed.path("usr", "libexec", "zavirel")
        self.assertEqual(sorted(os.listdir(folder)), ["Data.qlx", "zavirel"])
        program = os.path.join(folder, "zavirel")
        self.assertEqual(read_bytes(program)[:4], b"\x7fELF")
        self.assertTrue(os.access(program, os.X_OK))
        # The program checks the archive's checksum and runs it: untouched by
        # stripping, and executable.
        archive = os.path.join(folder, "Data.qlx")
        self.assertEqual(read_bytes(archive), read_bytes(installed.ARGS.archive))
        self.assertTrue(os.access(archive, os.X_OK))

    def test_the_icon_is_in_the_hicolor_theme_at_every_size(self):
        for size in ICON_SIZES:
            with self.subTest(size=size):
                path = self.installed.path("usr", "share", "icons", "hicolor", f"{size}x{size}", "apps",
                                           self.entry["Icon"] + ".png")
                self.assertEqual(png_size(path), (size, size))

    def test_the_metainfo_describes_the_menu_entry(self):
        path = self.installed.path("usr", "share", "metainfo", self.app_id + ".metainfo.xml")
        component = ET.parse(path).getroot()
        self.assertEqual(component.get("type"), "desktop-application")
        self.assertEqual(component.findtext("id"), self.app_id)
        self.assertEqual(component.findtext("launchable"), self.entry.file_id)
        self.assertEqual(component.findtext("metadata_license"), "CC0-1.0")
        self.assertEqual(component.findtext("project_license"), "MIT")
        self.assertEqual(component.findtext("provides/binary"), self.entry.exec_argv()[0])
        self.assertEqual([r.get("version") for r in component.iterfind("releases/release")],
                         [installed.ARGS.version])
        self.assertIsNotNone(component.find("content_rating"))

    def test_the_menu_entry_and_the_metainfo_speak_every_language_of_the_program(self):
        catalogues = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "translations")
        languages = sorted(name[len("zavirel_"):-len(".ts")] for name in os.listdir(catalogues)
                           if name.startswith("zavirel_") and name.endswith(".ts"))
        self.assertTrue(languages)
        for key in ["Name", "GenericName", "Comment", "Keywords"]:
            self.assertEqual(sorted(k[len(key) + 1:-1] for k in self.entry.keys if k.startswith(key + "[")),
                             languages, key)
        path = self.installed.path("usr", "share", "metainfo", self.app_id + ".metainfo.xml")
        component = ET.parse(path).getroot()
        lang = "{http://www.w3.org/XML/1998/namespace}lang"
        for element in ["name", "summary"]:
            self.assertEqual(sorted(e.get(lang) for e in component.iterfind(element) if e.get(lang)), languages,
                             element)

    def test_the_validators_pass(self):
        desktop = subprocess.run(["desktop-file-validate", self.entry.path], capture_output=True, text=True)
        self.assertEqual(desktop.returncode, 0, desktop.stdout + desktop.stderr)
        for line in (desktop.stdout + desktop.stderr).splitlines():
            self.assertNotRegex(line, r": (error|warning): ")

        metainfo = self.installed.path("usr", "share", "metainfo", self.app_id + ".metainfo.xml")
        appstream = subprocess.run(["appstreamcli", "validate", "--no-net", "--no-color", metainfo],
                                   capture_output=True, text=True)
        self.assertEqual(appstream.returncode, 0, appstream.stdout + appstream.stderr)
        # The whole tree: the metainfo, its .desktop file and its icons together.
        tree = subprocess.run(["appstreamcli", "validate-tree", "--no-net", "--no-color", self.installed.root],
                              capture_output=True, text=True)
        self.assertEqual(tree.returncode, 0, tree.stdout + tree.stderr)

    def test_the_manual_page_formats_without_warnings(self):
        path = self.installed.path("usr", "share", "man", "man1", "zavirel.1.gz")
        with gzip.open(path, "rt", encoding="utf-8") as page:
            source = page.read()
        self.assertIn(f'"Zavirel {installed.ARGS.version}"', source.splitlines()[0])
        for section in ["NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", '"HOT KEYS"', '"THE WORKING FOLDER"', "FILES",
                        '"EXIT STATUS"', "DIAGNOSTICS"]:
            self.assertIn(f"\n.SH {section}\n", source)
        result = subprocess.run(["groff", "-man", "-Tutf8", "-ww", "-z"], input=source, capture_output=True,
                                text=True)
        self.assertEqual((result.returncode, result.stderr), (0, ""))

    def test_the_licence_is_installed(self):
        text = read_bytes(self.installed.path("usr", "share", "doc", "zavirel", "copyright")).decode()
        self.assertTrue(text.startswith("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"))
        self.assertIn("License: Expat\n Permission is hereby granted", text)
        self.assertIn("License: CC0-1.0", text)

    def test_removing_the_package_leaves_nothing(self):
        if os.geteuid() != 0:
            self.skipTest("installing into a dpkg root needs root")
        root = tempfile.mkdtemp(prefix="zavirel-dpkg-")
        self.addCleanup(subprocess.run, ["rm", "-rf", root])
        admin = os.path.join(root, "var", "lib", "dpkg")
        for folder in ["updates", "info", "triggers"]:
            os.makedirs(os.path.join(admin, folder))
        open(os.path.join(admin, "status"), "w").close()
        dpkg = ["dpkg", "--root", root, "--force-depends", "--force-script-chrootless", "--log=/dev/null"]

        subprocess.run(dpkg + ["--install", installed.deb_file()], check=True, capture_output=True)
        self.assertTrue(os.path.exists(os.path.join(root, "usr", "bin", "zavirel")))
        subprocess.run(dpkg + ["--purge", "zavirel"], check=True, capture_output=True)
        left = [name for name in installed.listing(root) if not name.startswith("var")]
        self.assertEqual(left, [])


if __name__ == "__main__":
    installed.main()
