#!/usr/bin/env python3
"""Draws every screen the headless game can reach and reports the peak resident size.

A player past every tutorial opens each tab, touches every named view the tab shows and,
on what that opens, every named view that came with it; each screen is drawn (a screenshot)
before the next touch. Each first touch starts from a game restarted in the same process. At the end it prints how many screens were drawn, how many pictures
they showed between them, and the process's peak and final resident size.

    python3 scripts/every-screen-rss.py [--size WxH] [build/default/app/tenkoro]
"""

import argparse
import json
import os
import subprocess
import tempfile

TABS = 5
FIRST_LEVEL = 40  # views touched on each tab
SECOND_LEVEL = 12  # views touched on each screen a touch opened
TAB_BAR_TYPE = "VeskButtonListView"
# What the host draws over the game (advertisement stand-ins, web views, alerts) is not a view.
HOST_OVERLAY_TYPE = "HostOverlay"
# Every tutorial seen, so no tutorial holds the tab bar.
DONE_TUTORIALS = ["SAVED_KEY_TUTORIAL%d" % n for n in range(64)]


class Game:
    def __init__(self, exe, folder, size):
        self.folder = folder
        self.process = subprocess.Popen(
            [exe, "--headless", "--time", "1700000000", "--seed", "1",
             "--save", os.path.join(folder, "settings.sqlite"), "--script", "-"] +
            (["--size", size] if size else []),
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.screens = 0
        self.pictures = set()

    def send(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()

    def dump(self):
        self.send("dump")
        # Other commands may answer on the same stream; the tree is the line that opens with {.
        while True:
            line = self.process.stdout.readline()
            if not line:
                return {}
            if line.startswith("{"):
                return json.loads(line)

    def look(self):
        """Draws the screen and reads it back."""
        self.send("screenshot " + os.path.join(self.folder, "screen.png"))
        self.screens += 1
        tree = self.dump()
        for node in walk(tree):
            if node.get("shown") and node.get("texture"):
                self.pictures.add(node["texture"])
        return tree

    def tap(self, x, y, settle=1):
        self.send("tap %.1f %.1f" % (x, y))
        self.send("wait %g" % settle)

    def tab(self, number):
        self.tap(64 * (number - 1) + 32, 78)

    def memory(self):
        status = {}
        with open("/proc/%d/status" % self.process.pid) as f:
            for line in f:
                key, _, value = line.partition(":")
                status[key] = value.strip()
        return status.get("VmHWM", "?"), status.get("VmRSS", "?")

    def quit(self):
        self.send("quit")
        self.process.stdin.close()
        self.process.wait(timeout=60)


def walk(node):
    yield node
    for child in node.get("children", []):
        yield from walk(child)


def targets(tree):
    """The named views shown on screen, outside the tab bar, by name, with their centres."""
    found = {}

    def visit(node):
        if node.get("type") in (TAB_BAR_TYPE, HOST_OVERLAY_TYPE) or not node.get("shown", True):
            return
        name, rect = node.get("name"), node.get("rect", [0, 0, 0, 0])
        if name and rect[2] > 0 and rect[3] > 0 and name not in found:
            found[name] = (rect[0] + rect[2] / 2, rect[1] + rect[3] / 2)
        for child in node.get("children", []):
            visit(child)

    visit(tree)
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--size", help="the window's size, as 1080x2400 (else the game's own)")
    parser.add_argument("exe", nargs="?", default="build/default/app/tenkoro")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as folder:
        game = Game(args.exe, folder, args.size)
        for key in DONE_TUTORIALS:
            game.send("store set %s int 1" % key)
        game.send("restart")
        game.send("wait 1")
        for number in range(1, TABS + 1):
            game.tab(number % TABS + 1)
            game.tab(number)
            first = targets(game.look())
            for name in list(first)[:FIRST_LEVEL]:
                # A dialog may hold the tab bar: each touch starts from the game just launched.
                game.send("restart")
                game.send("wait 1")
                game.tab(number % TABS + 1)
                game.tab(number)
                shown = targets(game.look())
                if name not in shown:
                    continue
                game.tap(*shown[name])
                opened = targets(game.look())
                for second in [n for n in opened if n not in shown][:SECOND_LEVEL]:
                    game.tap(*opened[second])
                    game.look()
        peak, now = game.memory()
        game.quit()
    print("screens drawn: %d" % game.screens)
    print("pictures shown: %d" % len(game.pictures))
    print("peak resident size: %s (at the end: %s)" % (peak, now))


if __name__ == "__main__":
    main()
