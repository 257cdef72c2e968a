# SPDX-FileCopyrightText: 2026 The Zavirel developers
#
# SPDX-License-Identifier: MIT

"""The Windows stub under Wine, on payloads made by hand: what it refuses
(a name that is a path here, one not in plain ASCII, more files than the
package holds, more bytes than its budget) is refused before anything of it
is written, in the stub's own words; a sound payload unpacks.

    python3 extract_wine.py --stub zavirel_extract.exe --budget BYTES --files COUNT
"""

import argparse
import hashlib
import os
import shutil
import struct
import subprocess
import sys
import tarfile
import tempfile
import unittest

from winesession import WINE, environment, fresh_session

ARGS = None
MAGIC = b"ZavirelDataPack1"


def tar_entry(name, data=b"x", declared=None):
    """One entry's bytes; declared gives its header a size of its own (its data is then left out)."""
    info = tarfile.TarInfo(name)
    info.size = len(data) if declared is None else declared
    header = info.tobuf(format=tarfile.USTAR_FORMAT, encoding="utf-8", errors="strict")
    if declared is not None:
        return header
    return header + data + b"\0" * (-len(data) % tarfile.BLOCKSIZE)


def package(stub, entries):
    """The stub, a plain tar of the entries as its payload, and the trailer."""
    payload = b"".join(entries) + b"\0" * (2 * tarfile.BLOCKSIZE)
    trailer = MAGIC + struct.pack("<QQ", len(stub), len(payload)) + hashlib.sha256(payload).digest()
    return stub + payload + trailer


class WindowsStub(unittest.TestCase):
    def setUp(self):
        with open(ARGS.stub, "rb") as file:
            self.stub = file.read()
        self.folder = tempfile.mkdtemp(prefix="zavirel-wine-extract-")
        self.addCleanup(shutil.rmtree, self.folder, True)
        self.env = environment(None)

    def unpack(self, entries):
        with open(os.path.join(self.folder, "Data.exe"), "wb") as file:
            file.write(package(self.stub, entries))
        # Each run starts a session of its own (Debian's Wine ends one with its last program).
        fresh_session(self.env)
        return subprocess.run([WINE, "Data.exe", "-y"], cwd=self.folder, env=self.env, capture_output=True,
                              timeout=120)

    @staticmethod
    def stub_said(run):
        """Its standard error, less what Wine says of itself (a fresh prefix's set-up)."""
        lines = run.stderr.decode("ascii").replace("\r\n", "\n").splitlines(keepends=True)
        return "".join(line for line in lines if not line.startswith("wine: "))

    def unpacked(self):
        data = os.path.join(self.folder, "data")
        return sorted(os.listdir(data)) if os.path.isdir(data) else []

    def test_refuses_what_the_package_may_not_hold(self):
        budget = ARGS.budget
        files = ARGS.files
        many = [tar_entry("e%d" % number) for number in range(1, files + 2)]
        rows = [
            ("slash", [tar_entry("sub/x.bmp")], 'refusing entry "sub/x.bmp": not a plain file name', []),
            ("backslash", [tar_entry("sub\\x.bmp")], 'refusing entry "sub\\x.bmp": not a plain file name', []),
            ("drive", [tar_entry("c:x.bmp")], 'refusing entry "c:x.bmp": not a plain file name', []),
            ("stream", [tar_entry("x.bmp:hidden")], 'refusing entry "x.bmp:hidden": not a plain file name', []),
            ("not ASCII", [tar_entry("\u00e4.bmp")], 'refusing entry "\\xc3\\xa4.bmp": not a plain file name', []),
            ("over the budget", [tar_entry("big.bmp", declared=budget + 1)],
             "refusing big.bmp: the pictures would take more than %d bytes" % budget, []),
            ("over the budget together", [tar_entry("a.bmp", b"a"), tar_entry("big.bmp", declared=budget)],
             "refusing big.bmp: the pictures would take more than %d bytes" % budget, ["a.bmp"]),
            ("more files than the package holds", many,
             "refusing e%d: the package holds no more than %d files" % (files + 1, files),
             sorted("e%d" % number for number in range(1, files + 1))),
        ]
        for row, entries, message, left in rows:
            with self.subTest(row):
                shutil.rmtree(os.path.join(self.folder, "data"), True)
                run = self.unpack(entries)
                self.assertEqual(run.returncode, 1, run.stderr)
                self.assertEqual(self.stub_said(run), "Data.exe: " + message + "\n", run.stderr)
                self.assertEqual(self.unpacked(), left)

    def test_unpacks_a_sound_payload(self):
        run = self.unpack([tar_entry("one.bmp", b"first"), tar_entry("two.bmp", b"second")])
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(self.unpacked(), ["one.bmp", "two.bmp"])
        with open(os.path.join(self.folder, "data", "two.bmp"), "rb") as file:
            self.assertEqual(file.read(), b"second")


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--stub", required=True)
    parser.add_argument("--budget", type=int, required=True)
    parser.add_argument("--files", type=int, required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest)
