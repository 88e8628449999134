#!/usr/bin/env python3
"""Measures the game in a real window under Xvfb beside a raw-SDL peer window, in one run.

For each window size, the game is started on a save of a player past the first tutorials, the
tab is chosen with a click (xdotool), and after it settles the processor time the process takes
and the frames it draws (TENKORO_FRAME_REPORT) are counted over the measured seconds; the same
for a full hiring floor (33 students, 15 forms, five staff). The peer is bench/root's
raw_sdl_window, a plain SDL program presenting a frame of the same size 60 times a second with
SDL's software renderer (what the game draws with where OpenGL runs on the processor). Xvfb and
xdotool are installed through scripts/install-deps.sh --tests when they are missing.

    python3 scripts/window-speed.py [--seconds 10] [--sizes 640x1136,1080x2400] [--core N]

Run it under taskset to keep it on one core (--core does that for every process it starts).
"""

import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GAME = os.path.join(ROOT, "build/default/app/tenkoro")
PEER = os.path.join(ROOT, "build/default/bench/root/raw_sdl_window")
TABS = ["hire", "recipe", "hunt", "city", "info"]
DONE_TUTORIALS = ["SAVED_KEY_TUTORIAL%d" % n for n in (0, 12, 14)]
TICKS = os.sysconf("SC_CLK_TCK")
SETTLE = 3  # seconds from the click on a tab to the start of the measurement


def ensure_tools():
    if shutil.which("Xvfb") and shutil.which("xdotool"):
        return
    subprocess.run(["bash", os.path.join(ROOT, "scripts/install-deps.sh"), "--tests"], check=True)


def start_display():
    number = next(n for n in range(90, 200) if not os.path.exists("/tmp/.X11-unix/X%d" % n))
    server = subprocess.Popen(["Xvfb", ":%d" % number, "-screen", "0", "1280x2600x24",
                               "-nolisten", "tcp", "-noreset"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(100):
        if os.path.exists("/tmp/.X11-unix/X%d" % number):
            break
        time.sleep(0.05)
    return server, ":%d" % number


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def prepare_save(path, full_floor):
    lines = ["store set %s int 1" % key for key in DONE_TUTORIALS]
    if full_floor:
        end = int(time.time()) + 100000
        students = "".join("%d_%d@" % (slot % 20 + 1, slot) for slot in range(1, 34))
        forms = "".join("%d_%d_%d@" % (k + 1, end, k) for k in range(15))
        lines += ["store set SAVED_KEY_ARCHIVE1 int 5",
                  "store set SAVED_KEY_ACTIVE_CHARA_LISTS str " + students,
                  "store set SAVED_KEY_ACTIVE_SELECTION_LIST str " + forms]
    lines.append("quit")
    subprocess.run([GAME, "--headless", "--save", path, "--script", "-"],
                   input="\n".join(lines) + "\n", text=True, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def pinned(command, core):
    return (["taskset", "-c", str(core)] if core is not None else []) + command


def click_tab(display, size, tab):
    width, height = size
    scale = width / 320
    x, y = (64 * tab + 32) * scale, height - 78 * scale
    env = dict(os.environ, DISPLAY=display)
    found = subprocess.run(["timeout", "20", "xdotool", "search", "--sync", "--onlyvisible",
                            "--name", "Tenkoro"], env=env, capture_output=True, text=True)
    if not found.stdout.split():
        return False
    window = found.stdout.split()[0]
    subprocess.run(["xdotool", "mousemove", "--window", window, str(int(x)), str(int(y)),
                    "click", "1"], env=env, check=True)
    return True


def measure_game(display, size, tab, full_floor, seconds, core, folder):
    save = os.path.join(folder, "save-%s.sqlite" % time.time())
    prepare_save(save, full_floor)
    log = os.path.join(folder, "game.log")
    env = dict(os.environ, DISPLAY=display, TENKORO_FRAME_REPORT="1", SDL_AUDIODRIVER="dummy")
    game = subprocess.Popen(pinned([GAME, "--size", "%dx%d" % size, "--save", save, "--log", log],
                                   core), env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(2)
    if not click_tab(display, size, tab):
        game.kill()
        game.wait()
        return None
    time.sleep(SETTLE)
    began, cpu = time.time(), cpu_seconds(game.pid)
    time.sleep(seconds)
    took, used = time.time() - began, cpu_seconds(game.pid) - cpu
    game.send_signal(signal.SIGTERM)
    game.wait(timeout=30)
    with open(log) as f:
        lines = f.readlines()
    os.remove(log)
    counts = [int(line.split()[1]) for line in lines if line.endswith("frames drawn in a second\n")]
    # The loop's own count at its end: frames run (drawn or, with nothing changed, left undrawn)
    # over the whole run, its start included.
    ran = [line.split() for line in lines if " run, in " in line]
    run_fps = int(ran[-1][4]) / float(ran[-1][7]) if ran else 0
    # The whole seconds of the measurement: the reports after the settling time, the last cut.
    measured = counts[2 + SETTLE:2 + SETTLE + int(seconds)]
    fps = sum(measured) / len(measured) if measured else 0
    return used / took, fps, run_fps


def measure_peer(display, size, seconds, core):
    env = dict(os.environ, DISPLAY=display)
    peer = subprocess.Popen(pinned([PEER, str(size[0]), str(size[1])], core), env=env,
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    time.sleep(1)
    began, cpu = time.time(), cpu_seconds(peer.pid)
    time.sleep(seconds)
    took, used = time.time() - began, cpu_seconds(peer.pid) - cpu
    peer.send_signal(signal.SIGTERM)
    out = peer.communicate(timeout=30)[0].split()
    frames, total = int(out[1]), float(out[4])
    return used / took, frames / total


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seconds", type=float, default=10)
    parser.add_argument("--sizes", default="640x1136,1080x2400")
    parser.add_argument("--core", type=int)
    parser.add_argument("--screens", default=",".join(TABS + ["full floor"]),
                        help="of hire,recipe,hunt,city,info,full floor")
    args = parser.parse_args()
    for program in (GAME, PEER):
        if not os.path.exists(program):
            sys.exit("build it first: cmake --build --preset default (%s is missing)" % program)
    ensure_tools()
    server, display = start_display()
    folder = tempfile.mkdtemp(prefix="window-speed-")
    try:
        print("load average %.1f %.1f %.1f on %d cores" % (os.getloadavg() + (os.cpu_count(),)))
        for text in args.sizes.split(","):
            size = tuple(int(v) for v in text.split("x"))
            peer_cpu, peer_fps = measure_peer(display, size, args.seconds, args.core)
            print("%s raw-SDL peer: %.3f of a core, %.1f fps" % (text, peer_cpu, peer_fps))
            cases = [(name, tab, False) for tab, name in enumerate(TABS)] + [("full floor", 0, True)]
            for name, tab, full in [c for c in cases if c[0] in args.screens.split(",")]:
                measured = measure_game(display, size, tab, full, args.seconds, args.core, folder)
                if measured is None:
                    print("%s %-10s: the window did not show" % (text, name), flush=True)
                    continue
                cpu, fps, run_fps = measured
                print("%s %-10s: %.3f of a core (%.2fx the peer), %.1f fps drawn, %.1f run" %
                      (text, name, cpu, cpu / peer_cpu if peer_cpu else 0, fps, run_fps),
                      flush=True)
    finally:
        server.terminate()
        server.wait()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
