# SPDX-FileCopyrightText: 2026 The Zavirel developers
#
# SPDX-License-Identifier: MIT

"""Orca, the screen reader, on a test's display: what it says is written to a file.

Orca runs in the test's own D-Bus session on the test's Xvfb, with a home of
its own. Speech-dispatcher's generic output module echoes every utterance into
a transcript instead of a sound card, one line per utterance. A test drives the
program as usual and reads, between its own markers, what a blind user heard.
"""

import os
import shutil
import signal
import subprocess
import tempfile
import time

FIRST_WORDS = "Screen reader on."
MARK = "\u00bb "  # a line the test writes, not Orca

SPEECHD_CONF = """\
AddModule "transcript" "sd_generic" "transcript.conf"
DefaultModule transcript
LanguageDefaultModule "en" "transcript"
AudioOutputMethod "alsa"
AudioALSADevice "null"
"""

# $DATA is the utterance, which the module quotes itself. The module splits an
# utterance at its delimiters ("." by default, so "(rec. 25)" came in two); "|"
# is in none of ours, so each utterance is one line.
MODULE_CONF = """\
GenericExecuteSynth "echo \\'$DATA\\' >> {transcript}"
GenericCmdDependency "echo"
AddVoice "en" "MALE1" "default"
DefaultVoice "default"
GenericLanguage "en" "en" "utf-8"
GenericDelimiters "|"
GenericMaxChunkLength 4000
"""


# Orca's own start, without /usr/bin/orca's single-instance rule: that one kills (with
# --replace) or refuses to run beside any other Orca of the user, and so beside the Orca of
# another test run on the same machine. Started so, Orca's process is not named "orca" either.
LAUNCH = """
import sys
from orca import debug
if len(sys.argv) > 1:
    debug.debugLevel = debug.LEVEL_ALL
    debug.debugFile = open(sys.argv[1], "w")
from orca import orca
manager = orca.getSettingsManager()
manager.activate(None, {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
"""


def missing():
    """Why Orca cannot run here, or None."""
    for command in ("orca", "speech-dispatcher"):
        if shutil.which(command) is None:
            return f"{command} is not installed"
    return None


class ScreenReader:
    """One Orca on the desktop, from its first words to close()."""

    def __init__(self, desktop, timeout=60.0, debug_file=None):
        self.home = tempfile.mkdtemp(prefix="zavirel-orca-")
        self.transcript = os.path.join(self.home, "transcript.txt")
        open(self.transcript, "w").close()
        config = os.path.join(self.home, ".config")
        modules = os.path.join(config, "speech-dispatcher", "modules")
        os.makedirs(modules)
        with open(os.path.join(config, "speech-dispatcher", "speechd.conf"), "w") as f:
            f.write(SPEECHD_CONF)
        with open(os.path.join(modules, "transcript.conf"), "w") as f:
            f.write(MODULE_CONF.format(transcript=self.transcript))

        self.runtime_dir = desktop.runtime_dir
        env = desktop.env()
        env.update(HOME=self.home, XDG_CONFIG_HOME=config,
                   XDG_DATA_HOME=os.path.join(self.home, ".local", "share"),
                   XDG_CACHE_HOME=os.path.join(self.home, ".cache"))
        self.log = open(os.path.join(self.home, "orca.log"), "w")
        command = ["/usr/bin/python3", "-c", LAUNCH] + ([debug_file] if debug_file else [])
        self.process = subprocess.Popen(command, env=env, stdout=self.log, stderr=subprocess.STDOUT)
        try:
            self.wait_for(FIRST_WORDS, 0, timeout)
        except AssertionError:
            self.close()
            raise

    def lines(self):
        with open(self.transcript, encoding="utf-8", errors="replace") as f:
            return f.read().splitlines()

    def mark(self, step):
        """Writes the step into the transcript; what Orca says after it lies beyond the returned index."""
        with open(self.transcript, "a", encoding="utf-8") as f:
            f.write(MARK + step + "\n")
        return len(self.lines())

    def heard(self, since, until=None):
        """Orca's utterances between two marks."""
        return [line for line in self.lines()[since:until] if not line.startswith(MARK)]

    def wait_for(self, phrase, since, timeout=20.0):
        """Waits until an utterance after `since` holds the phrase; the utterances up to it."""
        deadline = time.monotonic() + timeout
        while True:
            heard = self.heard(since)
            for i, line in enumerate(heard):
                if phrase in line:
                    return heard[:i + 1]
            if self.process.poll() is not None:
                raise AssertionError(f"Orca ended (status {self.process.returncode}) before saying {phrase!r}")
            if time.monotonic() > deadline:
                raise AssertionError(f"Orca did not say {phrase!r}; it said {heard}")
            time.sleep(0.05)

    def wait_quiet(self, since, quiet=1.0, timeout=15.0):
        """Waits until Orca has said nothing new for `quiet` seconds; what it said since `since`."""
        deadline = time.monotonic() + timeout
        count, changed = -1, time.monotonic()
        while time.monotonic() < deadline:
            now = len(self.heard(since))
            if now != count:
                count, changed = now, time.monotonic()
            elif time.monotonic() - changed >= quiet:
                break
            time.sleep(0.05)
        return self.heard(since)

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait(10)
        self.log.close()
        # Orca's speech-dispatcher leaves its session; its pid file names it.
        pid_file = os.path.join(self.runtime_dir, "speech-dispatcher", "pid", "speech-dispatcher.pid")
        try:
            with open(pid_file) as f:
                os.kill(int(f.read().strip()), signal.SIGTERM)
        except (OSError, ValueError):
            pass
        shutil.rmtree(self.home, True)
