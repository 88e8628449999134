"""The way through every screen of the game, as the layout check walks it.

Two games are played on each shape. The first starts on a fresh save and taps through the opening
tutorial. The second is a game in progress (the player bot's short game: words held, forms made,
students hired, company 4 open) with every tutorial seen: each tab is opened, every named view it
shows is touched and, on what that opens, every named view that came with it. Each first touch
starts from the game launched again, so a dialog left open never hides the next screen.
"""

import json
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

TABS = 5
FIRST_LEVEL = 40  # views touched on each tab
SECOND_LEVEL = 12  # views touched on each screen a touch opened
OPENING_TAPS = 14  # taps through the opening tutorial
TAB_BAR_TYPE = "VeskButtonListView"
HOST_OVERLAY_TYPE = "HostOverlay"
DONE_TUTORIALS = ["SAVED_KEY_TUTORIAL%d" % n for n in range(64)]
# The player bot's clock starts here; the game in progress is played a day later.
BOT_START = 1800000000
LATER = BOT_START + 86400


def matches(text, pattern):
    """Patterns have one wildcard, *; everything else (brackets included) stands for itself."""
    return re.fullmatch(".*".join(re.escape(p) for p in pattern.split("*")), text) is not None


class Game:
    def __init__(self, exe, shape, save, clock):
        self.process = subprocess.Popen(
            [exe, "--headless", "--size", shape, "--time", str(clock), "--seed", "1",
             "--save", save, "--script", "-"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def send(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()

    def dump(self):
        self.send("dump")
        # Other commands may answer on the same stream; the tree is the line that opens with {.
        while True:
            line = self.process.stdout.readline()
            if not line:
                raise RuntimeError("the game stopped answering")
            if line.startswith("{"):
                return json.loads(line)

    def tap(self, x, y, settle=1):
        self.send("tap %.1f %.1f" % (x, y))
        self.send("wait %g" % settle)

    def tab(self, number):
        self.tap(64 * (number - 1) + 32, 78)

    def relaunch(self, number):
        self.send("restart")
        self.send("wait 1")
        self.tab(number % TABS + 1)
        self.tab(number)

    def quit(self):
        self.send("quit")
        self.process.stdin.close()
        self.process.wait(timeout=60)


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


def tab_name(tree, number):
    """tab3:RecipeScene, after the scene the tab shows."""
    for node in tree.get("children", []):
        for child in node.get("children", []):
            if child.get("type", "").endswith("Scene"):
                return "tab%d:%s" % (number, child["type"])
    return "tab%d" % number


def opening(exe, shape, folder):
    """A new player's first minutes: the opening tutorial, page by page."""
    game = Game(exe, shape, os.path.join(folder, "fresh.sqlite"), BOT_START)
    game.send("wait 1")
    yield "opening 0", game.dump()
    for n in range(1, OPENING_TAPS + 1):
        game.tap(160, 240, settle=1.5)
        yield "opening %d" % n, game.dump()
    game.quit()


def game_in_progress(exe, folder):
    """The player bot's short game, kept as a save."""
    save = os.path.join(folder, "progress.sqlite")
    subprocess.run([sys.executable, os.path.join(ROOT, "tools", "autoplay", "play.py"), "--short",
                    "--quiet", "--exe", exe, "--save", save, "--out",
                    os.path.join(folder, "bot")],
                   check=True, stdout=subprocess.DEVNULL)
    return save


def every_tab(exe, shape, folder):
    game = Game(exe, shape, game_in_progress(exe, folder), LATER)
    for key in DONE_TUTORIALS:
        game.send("store set %s int 1" % key)
    game.send("wait 1")
    for number in range(1, TABS + 1):
        game.relaunch(number)
        tree = game.dump()
        tab = tab_name(tree, number)
        yield tab, tree
        first = targets(tree)
        for name in list(first)[:FIRST_LEVEL]:
            game.relaunch(number)
            shown = targets(game.dump())
            if name not in shown:
                continue
            game.tap(*shown[name])
            tree = game.dump()
            yield "%s > %s" % (tab, name), tree
            opened = targets(tree)
            for second in [n for n in opened if n not in shown][:SECOND_LEVEL]:
                game.tap(*opened[second])
                yield "%s > %s > %s" % (tab, name, second), game.dump()
    game.quit()


def visit_screens(exe, shape, pattern="*"):
    """(screen name, dump) of every screen on one shape, the screens matching pattern."""
    with tempfile.TemporaryDirectory() as folder:
        for walk in (opening, every_tab):
            for screen, tree in walk(exe, shape, folder):
                if matches(screen, pattern):
                    yield screen, tree
