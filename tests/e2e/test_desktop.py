"""The program among other windows: the two questions answered on the command line."""

import os
import subprocess

import harness


class DesktopMannersTest(harness.DesktopTest):
    def test_version_and_help(self):
        self.install()
        before = self.folder_state()
        for argument, starts in [("--version", f"zavirel {harness.ARGS.project_version}\n"),
                                 ("--help", "Usage: zavirel [--help | --version]\n")]:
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
