"""The real program answers in the user's language, chosen from the locale as
the C library chooses it; English and the C locale as written."""

import subprocess

import harness

# How the locale is chosen, as the C library chooses it, and the first line of --help then.
USAGE_EN = "Usage: zavirel [--help | --version]"
HELP = [
    ({"LANG": "de_DE.UTF-8"}, "Aufruf: zavirel [--help | --version]"),
    ({"LANG": "ja_JP.UTF-8"}, "使い方: zavirel [--help | --version]"),
    ({"LANG": "de_DE.UTF-8", "LC_MESSAGES": "ru_RU.UTF-8"}, "Использование: zavirel [--help | --version]"),
    ({"LANG": "de_DE.UTF-8", "LC_ALL": "pl_PL.UTF-8"}, "Użycie: zavirel [--help | --version]"),
    ({"LANG": "pt_BR.UTF-8"}, "Uso: zavirel [--help | --version]"),
    ({"LANG": "en_US.UTF-8"}, USAGE_EN),
    ({"LANG": "C"}, USAGE_EN),
    ({"LC_ALL": "C.UTF-8", "LANGUAGE": "de"}, USAGE_EN),
    ({"LANG": "pt_PT.UTF-8"}, USAGE_EN),  # no catalogue for it
]


def locale_env(desktop, settings):
    env = desktop.env()
    for name in ("LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE"):
        env.pop(name, None)
    env.update(settings)
    return env


class LanguagesTest(harness.DesktopTest):
    def test_help_follows_the_locale(self):
        self.install()
        for settings, first_line in HELP:
            with self.subTest(settings=settings):
                env = locale_env(self.desktop, settings)
                del env["DISPLAY"]
                result = subprocess.run(["./zavirel", "--help"], cwd=self.workdir, env=env,
                                        capture_output=True, text=True, timeout=30)
                self.assertEqual((result.returncode, result.stderr), (0, ""))
                self.assertEqual(result.stdout.splitlines()[0], first_line)


if __name__ == "__main__":
    harness.main()
