#!/usr/bin/env python3
"""Which student pictures the builder makes for a given character master, and
which design each key wears."""

import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, HERE)

import build_cast  # noqa: E402
import cast  # noqa: E402

SRC = os.path.join(HERE, "..", "..", "assets-src", "images", "cast")
PLACEHOLDERS = ["stu%02d" % n for n in range(1, 26)]


FOLDER = tempfile.TemporaryDirectory()


def master(rows):
    path = os.path.join(FOLDER.name, "character_master_%d.csv" % len(os.listdir(FOLDER.name)))
    with open(path, "w", encoding="utf-8") as f:
        f.write("".join(",".join(str(x) for x in row) + "\n" for row in rows))
    return path


def row(n, key):
    return [n, "名前", 2, "職種", key, 100, 1, 1, "1+2"]


class StudentKeys(unittest.TestCase):
    def test_placeholders_while_the_master_is_missing_or_short(self):
        self.assertEqual(build_cast.student_keys(None), PLACEHOLDERS)
        self.assertEqual(build_cast.student_keys("/no/such/character_master.csv"), PLACEHOLDERS)
        path = master([row(1, "asakura"), row(2, "stu03")])
        expected = ["asakura", "stu03"] + [k for k in PLACEHOLDERS if k != "stu03"]
        self.assertEqual(build_cast.student_keys(path), expected)

    def test_full_master_uses_its_keys_in_row_order(self):
        keys = ["k%02d" % n for n in range(30, 0, -1)]
        path = master([row(n, k) for n, k in enumerate(keys, 1)] + [row(31, "k05")])
        self.assertEqual(build_cast.student_keys(path), keys)

    def test_unsafe_or_missing_keys_are_skipped(self):
        rows = [row(n, "k%02d" % n) for n in range(1, 26)]
        rows += [row(26, "../etc"), row(27, "a b"), row(28, ""), [29, "short"]]
        keys = build_cast.student_keys(master(rows))
        self.assertEqual(keys, ["k%02d" % n for n in range(1, 26)])


class Designs(unittest.TestCase):
    def setUp(self):
        self.cast = cast.Cast(SRC)

    def test_keys_wear_their_own_design_and_others_take_the_unclaimed(self):
        own = [s["key"] for s in self.cast.students if "key" in s]
        keys = ["newcomer", own[3], own[0]]
        designs = self.cast.assign(keys)
        self.assertEqual(designs[1]["key"], own[3])
        self.assertEqual(designs[2]["key"], own[0])
        self.assertNotIn(designs[0].get("key"), (own[0], own[3]))

    def test_every_key_gets_a_distinct_design_until_they_run_out(self):
        keys = ["x%02d" % n for n in range(len(self.cast.students) + 3)]
        designs = self.cast.assign(keys)
        first = [(d["name"], d["hair_col"], d["suit"]) for d in designs[:len(self.cast.students)]]
        self.assertEqual(len(set(first)), len(first))
        reused = designs[len(self.cast.students)]
        self.assertNotEqual((reused["hair_col"], reused["suit"]),
                            (self.cast.students[0]["hair_col"], self.cast.students[0]["suit"]))

    def test_every_picture_of_the_plan_is_valid_svg_of_its_size(self):
        import xml.etree.ElementTree as ET
        for path, width, height, svg in build_cast.plan(self.cast, PLACEHOLDERS):
            root = ET.fromstring(svg)
            self.assertEqual((root.get("width"), root.get("height")), (str(width), str(height)), path)


if __name__ == "__main__":
    unittest.main()
