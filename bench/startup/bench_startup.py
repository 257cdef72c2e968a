#!/usr/bin/python3
"""Start-up and exit of the real program on an X display of its own.

Prints, over several runs in a fresh folder holding the program and Data.qlx:
the time from starting the process to its window being shown (unpacking
included), and from pressing Escape to the process having ended, clean-up
included. For comparison, the same start-up with the data already unpacked
and marked (data/z.ico), which skips the archive.

    bench_startup.py <zavirel> <Data.qlx> [runs]
"""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X, XK, display
from Xlib.ext import xtest


def start_xvfb():
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x800x24",
                               "-nolisten", "tcp"], pass_fds=(write_end,),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        return server, ":" + pipe.readline().strip()


def shown_window(connection, title):
    for window in connection.screen().root.query_tree().children:
        try:
            if window.get_wm_name() == title and window.get_attributes().map_state == X.IsViewable:
                return window
        except Exception:
            continue
    return None


def run(program, archive, env, connection, runs, unpacked_from=None):
    startups, exits = [], []
    for _ in range(runs):
        folder = tempfile.mkdtemp(prefix="zavirel-bench-")
        shutil.copy2(program, os.path.join(folder, "zavirel"))
        shutil.copy2(archive, os.path.join(folder, "Data.qlx"))
        if unpacked_from:
            shutil.copytree(unpacked_from, os.path.join(folder, "data"))
            open(os.path.join(folder, "data", "z.ico"), "wb").close()
        began = time.perf_counter()
        process = subprocess.Popen(["./zavirel"], cwd=folder, env=env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        window = None
        while window is None:
            window = shown_window(connection, "Zavirel")
            if window is None:
                time.sleep(0.0005)
        startups.append(time.perf_counter() - began)
        time.sleep(0.3)
        subprocess.run(["xdotool", "windowfocus", "--sync", str(window.id)], env=env, check=True)
        escape = connection.keysym_to_keycode(XK.string_to_keysym("Escape"))
        pressed = time.perf_counter()
        xtest.fake_input(connection, X.KeyPress, escape)
        xtest.fake_input(connection, X.KeyRelease, escape)
        connection.flush()
        process.wait(10)
        exits.append(time.perf_counter() - pressed)
        left = sorted(os.listdir(folder))
        assert left == ["Data.qlx", "zavirel"] or unpacked_from, left
        shutil.rmtree(folder)
    return startups, exits


def main():
    program, archive = sys.argv[1], sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 10
    server, name = start_xvfb()
    env = dict(os.environ, DISPLAY=name, XDG_RUNTIME_DIR=tempfile.mkdtemp())
    env.pop("QT_QPA_PLATFORM", None)
    connection = display.Display(name)
    try:
        startups, exits = run(program, archive, env, connection, runs)
        with tempfile.TemporaryDirectory() as unpacked:
            subprocess.run([os.path.abspath(archive), "-y"], cwd=unpacked, check=True)
            prepared, _ = run(program, archive, env, connection, runs, os.path.join(unpacked, "data"))
    finally:
        server.terminate()

    def line(label, values):
        ms = [v * 1000 for v in values]
        print(f"  {label:<40} median {statistics.median(ms):7.1f} ms   min {min(ms):7.1f}   max {max(ms):7.1f}")

    print(f"Start-up and exit, {runs} runs, each in a fresh folder with only zavirel and Data.qlx:")
    line("process start -> window shown", startups)
    line("  the same, data already unpacked", prepared)
    line("Escape pressed -> process ended", exits)


if __name__ == "__main__":
    main()
