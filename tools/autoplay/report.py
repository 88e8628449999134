"""The end-of-run report: game-clock times of every step, totals, and the picture."""

import json
import os

import plot


def clock(seconds):
    s = int(seconds)
    return "%d:%02d:%02d" % (s // 3600, s % 3600 // 60, s % 60)


def build(run, steps, real_seconds):
    bot, game = run.bot, run.game
    return {
        "milestones": [[round(t, 2), what] for t, what in bot.milestones],
        "totals": {
            "game_seconds": round(game.clock, 2),
            "hires": bot.num("SAVED_KEY_TOTAL_HIRE_COUNT"),
            "money_earned": bot.money_in,
            "money_spent": bot.money_out,
            "money_left": bot.num("SAVED_KEY_CURRENT_MONEY"),
            "cards_used": bot.cards_used,
            "cards_received": bot.cards_got,
            "words_taken": bot.words_taken,
            "words_bought": bot.words_bought,
            "staff_level": bot.num("SAVED_KEY_ARCHIVE1"),
            "speaker_level": bot.num("SAVED_KEY_ARCHIVE2"),
        },
        "run": {
            "real_seconds": round(real_seconds, 1),
            "steps": steps,
            "commands": game.commands,
            "sittings": run.sittings,
            "launches": game.launches,
            "kills": game.kills,
            "hints_seen_again": bot.hints_again,
        },
    }


def text(result):
    t, r = result["totals"], result["run"]
    lines = ["game clock  step"]
    lines += ["%10s  %s" % (clock(s), what) for s, what in result["milestones"]]
    lines.append("")
    lines.append("game time %s over %d sittings (10 min play, 1 h away); real time %.1f s" %
                 (clock(t["game_seconds"]), r["sittings"], r["real_seconds"]))
    lines.append("hires %d; money earned %d, spent %d, left %d; business cards used %d "
                 "(%d received); words harvested %d, bought %d; staff Lv%d, speaker Lv%d" %
                 (t["hires"], t["money_earned"], t["money_spent"], t["money_left"],
                  t["cards_used"], t["cards_received"], t["words_taken"], t["words_bought"],
                  t["staff_level"], t["speaker_level"]))
    lines.append("%d steps, %d driver commands, %d launches, %d kills; %d visits to see a hint "
                 "again that a kill cut off" % (r["steps"], r["commands"], r["launches"],
                                                r["kills"], r["hints_seen_again"]))
    return "\n".join(lines)


def write(result, folder, samples):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "report.json"), "w") as f:
        json.dump(result, f, indent=1, ensure_ascii=False)
    with open(os.path.join(folder, "report.txt"), "w") as f:
        f.write(text(result) + "\n")
    hours = [s[0] / 3600 for s in samples]
    plot.chart(os.path.join(folder, "run.png"), hours, [
        ("HIRES", [("HIRES", [s[1] for s in samples])], False),
        ("MONEY", [("MONEY", [s[2] for s in samples])], False),
        ("COMPANY STATES", [("C%d" % i, [s[3][i] for s in samples]) for i in range(1, 9)], True),
    ], "TENKORO AUTOPLAY")
