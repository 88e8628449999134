#!/usr/bin/env python3
"""Plays Tenkoro from a fresh save to the ending through the headless driver, the way a patient
player would: ten minutes of play, then the phone is put away for an hour.

    python3 tools/autoplay/play.py --full            # the whole game, report and plot
    python3 tools/autoplay/play.py --short           # to the first hire and company 4
    python3 tools/autoplay/play.py --short --kill    # the same while the game is killed now and then
"""

import argparse
import json
import os
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

from bot import AWAY_SECONDS, PLAY_SECONDS, STUCK_SECONDS, Bot, Stop  # noqa: E402
from content import Content  # noqa: E402
from game import Game, GameDied  # noqa: E402
from invariants import check, lost  # noqa: E402
import report  # noqa: E402
import tree  # noqa: E402

START_TIME = 1800000000
GOALS = {"short": "company 4 unlocked", "full": "ending"}


class Run:
    def __init__(self, args, save, log):
        self.args = args
        self.log = log
        self.game = Game(args.exe, save, args.seed, START_TIME, clock=args.resume_clock)
        self.bot = Bot(self.game, Content(os.path.join(ROOT, "assets")), log,
                       kill_rate=args.kill_rate if args.kill else 0.0, kill_seed=args.seed)
        self.sittings = 1
        self.bot.sitting_start = self.game.clock
        self.trace = open(args.trace, "w") if args.trace else None
        self.real_start = time.monotonic()

    def progress(self):
        """What counts as getting on: forms, hints, company steps, levels, tutorials, and hires
        while a company still waits for its count (words taken do not: a bot that only harvests
        is stuck; nor do hires once every company is open: one that only hires the same
        students again is stuck too)."""
        s = self.bot.store
        keys = ["SAVED_KEY_CHARA_STATE", "SAVED_KEY_COMPANY_STATES",
                "SAVED_KEY_FOUND_RECIPE_HINT_LIST", "SAVED_KEY_ARCHIVE", "SAVED_KEY_TUTORIAL"]
        if any(self.bot.company_state(i) == 0 for i in range(1, 9)):
            keys.append("SAVED_KEY_TOTAL_HIRE_COUNT")
        return tuple(sorted((k, v) for k, v in s.items() if k.startswith(tuple(keys))))

    def recover(self):
        """The game was killed: launch it again on the same save and check that nothing that had
        been acknowledged is gone."""
        bot, game = self.bot, self.game
        while True:
            try:
                game.relaunch()
                store = game.store()
                break
            except GameDied:
                continue
        problems = check(store, None) + lost(store, bot.acknowledged, exact=False)
        if problems:
            raise Stop("after a kill: " + "; ".join(problems))
        bot.note_changes(store)
        bot.store = store
        bot.acknowledged = dict(store)
        bot.forget_screen()

    def round_trip(self, what, lines):
        """Commands after which every earned value must read exactly as before."""
        bot = self.bot
        before = dict(bot.store)
        bot.last_action = what
        self.game.run(lines)
        store = self.game.store()
        problems = check(store, before) + lost(store, before, exact=True)
        if problems:
            raise Stop("after %s: %s" % (what, "; ".join(problems)))
        bot.store = store
        bot.acknowledged = dict(store)

    def put_away(self):
        """The end of a sitting: the phone goes to the background for an hour; every other time
        the game is started afresh when the player comes back."""
        # The next sitting starts when the player comes back, even if the game dies meanwhile.
        self.sittings += 1
        self.bot.sitting_start = self.game.clock + AWAY_SECONDS
        self.bot.end_sitting()
        self.round_trip("background and an hour away",
                        ["background", "wait %d" % AWAY_SECONDS, "foreground"])
        if self.sittings % 2 == 1:
            self.round_trip("restart", ["restart", "wait 1"])
            self.bot.forget_screen()

    def play(self, goal):
        bot, game = self.bot, self.game
        bot.read_store()
        bot.sample()
        last_progress, progress_at = self.progress(), game.clock
        steps = 0
        while not bot.reached(goal):
            if steps >= self.args.max_steps:
                raise Stop("no ending after %d steps" % steps, tree.outline(bot.screen))
            steps += 1
            try:
                if game.clock - bot.sitting_start >= PLAY_SECONDS:
                    self.put_away()
                    continue
                did = bot.step()
                bot.read_store()
            except GameDied:
                if not game.kill_fired:
                    raise Stop("the game ended by itself after %r" % bot.last_action,
                               tree.outline(bot.screen) if bot.screen else [])
                if self.trace:
                    self.trace.write("%.1f killed during %s\n" % (game.clock, bot.last_action))
                self.recover()
                continue
            if self.trace:
                self.trace.write("%.1f %s\n" % (game.clock, bot.last_action))
            if not did:
                try:
                    self.put_away()
                except GameDied:
                    self.recover()
            bot.steps = steps
            if bot.samples[-1][0] + 30 <= game.clock:
                bot.sample()
            now = self.progress()
            if now != last_progress:
                last_progress, progress_at = now, game.clock
            elif game.clock - progress_at > STUCK_SECONDS:
                raise Stop("stuck: no progress for two hours of game time (last: %r)" %
                           bot.last_action, tree.outline(bot.screen))
        bot.sample()
        return steps


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    kind = parser.add_mutually_exclusive_group()
    kind.add_argument("--full", action="store_const", dest="goal", const="full")
    kind.add_argument("--short", action="store_const", dest="goal", const="short")
    parser.add_argument("--kill", action="store_true", help="kill the game at random moments")
    parser.add_argument("--kill-rate", type=float, default=0.05,
                        help="chance that a step is cut short by SIGKILL (with --kill)")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--twice", action="store_true",
                        help="play twice and check that both runs are the same")
    parser.add_argument("--exe", default=os.path.join(ROOT, "build", "default", "app", "tenkoro"))
    parser.add_argument("--out", default=None, help="folder for report.txt, report.json, run.png")
    parser.add_argument("--max-steps", type=int, default=100000)
    parser.add_argument("--save", help="play on this save file and keep it (default: a fresh one)")
    parser.add_argument("--resume-clock", type=float, default=0,
                        help="with --save of an earlier run: its game clock in seconds")
    parser.add_argument("--trace", help="write every action with its game clock to this file")
    parser.add_argument("--quiet", action="store_true")
    args = parser.parse_args()
    args.goal = args.goal or "full"
    log = (lambda line: None) if args.quiet else (lambda line: print(line, flush=True))

    results = []
    for attempt in range(2 if args.twice else 1):
        with tempfile.TemporaryDirectory() as folder:
            run = Run(args, args.save or os.path.join(folder, "tenkoro.save"), log)
            try:
                steps = run.play(GOALS[args.goal])
            except Stop as stop:
                print("STOPPED at game clock %.0f s: %s" % (run.game.clock, stop.reason))
                print(report.text(report.build(run, 0, time.monotonic() - run.real_start)))
                print("\n".join(stop.outline[:200]))
                sys.exit(1)
            finally:
                run.game.close()
            results.append(report.build(run, steps, time.monotonic() - run.real_start))
    if args.twice:
        a, b = results
        if not args.kill and (a["milestones"] != b["milestones"] or a["totals"] != b["totals"]):
            print("STOPPED: the same seed played two different games")
            print(json.dumps([a["milestones"], b["milestones"]], indent=1)[:4000])
            sys.exit(1)
    result = results[-1]
    out = args.out or os.path.join(ROOT, "build", "autoplay")
    report.write(result, out, run.bot.samples)
    print(report.text(result))
    print("report: %s" % out)


if __name__ == "__main__":
    main()
