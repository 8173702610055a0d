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
# thread once the first exposed frame has been swapped; the basic and software loops log one
# "Frame rendered" line on the GUI thread after the swap.
FIRST_FRAME = re.compile(rb"Frame prepared with 'threaded'|Frame rendered with '(?!threaded)")


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise RuntimeError(f"no VmRSS for process {pid}")


def start_once(executable):
    """Seconds to the first frame and resident KiB at that moment."""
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
                return elapsed, resident_kib(process.pid)
        raise RuntimeError(f"{executable} showed no frame (exit status {process.poll()})")
    finally:
        watchdog.cancel()
        process.kill()
        process.wait()
        process.stderr.close()


def median_of(samples):
    return statistics.median(samples)


def print_table(names, times, memories, runs):
    print(f"\nStart-up to the first frame, median of {runs} runs each (alternating)")
    print(f"{'program':<12} {'median':>10} {'min':>10} {'max':>10} {'RSS median':>12}")
    for name in names:
        t = times[name]
        print(f"{name:<12} {median_of(t) * 1000:8.1f} ms {min(t) * 1000:7.1f} ms "
              f"{max(t) * 1000:7.1f} ms {median_of(memories[name]) / 1024:9.1f} MiB")
    program, reference = names
    print(f"\n{'ratio program / reference':<28} {'value':>8} {'target':>8}")
    for label, samples in (("start-up time", times), ("resident memory", memories)):
        ratio = median_of(samples[program]) / median_of(samples[reference])
        verdict = "met" if ratio <= TARGET_RATIO else "MISSED"
        print(f"{label:<28} {ratio:8.3f} {'<= ' + str(TARGET_RATIO):>8} {verdict}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--program", default="build/bin/quintara")
    parser.add_argument("--reference", default="build/bin/startup_reference")
    args = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        sys.exit("startup.py needs an X display; run it through `make bench-startup`.")

    programs = {"quintara": args.program, "reference": args.reference}
    names = list(programs)
    times = {name: [] for name in names}
    memories = {name: [] for name in names}
    # One unmeasured start each fills the file cache for both.
    for executable in programs.values():
        start_once(executable)
    for run in range(args.runs):
        # Alternating which goes first spreads any drift of the machine over both.
        order = names if run % 2 == 0 else names[::-1]
        for name in order:
            elapsed, kib = start_once(programs[name])
            times[name].append(elapsed)
            memories[name].append(kib)
        print(f"run {run + 1:2}/{args.runs}: " + "  ".join(
            f"{name} {times[name][-1] * 1000:6.1f} ms {memories[name][-1] / 1024:6.1f} MiB"
            for name in names), flush=True)
    print_table(names, times, memories, args.runs)


if __name__ == "__main__":
    main()
