#!/usr/bin/env python3
"""The layout check: visits every screen of the headless game on a screen shape, reads the scene
tree and fails on what a player would see as broken layout.

    python3 tools/layout/check_layout.py --size 640x1136            # one shape, every screen
    python3 tools/layout/check_layout.py --size 450x800 --screen 'tab2*'
    python3 tools/layout/check_layout.py --list-screens
    python3 tools/layout/check_layout.py --all --write-known        # the faults of every shape,
                                                                    # as lines for exceptions.txt

What fails (each a rule name of the report and of tools/layout/exceptions.txt):
  button-off-screen  a button a player can press drawn partly off the screen
  button-under-bar   such a button drawn partly over the tab bar or the banner area
  button-overlap     two buttons that can be pressed at the same moment drawn over each other:
                     the one asked first (a larger one over a button too) takes the touch there
  text-off-screen    a text drawn partly off the screen
  text-out-of-plate  a text running out of the window, panel, cell or plate it is written on
  text-overlap       two texts drawn over each other
  tutorial-covers    a tutorial panel drawn over the view its step is about
Boxes are the boxes as drawn (a menu's touch lands on its items' boxes), cut to the scroll view
they are seen through. Every fault that exceptions.txt does not accept is printed with its screen,
shape, nodes and boxes, and the run exits with 1.
"""

import argparse
import os
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

from route import STARTS, make_progress_save, matches, visit_screens  # noqa: E402
from rules import faults_of  # noqa: E402

SHAPES = ["640x1136", "640x960", "768x1024", "1080x2400", "450x800"]
EXCEPTIONS = os.path.join(HERE, "exceptions.txt")


class Exception_:
    """One accepted fault: SCREEN | RULE | NODES | SHAPES | why (patterns with * as the one wildcard)."""

    def __init__(self, line, number):
        parts = [p.strip() for p in line.split("|")]
        if len(parts) != 5 or not parts[4]:
            raise ValueError("exceptions.txt line %d: want SCREEN | RULE | NODES | SHAPES | why"
                             % number)
        self.screen, self.rule, self.nodes, shapes, self.why = parts
        self.shapes = [s.strip() for s in shapes.split(",")]
        self.number = number

    def accepts(self, fault, shape):
        return (matches(fault.screen, self.screen) and fault.rule == self.rule
                and matches(fault.nodes, self.nodes) and any(matches(shape, s) for s in self.shapes))


def read_exceptions(path):
    found = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if line and not line.startswith("#"):
                found.append(Exception_(line, number))
    return found


def check(args, shape, start):
    """The number of screens walked from one start on one shape, and their faults as a list of
    (fault, shape)."""
    faults = []
    screens = 0
    for screen, tree in visit_screens(args.exe, shape, args.screen, [start], args.progress):
        screens += 1
        faults.extend((f, shape) for f in faults_of(screen, tree))
    return screens, faults


def place_of(screen):
    first = screen.split(" > ")[0]
    return first.split(" ")[0] if first.startswith("opening") else first


def known_lines(results):
    """The faults of every shape as exception lines, one a fault wherever it is seen, grouped by
    the place it is seen in."""
    seen = {}
    for fault, shape in results:
        key = (place_of(fault.screen), fault.rule, fault.nodes)
        where = seen.setdefault(key, ({}, set()))
        where[0][fault.screen] = True
        where[1].add(shape)
    lines_of = {}
    for (_, rule, nodes), (screens, shapes) in seen.items():
        # The screens of one place (a tab, the opening) under one pattern: the list stays short
        # and a route that changes its way to a screen keeps it accepted.
        screen = place_of(next(iter(screens))) + "*"
        listed = "*" if len(shapes) == len(SHAPES) else ", ".join(sorted(shapes))
        lines_of.setdefault(screen, []).append(
            "%s | %s | %s | %s | known fault, being mended"
            % (screen, rule, nodes.replace("|", "/"), listed))
    lines = []
    for screen in sorted(lines_of):
        lines += ["", "# --- %s ---" % screen] + sorted(lines_of[screen])
    return lines


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--exe", default=os.path.join(ROOT, "build", "default", "app", "tenkoro"))
    parser.add_argument("--size", action="append", help="a shape WxH (again for more)")
    parser.add_argument("--all", action="store_true", help="every shape: " + " ".join(SHAPES))
    parser.add_argument("--screen", default="*", help="only the screens matching this pattern")
    parser.add_argument("--start", action="append", choices=STARTS,
                        help="walk only from here (again for more; default: all of them)")
    parser.add_argument("--progress", help="the save of the game in progress to walk (default: "
                        "the player bot's short game, played first)")
    parser.add_argument("--make-progress", metavar="SAVE",
                        help="play the game in progress into SAVE and stop")
    parser.add_argument("--workers", type=int, default=6, help="games walked side by side")
    parser.add_argument("--exceptions", default=EXCEPTIONS)
    parser.add_argument("--list-screens", action="store_true")
    parser.add_argument("--write-known", action="store_true",
                        help="print every fault found as an exception line, accepted or not")
    args = parser.parse_args()
    shapes = SHAPES if args.all or not args.size else args.size
    args.start = args.start or STARTS
    if args.make_progress:
        make_progress_save(args.exe, args.make_progress)
        return 0
    if args.list_screens:
        for screen, _ in visit_screens(args.exe, shapes[0], args.screen, args.start,
                                       args.progress):
            print(screen)
        return 0
    with tempfile.TemporaryDirectory() as folder:
        if not args.progress and args.start != ["opening"]:
            args.progress = os.path.join(folder, "progress.sqlite")
            make_progress_save(args.exe, args.progress)
        walks = [(shape, start) for shape in shapes for start in args.start]
        with ThreadPoolExecutor(max_workers=min(len(walks), args.workers)) as pool:
            runs = list(pool.map(lambda walk: check(args, *walk), walks))
    results = [r for _, faults in runs for r in faults]
    screens = sum(n for n, _ in runs)
    if args.write_known:
        print("\n".join(known_lines(results)))
        return 0
    accepted = read_exceptions(args.exceptions)
    failing = [(f, s) for f, s in results if not any(e.accepts(f, s) for e in accepted)]
    for fault, shape in failing:
        print(fault.report(shape))
    print("layout check: %d screens on %s (%d screen views), %d faults, %d accepted, %d failing"
          % (screens // len(shapes), ", ".join(shapes), screens, len(results),
             len(results) - len(failing), len(failing)))
    return 1 if failing else 0


if __name__ == "__main__":
    sys.exit(main())
