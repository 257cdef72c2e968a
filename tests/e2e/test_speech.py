# SPDX-FileCopyrightText: 2026 The Zavirel developers
#
# SPDX-License-Identifier: MIT

"""What a blind user hears: Orca itself runs beside the program, and what it says is read
from its transcript, step by step."""

import os
import signal
import time
import unittest

import harness
import screen_reader
from gi.repository import Atspi
from harness import EventLog, text_of, wait_for

HOT_KEYS = ("Hot keys: Enter starts and stops the pendulum, Space starts and stops the period counter, "
            "Escape ends the program.")
STARTED = "Pendulum swings"
STOPPED = "Pendulum stopped"
SEARCH_RESULT = "Calculation fps, result: "
LAG = "Delay of "
ON_TIME = "Frames on time"
LISTEN = 1.5  # seconds
OWN_PERIOD = "The swing's own period at speed 28: 1.795 seconds."


def spoken_number(value):
    """A number as the program says it: to the thousandth, no trailing zeros."""
    return f"{value:.3f}".rstrip("0").rstrip(".")


def period_value(program):
    box = program.named("The period (seconds)", role=Atspi.Role.TEXT)
    return float(wait_for(lambda: text_of(box) if text_of(box) != "Calc." else None, what="the period"))


def period_spoken(program):
    """The period counter's result as it is said: the box's value to the thousandth."""
    spoken = spoken_number(period_value(program))
    return "Period " + spoken + (" second" if spoken == "1" else " seconds")


# A full run by keyboard: what the user does, and what Orca says to it, in this order. A
# phrase may come with more words; a callable phrase is worked out when it is due. A step
# without keys or phrases listens for a while.
FULL_RUN = [
    ("the window opens", [],
     ["Zavirel frame", HOT_KEYS, "Options panel", "The maximal deviation (degrees) slider 20", "20°"]),
    ("Tab", ["Tab"], ["Speed slider 28", "Relative speed, 0 to 100: 28"]),
    ("Tab", ["Tab"], ["Frame interval slider 40", "Milliseconds between frames, 1 to 200; frames per second: 25"]),
    ("Tab", ["Tab"], ["Set FPS check box checked"]),
    ("Tab", ["Tab"], ["Delay check box checked"]),
    ("Tab", ["Tab"], ["Factor of attenuation slider 20", "Damping, 0 to 2000: 20"]),
    ("Tab", ["Tab"], ["Parameters panel", "The true deviation (degrees) read only text", "0°"]),
    ("Tab", ["Tab"], ["The period (seconds) read only text", "0 selected", OWN_PERIOD]),
    ("Tab", ["Tab"], ["Start push button"]),
    ("Tab", ["Tab"], ["Exit push button"]),
    ("Tab", ["Tab"], ["Options panel", "The maximal deviation (degrees) slider 20", "20°"]),
    ("Enter on a slider", ["Return"], [STARTED, SEARCH_RESULT]),
    ("Space", ["space"], ["Counting the period"]),
    ("Space", ["space"], [period_spoken]),
    ("Enter on a slider", ["Return"], [STOPPED]),
    ("Left", ["Left"], ["19", "Corner: 19°"]),
    ("r", ["r"], ["20", "Corner: 20°"]),
    ("Shift+Tab", ["shift+Tab"], ["Exit push button"]),
    ("Shift+Tab", ["shift+Tab"], ["Start push button"]),
    ("Enter on the button", ["Return"], [STARTED]),
    ("Enter on the button", ["Return"], [STOPPED]),
    ("Shift+Tab", ["shift+Tab"], ["Parameters panel", "The period (seconds) read only text", " selected", OWN_PERIOD]),
    ("Shift+Tab", ["shift+Tab"], ["The true deviation (degrees) read only text", "° selected"]),
    ("Enter on the readout", ["Return"], [STARTED]),
    ("the readout changes under the focus", [], []),
    ("Enter on the readout", ["Return"], [STOPPED]),
]

# Said once in a step at most, whatever else comes with it.
ONCE = [STARTED, STOPPED, SEARCH_RESULT]


def is_key_echo(utterance):
    """Orca names a key it hears ("tab ", "left alt ")."""
    return utterance.endswith(" ")


class SpeechTest(harness.DesktopTest):
    """One screen reader for the tests of this file: it takes seconds to start."""

    @classmethod
    def setUpClass(cls):
        reason = screen_reader.missing()
        if reason:
            if os.environ.get("CI"):
                raise AssertionError(f"the screen reader must run in CI: {reason}")
            raise unittest.SkipTest(f"no screen reader here: {reason}")
        cls.shared = harness.Desktop()
        try:
            cls.reader = screen_reader.ScreenReader(cls.shared)
        except Exception:
            cls.shared.close()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.reader.close()
        cls.shared.close()

    def make_desktop(self):
        return self.shared

    def open_window(self, env=None):
        """Starts the program and gives its window the keyboard; the mark before it opened."""
        self.install()
        since = self.reader.mark("the program starts")
        program = self.start(env=env)
        window = program.main_window()
        self.desktop.xdotool("windowfocus", "--sync", window)
        return program, since

    def heard_in(self, step, keys, phrases, since=None):
        """Does a step; what Orca said to it, once it has said the phrases and fallen quiet."""
        if since is None:
            since = self.reader.mark(step)
        if keys:
            self.desktop.xdotool("key", "--delay", "100", *keys)
        elif not phrases:
            time.sleep(LISTEN)
        for phrase in phrases:
            self.reader.wait_for(phrase, since)
        return self.reader.wait_quiet(since, quiet=0.3)

    def assert_heard(self, step, heard, phrases):
        """The phrases in order, the news at most once, and nothing else but key names and lag."""
        rest = list(heard)
        for phrase in phrases:
            found = [i for i, utterance in enumerate(rest) if phrase in utterance]
            self.assertTrue(found, f"{step}: {phrase!r} not heard in order; heard {heard}")
            rest = rest[found[0] + 1:]
        for news in ONCE:
            self.assertLessEqual(sum(news in utterance for utterance in heard), 1, f"{step}: {heard}")
        unexpected = [u for u in heard if u and not is_key_echo(u) and not u.startswith(LAG)
                      and not u.startswith(ON_TIME)
                      and not any(p in u for p in phrases)]
        self.assertEqual(unexpected, [], f"{step}: heard {heard}")

    def test_a_full_run_by_keyboard(self):
        program, opened = self.open_window()
        since = opened
        for step, keys, phrases in FULL_RUN:
            with self.subTest(step=step):
                if step != "the window opens":
                    since = self.reader.mark(step)
                if keys:
                    self.desktop.xdotool("key", "--delay", "100", *keys)
                due = [phrase(program) if callable(phrase) else phrase for phrase in phrases]
                self.assert_heard(step, self.heard_in(step, [], due, since), due)
        self.assertEqual(sum(HOT_KEYS in u for u in self.reader.heard(opened)), 1)
        self.reader.mark("Escape")
        self.desktop.xdotool("key", "Escape")
        self.assertEqual(program.wait_exit(), 0)

    def test_it_speaks_the_users_language(self):
        # German: what the program says, and Orca's own words (the roles) as its locale has them.
        program, since = self.open_window(env={"LANG": "de_DE.UTF-8", "LC_ALL": ""})
        self.reader.wait_for("Tastenkürzel: Enter startet und stoppt das Pendel, die Leertaste startet und "
                             "stoppt den Periodenzähler, Escape beendet das Programm.", since)
        self.reader.wait_for("Maximale Auslenkung (Grad)", since)
        self.heard_in("Enter", ["Return"], ["Pendel schwingt"])
        heard = self.heard_in("Enter", ["Return"], ["Pendel angehalten"])
        self.assertFalse([u for u in heard if STARTED in u or STOPPED in u], heard)
        self.desktop.xdotool("key", "Escape")
        self.assertEqual(program.wait_exit(), 0)

    def test_lag_is_heard_now_and_then_and_a_fatal_report_as_it_opens(self):
        program, since = self.open_window()
        self.reader.wait_for("The maximal deviation (degrees) slider", since)
        self.heard_in("Alt+S: the search off", ["alt+s"], ["not checked"])
        started = time.monotonic()
        since = self.reader.mark("lag")
        self.desktop.xdotool("key", "Return")
        self.reader.wait_for(STARTED, since)
        # The machine stalls now and then: each stall makes the next frames late.
        for _ in range(8):
            program.process.send_signal(signal.SIGSTOP)
            time.sleep(0.15)
            program.process.send_signal(signal.SIGCONT)
            time.sleep(0.35)
        self.reader.wait_for(LAG, since)
        # Stop, with the help picture gone meanwhile: the report's box is read as it opens.
        os.remove(os.path.join(self.workdir, "data", "bg.bmp"))
        heard = self.heard_in("Enter: the help picture is gone", ["Return"],
                              ["Error", "\"It is a good day to die.\" (\u0441)",
                               "The file of prompt is not found. The program will be closed.", "OK push button"],
                              since)
        lasted = time.monotonic() - started
        # The first report at once, then at most one every thirty seconds, and the
        # frames' coming on time again at most once after each.
        lag = sum(u.startswith(LAG) for u in heard)
        self.assertLessEqual(lag, 2 + int(lasted / 30), heard)
        self.assertLessEqual(sum(u.startswith(ON_TIME) for u in heard), lag, heard)
        self.assertNotIn(STOPPED, heard)
        self.desktop.xdotool("key", "Return")
        self.assertEqual(program.wait_exit(), 0)

    def test_an_ended_search_unchecks_set_fps_heard_once_by_its_name(self):
        program, since = self.open_window()
        self.reader.wait_for("The maximal deviation (degrees) slider", since)
        self.reader.wait_quiet(since)
        self.heard_in("Tab to Set FPS", ["Tab", "Tab", "Tab"], ["Set FPS check box checked"])
        heard = self.heard_in("Enter: the search runs and ends", ["Return"],
                              [STARTED, SEARCH_RESULT, "Set FPS not checked"])
        self.assertEqual(sum("not checked" in u for u in heard), 1, heard)
        self.desktop.xdotool("key", "Return", "Escape")
        self.assertEqual(program.wait_exit(), 0)

    def test_a_record_of_three_periods_is_heard_with_its_mean(self):
        program, opened = self.open_window()
        self.reader.wait_for("The maximal deviation (degrees) slider", opened)
        # The slider's value may still come (late on a busy machine): it is the
        # window's opening, not the first Space's.
        self.reader.wait_quiet(opened)
        started = self.reader.mark("the record begins")
        periods = []
        for count in (1, 2, 3):
            with self.subTest(period=count):
                self.assert_heard("Space", self.heard_in("Space", ["space"], ["Counting the period"]),
                                  ["Counting the period"])
                since = self.reader.mark("Space")
                self.desktop.xdotool("key", "space")
                said = period_spoken(program)
                periods.append(period_value(program))
                if count >= 2:
                    said += f", mean of {count}: "
                heard = self.heard_in("Space", [], [said], since)
                self.assert_heard("Space", heard, [said])
                if count >= 2:
                    # The mean of the box's values, to the thousandth (the last digit
                    # may round either way from the 15 digits the box shows).
                    mean = [u for u in heard if said in u][0].split(said)[1]
                    self.assertRegex(mean, r"^[\d.]+ seconds\.?$")
                    self.assertLessEqual(abs(float(mean.split()[0]) - sum(periods) / count), 0.0011, heard)
        # Through the menu, which Orca reads on the way.
        self.heard_in("Period, Clear the record of periods", ["alt+p", "Down", "Return"],
                      ["Record of periods cleared"])
        print("\nOrca's transcript of a record of three periods:", *self.reader.heard(started), sep="\n  ")
        self.desktop.xdotool("key", "Escape")
        self.assertEqual(program.wait_exit(), 0)

    # Last of the file: Orca takes a while to take in so many keys.
    def test_quick_keys_go_where_they_would_without_it(self):
        program, since = self.open_window()
        self.reader.wait_for("The maximal deviation (degrees) slider", since)
        delay = program.named("Delay", role=Atspi.Role.CHECK_BOX)
        button = program.find(lambda a: a.get_role() == Atspi.Role.PUSH_BUTTON and a.get_name() in ("Start", "Stop"))
        period = program.named("The period (seconds)", role=Atspi.Role.TEXT)
        menus = EventLog("object:state-changed:showing")
        # Each round toggles Delay once, the pendulum four times and the counter twice; the
        # last Space starts the counter, which only the end of the whole sequence shows so.
        rounds = ["alt+d", "Return", "alt+s", "Return", "Return", "space", "space", "Return"] * 30
        self.desktop.xdotool("key", "--delay", "20", *rounds, "space")

        def done():
            return (has_state(delay, Atspi.StateType.CHECKED) and text_of(button) == "Start"
                    and text_of(period) == "Calc.")
        wait_for(lambda: program.process.poll() is not None or done(), what="the keys of 30 rounds to act")
        self.assertIsNone(program.process.poll(), "the program ended")
        opened = [e for e in menus.collect() if e[1] in (Atspi.Role.POPUP_MENU, Atspi.Role.MENU) and e[3]]
        self.assertEqual(opened, [])
        self.desktop.xdotool("key", "Escape")
        self.assertEqual(program.wait_exit(), 0)


def has_state(accessible, state):
    accessible.clear_cache()
    return accessible.get_state_set().contains(state)


if __name__ == "__main__":
    harness.main()
