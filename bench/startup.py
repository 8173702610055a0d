#!/usr/bin/python3
"""Start-up of the program against a minimal Qt Quick reference program.

Starts both programs alternately, measures the wall time from process start to the first frame
shown and the resident memory (VmRSS) at that moment, and prints the medians and the ratios
program / reference. Runs on an X display; `make bench-startup` provides one with Xvfb.

The first frame is seen from outside: the scene graph's render-loop timing log
(qt.scenegraph.time.renderloop) writes one line per frame to standard error, so neither program
carries code for the measurement.
"""

import argparse
import os
import re
import signal
import statistics
import subprocess
import sys
import threading
import time

TARGET_RATIO = 1.2
TIMEOUT_S = 60.0

# The threaded render loop logs the render thread's lines first, then "Frame prepared" on the GUI
# thread once the first exposed frame has been swapped ("Frame prepared with 'threaded'" in Qt 5,
# "[gui thread] Frame prepared" in Qt 6); the basic and software loops log one "Frame rendered"
# line on the GUI thread after the swap.
FIRST_FRAME = re.compile(
    rb"Frame prepared with 'threaded'|\[gui thread\] Frame prepared|Frame rendered with '(?!threaded)")


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise RuntimeError(f"no VmRSS for process {pid}")


def cpu_seconds(pid):
    """CPU time of all threads so far; unlike wall time, hardly changed by other load."""
    total_ns = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        with open(f"/proc/{pid}/task/{task}/schedstat") as schedstat:
            total_ns += int(schedstat.read().split()[0])
    return total_ns / 1e9


def start_once(executable):
    """Seconds to the first frame, resident KiB and CPU seconds at that moment."""
    env = dict(os.environ)
    rules = env.get("QT_LOGGING_RULES")
    env["QT_LOGGING_RULES"] = ";".join(
        filter(None, [rules, "qt.scenegraph.time.renderloop=true"]))
    start = time.monotonic()
    process = subprocess.Popen([executable], env=env, stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    # A program that hangs without a frame is ended, which ends the read below.
    watchdog = threading.Timer(TIMEOUT_S, process.kill)
    watchdog.start()
    try:
        for line in process.stderr:
            if FIRST_FRAME.search(line):
                elapsed = time.monotonic() - start
                # Frozen, so the memory is read as it was when the frame was shown.
                process.send_signal(signal.SIGSTOP)
                return elapsed, resident_kib(process.pid), cpu_seconds(process.pid)
        raise RuntimeError(f"{executable} showed no frame (exit status {process.poll()})")
    finally:
        watchdog.cancel()
        process.kill()
        process.wait()
        process.stderr.close()


# What is measured per start: label, unit, scale from the raw value, and whether it has a target.
MEASURES = (
    ("time to first frame", "ms", 1000.0, True),
    ("resident memory", "MiB", 1 / 1024, True),
    ("CPU time, all threads", "ms", 1000.0, False),
)


def print_table(names, samples, runs):
    program, reference = names
    print(f"\nMedians of {runs} starts each, alternating; ratio = {program} / {reference}")
    print(f"{'':<24}{program:>14}{reference:>14}{'ratio':>8}{'target':>9}")
    for index, (label, unit, scale, has_target) in enumerate(MEASURES):
        medians = [statistics.median(s[index] for s in samples[name]) for name in names]
        ratio = medians[0] / medians[1]
        verdict = ""
        if has_target:
            verdict = f"{'<= ' + str(TARGET_RATIO):>9} {'met' if ratio <= TARGET_RATIO else 'MISSED'}"
        print(f"{label:<24}{medians[0] * scale:>10.1f} {unit:<3}{medians[1] * scale:>10.1f} {unit:<3}"
              f"{ratio:>8.3f}{verdict}")
    print("The CPU time (no target) varies less than the wall time when the machine is busy.")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--runs", type=int, default=31)
    parser.add_argument("--program", default="build/bin/quintara")
    parser.add_argument("--reference", default="build/bin/startup_reference")
    args = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        sys.exit("startup.py needs an X display; run it through `make bench-startup`.")

    programs = {"quintara": args.program, "reference": args.reference}
    names = list(programs)
    samples = {name: [] for name in names}
    # One unmeasured start each fills the file cache for both.
    for executable in programs.values():
        start_once(executable)
    for run in range(args.runs):
        # Alternating which goes first spreads any drift of the machine over both.
        order = names if run % 2 == 0 else names[::-1]
        for name in order:
            samples[name].append(start_once(programs[name]))
        print(f"start {run + 1:2}/{args.runs}: " + "  ".join(
            f"{name} {samples[name][-1][0] * 1000:6.1f} ms {samples[name][-1][1] / 1024:6.1f} MiB"
            for name in names), flush=True)
    print_table(names, samples, args.runs)


if __name__ == "__main__":
    main()
