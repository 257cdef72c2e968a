# SPDX-FileCopyrightText: 2026 The Zavirel developers
#
# SPDX-License-Identifier: MIT

"""What zavirel.exe spends of the processor while its pendulum is stopped,
beside a bare Qt window, under Wine on an Xvfb display of its own.

Each subject runs in turn, ROUNDS times, in a Wine session of its own (in
ZAVIREL_WINEPREFIX, or the tests' prefix): once its window is up and SETTLE
seconds have passed, the processor time its process, its first (UI) thread
and the Wine server spend over SECONDS is read from /proc. Prints figures;
asserts nothing.

    build-windows/bench/idle/bench_idle [--seconds 10] [--rounds 3] [--settle 3]
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "..", "tests", "e2e"))
sys.path.insert(0, os.path.join(here, "..", "..", "tests", "windows"))
from xserver import start_xvfb, wait_for  # noqa: E402
from winesession import WINE, environment, fresh_session  # noqa: E402

TICKS = os.sysconf("SC_CLK_TCK")


def cpu_ms(stat_path):
    """utime + stime of a /proc stat file, in milliseconds; 0 when it is gone."""
    try:
        with open(stat_path) as f:
            fields = f.read().rsplit(")", 1)[1].split()
    except OSError:
        return 0
    return (int(fields[11]) + int(fields[12])) * 1000 / TICKS


def wineserver_pid(prefix):
    for pid in os.listdir("/proc"):
        if not pid.isdigit():
            continue
        try:
            with open(f"/proc/{pid}/comm") as f:
                if not f.read().startswith("wineserver"):
                    continue
            with open(f"/proc/{pid}/environ", "rb") as f:
                if f"WINEPREFIX={prefix}".encode() in f.read().split(b"\0"):
                    return int(pid)
        except OSError:
            continue
    return None


def xdotool(env, *arguments):
    return subprocess.run(["xdotool", *arguments], env=env, capture_output=True, text=True).stdout.split()


def window_of(env, title, min_width):
    for window in xdotool(env, "search", "--onlyvisible", "--name", title):
        shell = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], env=env,
                               capture_output=True, text=True).stdout
        width = int(dict(line.split("=", 1) for line in shell.split() if "=" in line).get("WIDTH", 0))
        if width >= min_width:
            return window
    return None


def measure(env, folder, program, title, args, extra):
    fresh_session(env)
    process = subprocess.Popen([WINE, program, *extra], cwd=folder, env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        window = wait_for(lambda: window_of(env, title, 600), 180, f"the window of {program}")
        time.sleep(args.settle)
        server = wineserver_pid(env["WINEPREFIX"])
        paths = [f"/proc/{process.pid}/stat", f"/proc/{process.pid}/task/{process.pid}/stat",
                 f"/proc/{server}/stat"]
        before = [cpu_ms(p) for p in paths]
        time.sleep(args.seconds)
        after = [cpu_ms(p) for p in paths]
        xdotool(env, "windowfocus", "--sync", window)
        xdotool(env, "key", "Escape")
        try:
            process.wait(30)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
        return [b - a for a, b in zip(before, after)]
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
        fresh_session(env)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--run-dir", required=True)
    parser.add_argument("--anchor", required=True)
    parser.add_argument("--seconds", type=float, default=10)
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--settle", type=float, default=3)
    parser.add_argument("--program-args", default="", help="arguments for zavirel.exe (e.g. -style windows)")
    args = parser.parse_args()

    server, display = start_xvfb(1024, 768)
    folder = tempfile.mkdtemp(prefix="zavirel-bench-idle-")
    try:
        shutil.rmtree(folder)
        shutil.copytree(args.run_dir, folder)
        shutil.copy2(args.anchor, folder)
        env = environment(display)
        subjects = [("bare Qt window", os.path.basename(args.anchor), "^anchor$", []),
                    ("zavirel.exe, stopped", "zavirel.exe", "^Zavirel$", args.program_args.split())]
        results = {name: [] for name, _, _, _ in subjects}
        for _ in range(args.rounds):
            for name, program, title, extra in subjects:
                results[name].append(measure(env, folder, program, title, args, extra))
        print(f"Processor time over {args.seconds:g} s, {args.rounds} rounds (ms; % of a core):")
        for name, rows in results.items():
            for label, column in (("process", 0), ("UI thread", 1), ("wineserver", 2)):
                values = sorted(row[column] for row in rows)
                share = [v / (args.seconds * 10) for v in values]
                print(f"  {name:22} {label:10} " + " ".join(f"{v:6.0f}" for v in values)
                      + f"   median {share[len(share) // 2]:.2f} %")
    finally:
        server.terminate()
        server.wait()
        shutil.rmtree(folder, True)


if __name__ == "__main__":
    main()
