# SPDX-FileCopyrightText: 2026 The Zavirel developers
#
# SPDX-License-Identifier: MIT

"""Started in the user's language, the program speaks it: the window's texts
as a screen reader finds them on the accessibility bus, and --help, in each
language there is a catalogue for, the locale chosen as the C library
chooses it; English and the C locale as written."""

import subprocess

import harness
from gi.repository import Atspi
from harness import description_of

# A few texts of the window in each language: the button, the help's
# heading, the period box's name, and the first words the window says.
WINDOW = {
    "ru_RU": ("Пуск", "Горячие клавиши:", "Период (в секундах)", "Горячие клавиши: Enter"),
    "uk_UA": ("Пуск", "Гарячі клавіші:", "Період (у секундах)", "Гарячі клавіші: Enter"),
    "de_DE": ("Start", "Tastenkürzel:", "Periodendauer (Sekunden)", "Tastenkürzel: Enter"),
    "fr_FR": ("Démarrer", "Raccourcis clavier\u00a0:", "Période (secondes)", "Raccourcis clavier\u00a0: Entrée"),
    "es_ES": ("Iniciar", "Teclas rápidas:", "Período (segundos)", "Teclas rápidas: Intro"),
    "pt_BR": ("Iniciar", "Teclas de atalho:", "Período (segundos)", "Teclas de atalho: Enter"),
    "it_IT": ("Avvia", "Tasti rapidi:", "Periodo (secondi)", "Tasti rapidi: Invio"),
    "pl_PL": ("Start", "Klawisze skrótów:", "Okres (sekundy)", "Klawisze skrótów: Enter"),
    "zh_CN": ("开始", "快捷键：", "周期（秒）", "快捷键：Enter"),
    "ja_JP": ("開始", "ショートカットキー:", "周期（秒）", "ショートカットキー: Enter"),
    "en_US": ("Start", '"Hot keys":', "The period (seconds)", "Hot keys: Enter"),
    "C": ("Start", '"Hot keys":', "The period (seconds)", "Hot keys: Enter"),
}

# How the locale is chosen, as the C library chooses it, and the first line of --help then.
USAGE_EN = "Usage: zavirel [--help | --version | --projector]"
HELP = [
    ({"LANG": "de_DE.UTF-8"}, "Aufruf: zavirel [--help | --version | --projector]"),
    ({"LANG": "ja_JP.UTF-8"}, "使い方: zavirel [--help | --version | --projector]"),
    ({"LANG": "de_DE.UTF-8", "LC_MESSAGES": "ru_RU.UTF-8"},
     "Использование: zavirel [--help | --version | --projector]"),
    ({"LANG": "de_DE.UTF-8", "LC_ALL": "pl_PL.UTF-8"}, "Użycie: zavirel [--help | --version | --projector]"),
    ({"LANG": "pt_BR.UTF-8"}, "Uso: zavirel [--help | --version | --projector]"),
    ({"LANG": "en_US.UTF-8"}, USAGE_EN),
    ({"LANG": "C"}, USAGE_EN),
    ({"LC_ALL": "C.UTF-8", "LANGUAGE": "de"}, USAGE_EN),
    ({"LANG": "pt_PT.UTF-8"}, USAGE_EN),  # no catalogue for it
]


def locale_env(desktop, settings):
    """The desktop's environment with only these locale settings (an empty one is unset)."""
    env = desktop.env()
    for name in ("LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE"):
        env[name] = ""
    env.update(settings)
    return env


class LanguagesTest(harness.DesktopTest):
    def test_the_window_speaks_the_language(self):
        self.install()
        for locale, (start, heading, period, spoken) in WINDOW.items():
            with self.subTest(locale=locale):
                name = locale if locale == "C" else locale + ".UTF-8"
                program = self.start(env=locale_env(self.desktop, {"LANG": name}))
                window = program.main_window()
                try:
                    program.named(start, role=Atspi.Role.PUSH_BUTTON)
                    program.named(heading, role=Atspi.Role.LABEL)
                    program.named(period, role=Atspi.Role.TEXT)
                    frame = program.find(lambda a: a.get_role() == Atspi.Role.FRAME)
                    self.assertTrue(description_of(frame).startswith(spoken), description_of(frame))
                finally:
                    self.desktop.press(window, "Escape")
                    self.assertEqual(program.wait_exit(), 0)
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
