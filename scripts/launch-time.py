#!/usr/bin/env python3
"""Times the launch on a fresh save: from the process's start to its first frame drawn.

Each run starts the headless game on a save that does not exist yet, runs one frame and draws it
(`frames 1`, `draw`: headless frames draw nothing by themselves), then asks the store for a key;
the answer arriving is the end of the launch. The run then quits. Printed: the median and the
fastest time to the first frame, and the median processor time of the whole run (every thread,
the quit included), over RUNS runs (default 20).

    python3 scripts/launch-time.py [--runs N] [--size WxH] [build/default/app/tenkoro]

Run it on an idle machine: other work on the same cores shows in both figures.
"""

import argparse
import os
import statistics
import subprocess
import tempfile
import time

PROBE = "LAUNCH_TIME_PROBE"


def one_launch(exe, size, folder, index):
    save = os.path.join(folder, "fresh-%d.sqlite" % index)
    script = "frames 1\ndraw\nstore get %s\n" % PROBE
    start = time.perf_counter()
    game = subprocess.Popen([exe, "--headless", "--size", size, "--save", save, "--script", "-"],
                            stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, text=True)
    game.stdin.write(script)
    game.stdin.flush()
    while True:
        line = game.stdout.readline()
        if not line or line.startswith(PROBE + "="):
            break
    first_frame = time.perf_counter() - start
    if not line:
        raise SystemExit("launch-time: the game stopped before its first frame")
    game.stdin.write("quit\n")
    game.stdin.close()
    _, status, usage = os.wait4(game.pid, 0)
    game.returncode = os.waitstatus_to_exitcode(status)
    if game.returncode != 0:
        raise SystemExit("launch-time: the game exited with %d" % game.returncode)
    return first_frame, usage.ru_utime + usage.ru_stime


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("exe", nargs="?", default="build/default/app/tenkoro")
    ap.add_argument("--runs", type=int, default=20)
    ap.add_argument("--size", default="640x1136")
    args = ap.parse_args()
    with tempfile.TemporaryDirectory(prefix="tenkoro-launch-") as folder:
        one_launch(args.exe, args.size, folder, -1)  # the files into the page cache
        runs = [one_launch(args.exe, args.size, folder, i) for i in range(args.runs)]
    frames = [r[0] * 1000 for r in runs]
    processor = [r[1] * 1000 for r in runs]
    print("launch to the first frame at %s, %d runs: median %.1f ms, fastest %.1f ms; "
          "processor time of the whole run: median %.1f ms"
          % (args.size, args.runs, statistics.median(frames), min(frames),
             statistics.median(processor)))


if __name__ == "__main__":
    main()
