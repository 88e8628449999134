#!/usr/bin/env python3
"""The bot's store checks: each broken store is caught, a sound one passes."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from invariants import check, lost  # noqa: E402

SOUND = {
    "SAVED_KEY_CURRENT_MONEY": "900",
    "SAVED_KEY_BOOST_ITEM": "3",
    "SAVED_KEY_TOTAL_HIRE_COUNT": "8",
    "SAVED_KEY_MATERIAL_STATE11": "4",
    "SAVED_KEY_CHARA_STATE4": "2",
    "SAVED_KEY_COMPANY_STATES7": "4",
    "SAVED_KEY_FOUND_RECIPE_HINT_LIST4": '"1799998806"',
    "SAVED_KEY_ACTIVE_CHARA_LISTS": '"4_1@1_33@"',
    "SAVED_KEY_ACTIVE_SELECTION_LIST": '"2_1800000623_2@"',
    "SAVED_KEY_ACTIVE_COMPANY_MATERIAL_LIST": '"11_1@13_2@"',
    "SAVED_KEY_ACTIVE_STUDENT_MATERIAL_LIST": '""',
}


def changed(**values):
    store = dict(SOUND)
    store.update(values)
    return store


class StoreChecks(unittest.TestCase):
    def test_a_sound_store_passes(self):
        self.assertEqual(check(SOUND, SOUND), [])
        self.assertEqual(lost(SOUND, SOUND, exact=True), [])

    def test_each_broken_store_is_caught(self):
        cases = [
            ("money below 0", changed(SAVED_KEY_CURRENT_MONEY="-1")),
            ("business cards below 0", changed(SAVED_KEY_BOOST_ITEM="-2")),
            ("outside 0-999", changed(SAVED_KEY_MATERIAL_STATE11="1000")),
            ("outside 0-999", changed(SAVED_KEY_MATERIAL_STATE11="-1")),
            ("outside slots 1-33", changed(SAVED_KEY_ACTIVE_CHARA_LISTS='"4_34@"')),
            ("outside slots 1-33", changed(SAVED_KEY_ACTIVE_CHARA_LISTS='"4_0@"')),
            ("share a slot", changed(SAVED_KEY_ACTIVE_CHARA_LISTS='"4_3@5_3@"')),
            ("do not parse", changed(SAVED_KEY_ACTIVE_SELECTION_LIST='"2_x_2@"')),
            ("is not a list", changed(SAVED_KEY_ACTIVE_COMPANY_MATERIAL_LIST='"11_1"')),
            ("went down", changed(SAVED_KEY_COMPANY_STATES7="3")),
            ("from 2 back", changed(SAVED_KEY_CHARA_STATE4="1")),
        ]
        for what, store in cases:
            with self.subTest(what):
                problems = check(store, SOUND)
                self.assertTrue(any(what in p for p in problems), problems)

    def test_earned_values_must_stay_across_a_restart_and_grow_across_a_kill(self):
        spent = changed(SAVED_KEY_CURRENT_MONEY="400")
        self.assertTrue(lost(spent, SOUND, exact=True))
        self.assertEqual(lost(spent, SOUND, exact=False), [])  # spending is no loss
        for key, raw in [("SAVED_KEY_TOTAL_HIRE_COUNT", "7"), ("SAVED_KEY_COMPANY_STATES7", "1"),
                         ("SAVED_KEY_FOUND_RECIPE_HINT_LIST4", '""')]:
            with self.subTest(key):
                self.assertTrue(lost(changed(**{key: raw}), SOUND, exact=False))
        gone = dict(SOUND)
        del gone["SAVED_KEY_CHARA_STATE4"]
        self.assertTrue(lost(gone, SOUND, exact=False))
        # Across a restart or a trip to the background nothing earned may vanish, change or
        # come from nowhere: money, hires, states, stock and cards alike.
        for key in ("SAVED_KEY_CURRENT_MONEY", "SAVED_KEY_BOOST_ITEM", "SAVED_KEY_TOTAL_HIRE_COUNT",
                    "SAVED_KEY_MATERIAL_STATE11", "SAVED_KEY_CHARA_STATE4",
                    "SAVED_KEY_COMPANY_STATES7"):
            with self.subTest(vanished=key):
                gone = dict(SOUND)
                del gone[key]
                self.assertTrue(any(key in p for p in lost(gone, SOUND, exact=True)))
                self.assertTrue(any(key in p for p in lost(SOUND, gone, exact=True)))
        for key in ("SAVED_KEY_MATERIAL_STATE12", "SAVED_KEY_CHARA_STATE9",
                    "SAVED_KEY_COMPANY_STATES2"):
            with self.subTest(from_nowhere=key):
                self.assertTrue(lost(changed(**{key: "1"}), SOUND, exact=True))
        more = changed(SAVED_KEY_BOOST_ITEM="6")
        self.assertTrue(lost(more, SOUND, exact=True))
        self.assertEqual(lost(more, SOUND, exact=True, allowed={"SAVED_KEY_BOOST_ITEM"}), [])
        # A list of floating words comes and goes; it is no earned value.
        self.assertEqual(lost(changed(SAVED_KEY_ACTIVE_COMPANY_MATERIAL_LIST='""'), SOUND,
                              exact=True), [])


if __name__ == "__main__":
    unittest.main()
