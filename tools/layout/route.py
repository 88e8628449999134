"""The way through every screen of the game, as the layout check walks it.

Two games are walked on each shape: a new player's, from a fresh save through the opening
tutorial, and a game in progress (the player bot's short game: words held, forms made, students
hired, company 4 open, with every tutorial seen) from each of its tabs. On every screen the walk
presses each button a player can press, touches each named view (a student, a word, a row) and,
when a page or a tutorial waits for a touch anywhere, touches the screen; every screen that comes
of it is read and walked in turn, up to a few presses deep. Each screen is reached again from the
game launched anew, so a dialog left open never hides the next one.
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

from rules import TEXT_TYPES, Screen, on_root, pressable_buttons  # noqa: E402

TABS = 5
DEPTH = 4  # presses from a tab (a touch that turns a page does not count)
OPENING_DEPTH = 8  # presses into a new game: the opening tutorial leads the way
PAGES = 40  # pages turned one after another at most
SCREENS = 400  # screens read at most in one game
SETTLE = 1.5  # seconds a screen is given to come in after a touch
DONE_TUTORIALS = ["SAVED_KEY_TUTORIAL%d" % n for n in range(64)]
# The player bot's clock starts here; the game in progress is played a day later.
BOT_START = 1800000000
LATER = BOT_START + 86400
# Back an hour after the game in progress was last played: the welcome back greets the player.
BACK = LATER + 3600
# The scenes of the tabs: a touch anywhere on them is no page to turn.
TAB_SCENES = ("HireScene", "RecipeScene", "HuntScene", "CityScene", "InfoScene")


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

    def tutorials(self):
        """The saved steps of the tutorials, as key=value lines."""
        self.send("store dump")
        self.send("store get LAYOUT_CHECK_END")
        found = []
        while True:
            line = self.process.stdout.readline()
            if not line or line.startswith("LAYOUT_CHECK_END="):
                return tuple(found)
            if line.startswith("SAVED_KEY_TUTORIAL"):
                found.append(line.strip())

    def tap(self, x, y, settle=SETTLE):
        self.send("tap %.1f %.1f" % (x, y))
        self.send("wait %g" % settle)

    def tab(self, number):
        self.tap(64 * (number - 1) + 32, 78, 1)

    def quit(self):
        self.send("quit")
        self.process.stdin.close()
        self.process.wait(timeout=60)


class Step:
    """One touch of the way: what it is called in a screen's name, and where it lands."""

    def __init__(self, name, x, y, page=False):
        self.name, self.x, self.y, self.page = name, x, y, page


def short_name(view, whole=False):
    """A button as a screen's name calls it: its name or the name of the view around it, with
    its picture when that is not enough to tell it from another."""
    if view.name:
        return view.name
    named = next((a.name for a in view.ancestors() if a.name), "")
    own = os.path.splitext(os.path.basename(view.picture()))[0] or view.type
    if named and not whole:
        return named
    return "%s:%s" % (named, own) if named else own


def first_taker(screen, after_buttons):
    """The first view that takes every touch (a dialog, a page, a list), short of the tab's own
    scene; with after_buttons False, only when no button is asked before it (a page waiting for
    a touch anywhere)."""
    for view in sorted((v for v in screen.views if "touch" in v.raw),
                       key=lambda v: v.raw["touch"]["rank"]):
        if view.type == "HostOverlay" or not view.shown:
            continue
        if "enabled" in view.raw:
            if not after_buttons:
                return None
            continue
        if view.raw["touch"]["swallows"]:
            return None if view.type in TAB_SCENES else view
    return None


def paging_view(screen):
    return first_taker(screen, after_buttons=False)


def in_tab_bar(view):
    """The tab bar, and what leads to a tab from beside it: a tab's mark, the goal strip."""
    if on_root(view) and (view.name.startswith("tabBadge") or view.name == "goalStrip"):
        return True
    return any(on_root(a) and (a.type == "VeskButtonListView" or a.name == "goalStrip")
               for a in view.ancestors())


def steps_of(screen, at_start, tabs=False):
    """What a player can touch on a screen: its buttons (the tab bar's only when asked for: each
    tab of the game in progress is walked from its own start), on a tab itself its named views that are not backgrounds (a student, a
    word), and the page when one waits for a touch."""
    page = paging_view(screen)
    if page:
        return [Step("page", 160, 200, page=True)]
    steps, names = [], set()
    half = screen.window.area() / 2
    for button in pressable_buttons(screen):
        if in_tab_bar(button) and not tabs:
            continue
        name = short_name(button)
        if name in names:
            name = short_name(button, whole=True)
        if name not in names:
            names.add(name)
            steps.append(Step(name, *button.seen.centre()))
    for view in screen.views if at_start else []:
        if (view.name and view.name not in names and view.drawn() and view.type not in TEXT_TYPES
                and view.seen.area() < half and view.seen.inside(screen.window, 0)
                and not in_tab_bar(view)):
            names.add(view.name)
            steps.append(Step(view.name, *view.seen.centre()))
    return steps


def signature(screen):
    """What tells two screens apart: their buttons, the dialog or page over the tab, and what it
    says. (A word harvested, a student hired or a switch turned leaves the screen what it
    was.)"""
    buttons = tuple(sorted(short_name(b) for b in pressable_buttons(screen)))
    dialog = first_taker(screen, after_buttons=True)
    texts = ()
    if dialog:
        texts = tuple(v.text for v in screen.views if v.type in TEXT_TYPES and v.drawn())
    return buttons, dialog.type if dialog else "", texts


def screen_name(start, steps):
    parts, pages = [start], 0
    for step in steps + [None]:
        if step and step.page:
            pages += 1
            continue
        if pages:
            parts.append("page %d" % pages)
            pages = 0
        if step:
            parts.append(step.name)
    return " > ".join(parts)


class Walk:
    """Walks the screens of one game from one starting screen. Each screen is reached from the
    game launched again on the save as it was, so what one screen's touches saved never changes
    another screen."""

    def __init__(self, launch, start, tabs=False, depth=DEPTH, tutorials=False):
        self.launch, self.start, self.tabs, self.depth = launch, start, tabs, depth
        # In a new game the same screen comes back as the tutorials go on: what they have
        # reached tells it apart.
        self.tutorials = tutorials
        self.seen = set()
        self.game = None
        self.at = None  # the steps the game is known to stand at
        self.read = 0

    def replay(self, steps):
        if self.at is steps:
            return
        self.at = steps
        if self.game:
            self.game.quit()
        self.game = self.launch()
        for step in steps:
            self.game.tap(step.x, step.y)

    def screens(self):
        self.replay([])
        tree = self.game.dump()
        self.seen.add(self.mark(tree))
        yield self.start, tree
        yield from self.explore([], Screen(self.start, tree), 0, 0)
        self.game.quit()

    def mark(self, tree):
        mark = signature(Screen("", tree))
        return mark + (self.game.tutorials(),) if self.tutorials else mark

    def explore(self, steps, screen, depth, pages):
        if depth >= self.depth or pages >= PAGES:
            return
        here = self.mark(screen.tree)
        for step in steps_of(screen, not steps, self.tabs):
            if self.read >= SCREENS:
                return
            self.replay(steps)
            self.game.tap(step.x, step.y)
            self.at = None
            tree = self.game.dump()
            self.read += 1
            mark = self.mark(tree)
            if mark == here:
                self.at = steps  # the touch changed nothing: the next one starts from here
            if mark in self.seen:
                continue
            self.seen.add(mark)
            way = steps + [step]
            name = screen_name(self.start, way)
            yield name, tree
            yield from self.explore(way, Screen(name, tree), depth + (not step.page),
                                    pages + 1 if step.page else 0)


class Launcher:
    """Launches the game on a copy of a save (a fresh one when there is none to copy)."""

    def __init__(self, exe, shape, folder, save, clock):
        self.exe, self.shape, self.clock = exe, shape, clock
        self.save = save
        self.work = os.path.join(folder, "walk.sqlite")

    def __call__(self, tab=0):
        for suffix in ("", "-wal", "-shm"):
            if os.path.exists(self.work + suffix):
                os.remove(self.work + suffix)
        if self.save:
            shutil.copyfile(self.save, self.work)
        game = Game(self.exe, self.shape, self.work, self.clock)
        game.send("wait 1")
        if tab:
            game.tab(tab % TABS + 1)
            game.tab(tab)
        return game


def tab_name(tree, number):
    """tab3:HuntScene, after the scene the tab shows."""
    for node in tree.get("children", []):
        for child in node.get("children", []):
            if child.get("type", "") in TAB_SCENES:
                return "tab%d:%s" % (number, child["type"])
    return "tab%d" % number


# The game in progress with something under way, each a tab, then driver lines and what to press
# there: a form just put up for selection (the floor counts down), a word just taken from the
# session room (so does the room), a form made of words that do not fit (the failure's note).
STOCK = ["store set SAVED_KEY_MATERIAL_STATE%d int 3" % n for n in range(1, 40)]
UNDER_WAY = {
    "countdown1": (1, STOCK + ["execButton", "putButton*", "closeButton"]),
    "countdown3": (3, ["material_*"]),
    "failure2": (2, STOCK + ["hintButton", "hintRowButton*"] +
                 [p for n in (1, 2, 3) for p in ("recipeSlotButton%d?" % n, "materialButton*?")] +
                 ["execButton", "wait 1.6"]),
}
STARTS = (["opening"] + ["tab%d" % n for n in range(1, TABS + 1)] + ["away"] +
          sorted(UNDER_WAY))


def make_progress_save(exe, save):
    """The player bot's short game, kept as a save, with every tutorial seen."""
    folder = os.path.dirname(os.path.abspath(save))
    subprocess.run([sys.executable, os.path.join(ROOT, "tools", "autoplay", "play.py"), "--short",
                    "--quiet", "--exe", exe, "--save", save, "--out",
                    os.path.join(folder, "layout-bot")],
                   check=True, stdout=subprocess.DEVNULL)
    game = Game(exe, "320x480", save, LATER)
    for key in DONE_TUTORIALS:
        game.send("store set %s int 1" % key)
    game.quit()


def under_way(game, presses):
    """Presses, one after another, the first thing of each name pattern a player can touch (a
    driver line is sent as it is; a pattern ending in ? is pressed only when there is one)."""
    for pattern in presses:
        if pattern.startswith(("store ", "wait ")):
            game.send(pattern)
            continue
        optional = pattern.endswith("?")
        pattern = pattern.rstrip("?")
        screen = Screen("", game.dump())
        step = next((s for s in steps_of(screen, True) if matches(s.name, pattern)), None)
        if step is None and optional:
            continue
        if step is None:
            raise RuntimeError("nothing to press matches %s" % pattern)
        game.tap(step.x, step.y)
    return game


def walk_from(start, exe, shape, folder, progress):
    """The screens of one start: the opening on a fresh save, or a tab of the game in progress."""
    if start == "opening":
        yield from Walk(Launcher(exe, shape, folder, None, BOT_START), start, tabs=True,
                         depth=OPENING_DEPTH, tutorials=True).screens()
        return
    if start == "away":
        # The panel closes at one touch onto the hiring floor, which tab1 walks already.
        yield from Walk(Launcher(exe, shape, folder, progress, BACK), start, depth=0).screens()
        return
    if start in UNDER_WAY:
        number, presses = UNDER_WAY[start]
        launch = Launcher(exe, shape, folder, progress, LATER)
        yield from Walk(lambda: under_way(launch(number), presses), start, depth=0).screens()
        return
    number = int(start[3:])
    launch = Launcher(exe, shape, folder, progress, LATER)
    first = launch(number)
    name = tab_name(first.dump(), number)
    first.quit()
    yield from Walk(lambda: launch(number), name).screens()


def visit_screens(exe, shape, pattern="*", starts=STARTS, progress=None):
    """(screen name, dump) of every screen on one shape from the given starts, the screens
    matching pattern. progress is the save of the game in progress (made when not given)."""
    with tempfile.TemporaryDirectory() as folder:
        if progress is None and starts != ["opening"]:
            progress = os.path.join(folder, "progress.sqlite")
            make_progress_save(exe, progress)
        for start in starts:
            for screen, tree in walk_from(start, exe, shape, folder, progress):
                if matches(screen, pattern):
                    yield screen, tree
