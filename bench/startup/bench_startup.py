#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Zavirel developers
#
# SPDX-License-Identifier: MIT

"""Start-up of the program against Qt windows that do none of its work, on an X display of its own.

Each round runs every variant once, in an order that rotates from round to round:
  anchor      the minimal Qt program (one empty QMainWindow), same Qt and build type;
  text floor  the same window showing one line of text in the layout's face: what any
              window with text pays on top of the anchor (fontconfig, Qt's font database,
              a face loaded and its glyphs drawn), a floor for a window of labels;
  form        the program's own form (resources/TfrmMain.ui, through the same uic code) in a
              bare QMainWindow: no checks, no archive, no pictures, no worker;
  prepared    the program with the data already unpacked and marked (data/z.ico);
  unpacking   the program in a fresh folder holding only itself and Data.qlx;
and, with --before, the same two program variants of another build (an older commit).

For every start it takes the time from starting the process to the map event of its main
window (found by the window's process id, so a window left open elsewhere cannot confuse it),
the processor time the process has used by then (all its threads, not the unpacker), and its
peak resident memory once the window is up. It prints medians, the ratios to the anchor, and
each program variant's ratios to the text floor and to the form: the last says what the
program's own work adds to the window it shows.

    bench_startup.py --program zavirel --archive Data.qlx --anchor bench_startup_anchor
                     --form-anchor bench_startup_form_anchor
                     [--before OLD_ZAVIREL OLD_DATA_QLX] [--runs 15]
"""

import argparse
import glob
import os
import shutil
import signal
import statistics
import subprocess
import tempfile
import time

from Xlib import X, Xatom, display, error


def start_xvfb():
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x800x24",
                               "-nolisten", "tcp"], pass_fds=(write_end,),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        return server, ":" + pipe.readline().strip()


def cpu_seconds(pid):
    """Processor time of every thread of the process so far, to the nanosecond."""
    total = 0
    for path in glob.glob(f"/proc/{pid}/task/*/schedstat"):
        try:
            with open(path) as f:
                total += int(f.read().split()[0])
        except (OSError, ValueError, IndexError):
            pass
    return total / 1e9


def peak_rss_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


class Variant:
    def __init__(self, label, command, archive=None, unpacked_from=None, window_class=None, arguments=()):
        self.label = label
        self.command = command
        self.arguments = list(arguments)
        self.archive = archive
        self.unpacked_from = unpacked_from
        self.window_class = window_class
        self.wall, self.cpu, self.rss = [], [], []

    def prepare(self):
        folder = tempfile.mkdtemp(prefix="zavirel-bench-")
        if self.archive:
            shutil.copy2(self.command, os.path.join(folder, "zavirel"))
            shutil.copy2(self.archive, os.path.join(folder, "Data.qlx"))
        if self.unpacked_from:
            shutil.copytree(self.unpacked_from, os.path.join(folder, "data"))
            open(os.path.join(folder, "data", "z.ico"), "wb").close()
        return folder


class Screen:
    def __init__(self, name):
        self.connection = display.Display(name)
        self.root = self.connection.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.pid_atom = self.connection.intern_atom("_NET_WM_PID")
        self.connection.sync()

    def drain(self):
        while self.connection.pending_events():
            self.connection.next_event()

    def wait_for_map(self, pid, window_class, timeout=30):
        """Seconds on the perf_counter clock when a window of the process maps."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if not self.connection.pending_events():
                time.sleep(0.0001)
                continue
            event = self.connection.next_event()
            if event.type != X.MapNotify:
                continue
            at = time.perf_counter()
            try:
                owner = event.window.get_full_property(self.pid_atom, Xatom.CARDINAL)
                if not owner or owner.value[0] != pid:
                    continue
                if window_class and (event.window.get_wm_class() or ("", ""))[1] != window_class:
                    continue
            except error.XError:
                continue
            return at
        raise RuntimeError("no window mapped within %d s" % timeout)


def run_once(variant, screen, env):
    folder = variant.prepare()
    try:
        screen.drain()
        began = time.perf_counter()
        process = subprocess.Popen([variant.command if not variant.archive else "./zavirel"] + variant.arguments,
                                   cwd=folder,
                                   env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        mapped = screen.wait_for_map(process.pid, variant.window_class)
        cpu = cpu_seconds(process.pid)
        variant.wall.append(mapped - began)
        variant.cpu.append(cpu)
        time.sleep(0.3)
        variant.rss.append(peak_rss_kib(process.pid))
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
    finally:
        shutil.rmtree(folder, True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--archive", required=True)
    parser.add_argument("--anchor", required=True)
    parser.add_argument("--form-anchor", required=True)
    parser.add_argument("--before", nargs=2, metavar=("PROGRAM", "ARCHIVE"))
    parser.add_argument("--runs", type=int, default=15)
    args = parser.parse_args()

    load_before = os.getloadavg()
    server, name = start_xvfb()
    runtime = tempfile.mkdtemp(prefix="zavirel-bench-runtime-")
    env = dict(os.environ, DISPLAY=name, XDG_RUNTIME_DIR=runtime, LANG="C.UTF-8", LC_ALL="C.UTF-8")
    env.pop("QT_QPA_PLATFORM", None)
    env.pop("WAYLAND_DISPLAY", None)
    unpacked = {}
    try:
        builds = [("", args.program, args.archive)]
        if args.before:
            builds.append(("before: ", args.before[0], args.before[1]))
        variants = [Variant("anchor (minimal Qt window)", os.path.abspath(args.anchor)),
                    Variant("text floor (anchor + a label)", os.path.abspath(args.anchor), arguments=["--text"]),
                    Variant("form (the window's form alone)", os.path.abspath(args.form_anchor))]
        for prefix, program, archive in builds:
            scratch = tempfile.mkdtemp(prefix="zavirel-bench-data-")
            subprocess.run([os.path.abspath(archive), "-y"], cwd=scratch, check=True,
                           stdout=subprocess.DEVNULL)
            unpacked[prefix] = scratch
            variants.append(Variant(prefix + "program, data prepared", os.path.abspath(program),
                                    os.path.abspath(archive), os.path.join(scratch, "data"), "TfrmMain"))
            variants.append(Variant(prefix + "program, unpacking", os.path.abspath(program),
                                    os.path.abspath(archive), window_class="TfrmMain"))
        screen = Screen(name)
        for variant in variants:  # one start each to warm the caches
            run_once(variant, screen, env)
            variant.wall.clear(), variant.cpu.clear(), variant.rss.clear()
        for round_ in range(args.runs):
            shift = round_ % len(variants)
            for variant in variants[shift:] + variants[:shift]:
                run_once(variant, screen, env)
    finally:
        server.terminate()
        shutil.rmtree(runtime, True)
        for scratch in unpacked.values():
            shutil.rmtree(scratch, True)

    anchor = variants[0]
    a_wall, a_cpu, a_rss = (statistics.median(v) for v in (anchor.wall, anchor.cpu, anchor.rss))
    load_after = os.getloadavg()
    print(f"Start-up, {args.runs} interleaved rounds, medians (ratio to the anchor); load average "
          f"{load_before[0]:.2f} before, {load_after[0]:.2f} after:")
    print(f"  {'':<40} {'start -> mapped':>22} {'CPU up to mapped':>22} {'peak RSS':>20}")
    for v in variants:
        wall, cpu, rss = statistics.median(v.wall), statistics.median(v.cpu), statistics.median(v.rss)
        print(f"  {v.label:<40} {wall * 1000:9.1f} ms ({wall / a_wall:4.2f}x)"
              f"   {cpu * 1000:9.1f} ms ({cpu / a_cpu:4.2f}x)   {rss / 1024:7.1f} MiB ({rss / a_rss:4.2f}x)")
    by_label = {v.label: v for v in variants}
    for floor in variants[1:3]:
        f_wall, f_cpu = statistics.median(floor.wall), statistics.median(floor.cpu)
        print(f"  Ratios to the {floor.label}:")
        for v in variants[3:]:
            print(f"    {v.label:<38} {statistics.median(v.wall) / f_wall:4.2f}x wall, "
                  f"{statistics.median(v.cpu) / f_cpu:4.2f}x CPU")
    for prefix in unpacked:
        unpack, ready = by_label[prefix + "program, unpacking"], by_label[prefix + "program, data prepared"]
        extra = statistics.median(unpack.cpu) - statistics.median(ready.cpu)
        print(f"  {prefix}program CPU spent on the unpacking (median difference): {extra * 1000:.1f} ms")

    # The rows the program is held to, each against its anchor, with its goal.
    form, floor = by_label["form (the window's form alone)"], by_label["text floor (anchor + a label)"]
    goals = [("start -> window, data prepared", "program, data prepared", "wall", form, 1.05),
             ("start -> window, unpacking", "program, unpacking", "wall", form, 1.15),
             ("peak memory, data prepared", "program, data prepared", "rss", floor, 1.10)]
    print("  Goals (median against its anchor; before: the other build):")
    print(f"    {'figure':<34} {'anchor':<34} {'goal':>7} {'now':>7} {'before':>7}")
    for figure, label, field, anchor_variant, goal in goals:
        base = statistics.median(getattr(anchor_variant, field))
        ratios = [statistics.median(getattr(by_label[prefix + label], field)) / base for prefix in unpacked]
        before = f"{ratios[1]:6.2f}x" if len(ratios) > 1 else ""
        met = "met" if ratios[0] <= goal else "not met"
        print(f"    {figure:<34} {anchor_variant.label:<34} <={goal:4.2f}x {ratios[0]:6.2f}x {before:>7}  {met}")


if __name__ == "__main__":
    main()
