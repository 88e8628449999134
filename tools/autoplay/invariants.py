"""The checks that must hold after every step of play, on the settings store's values."""

import json
import re

# What a player has earned; none of it may change across a restart or a trip to the background.
EARNED = re.compile(r"SAVED_KEY_(CURRENT_MONEY|BOOST_ITEM|TOTAL_HIRE_COUNT|MATERIAL_STATE\d+|"
                    r"CHARA_STATE\d+|COMPANY_STATES\d+|FOUND_RECIPE_HINT_LIST\d+|ARCHIVE\d+|"
                    r"TUTORIAL\d+)$")
# What a player earns by playing: compared both ways, so a value that vanished or came from
# nowhere is caught as surely as one that changed.
EARNED_VALUES = re.compile(r"SAVED_KEY_(CURRENT_MONEY|BOOST_ITEM|TOTAL_HIRE_COUNT|"
                           r"MATERIAL_STATE\d+|CHARA_STATE\d+|COMPANY_STATES\d+)$")
# What only ever grows, even when the game is killed in the middle of a step.
MONOTONE = re.compile(r"SAVED_KEY_(TOTAL_HIRE_COUNT|CHARA_STATE\d+|COMPANY_STATES\d+|ARCHIVE\d+|"
                      r"TUTORIAL\d+)$")
LISTS = {
    "SAVED_KEY_ACTIVE_CHARA_LISTS": re.compile(r"^\d+_\d+$"),
    "SAVED_KEY_ACTIVE_SELECTION_LIST": re.compile(r"^\d+_\d+_\d+$"),
    "SAVED_KEY_ACTIVE_COMPANY_MATERIAL_LIST": re.compile(r"^\d+_\d+$"),
    "SAVED_KEY_ACTIVE_STUDENT_MATERIAL_LIST": re.compile(r"^\d+_\d+$"),
}


def value(raw):
    """A store value as the driver prints it: a whole number, or a JSON-quoted string."""
    if raw.startswith('"'):
        # Most texts hold nothing to unescape (saved numbers and lists).
        return raw[1:-1] if "\\" not in raw else json.loads(raw)
    try:
        return int(raw)
    except ValueError:
        return raw


def number(store, key):
    v = store.get(key)
    if v is None:
        return 0
    if not v.startswith('"'):
        try:
            return int(v)
        except ValueError:
            pass
    v = value(v)
    return v if isinstance(v, int) else int(v or 0)


def entries(store, key):
    raw = store.get(key)
    if raw is None:
        return []
    text = value(raw)
    if text == "":
        return []
    if not isinstance(text, str) or not text.endswith("@"):
        raise ValueError("%s is not a list: %r" % (key, raw))
    return text[:-1].split("@")


def check(store, previous):
    """Problems of this store, alone and against the store after the step before."""
    problems = []
    if number(store, "SAVED_KEY_CURRENT_MONEY") < 0:
        problems.append("money below 0")
    if number(store, "SAVED_KEY_BOOST_ITEM") < 0:
        problems.append("business cards below 0")
    for key in store:
        if key.startswith("SAVED_KEY_MATERIAL_STATE") and not 0 <= number(store, key) <= 999:
            problems.append("%s outside 0-999: %s" % (key, store[key]))
    for key, form in LISTS.items():
        try:
            bad = [e for e in entries(store, key) if not form.match(e)]
        except ValueError as e:
            problems.append(str(e))
            continue
        if bad:
            problems.append("%s has entries that do not parse: %s" % (key, bad))
    try:
        slots = [int(e.split("_")[1]) for e in entries(store, "SAVED_KEY_ACTIVE_CHARA_LISTS")]
        if any(not 1 <= s <= 33 for s in slots):
            problems.append("a standing student outside slots 1-33: %s" % slots)
        if len(set(slots)) != len(slots):
            problems.append("two standing students share a slot: %s" % slots)
    except (ValueError, IndexError):
        pass
    if previous is not None:
        for key in previous:
            if key.startswith("SAVED_KEY_COMPANY_STATES") and \
                    number(store, key) < number(previous, key):
                problems.append("%s went down: %s -> %s" % (key, previous[key], store.get(key)))
            if key.startswith("SAVED_KEY_CHARA_STATE") and number(previous, key) == 2 and \
                    number(store, key) != 2:
                problems.append("%s went from 2 back to %s" % (key, store.get(key)))
    return problems


def lost(store, acknowledged, exact, allowed=()):
    """Earned values that differ from (exact) or fell below (not exact) what was acknowledged;
    the keys in allowed may change."""
    problems = []
    if exact:
        keys = set(acknowledged) | {key for key in store if EARNED_VALUES.match(key)}
        for key in sorted(keys - set(allowed)):
            if EARNED.match(key) and store.get(key) != acknowledged.get(key):
                problems.append("%s changed: %s -> %s" % (key, acknowledged.get(key, "absent"),
                                                          store.get(key, "absent")))
    for key, raw in acknowledged.items():
        if not exact and MONOTONE.match(key) and number(store, key) < number(acknowledged, key):
            problems.append("%s lost: %s -> %s" % (key, raw, store.get(key)))
        if not exact and key.startswith("SAVED_KEY_FOUND_RECIPE_HINT_LIST") and \
                not value(store.get(key, '""')):
            problems.append("%s lost" % key)
    return problems
