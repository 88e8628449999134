#!/usr/bin/env python3
"""Checks the built sound effects and the recipe builder's handling of bad recipes.

usage: test_sounds.py SOUNDS_DIR NAME...
"""

import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "sound"))
import build_sound  # noqa: E402

SOUNDS_DIR = ""
NAMES = []
LEVEL_TOLERANCE_DB = 1.0
# One mp3 frame of encoder delay (the player skips it) and a millisecond of slack.
CODEC_LEAD_IN_SECONDS = 0.027
# The slow swells are allowed to rise from quiet on purpose.
SWELLS = {"se_recipe_creationg": 0.07, "se_joy_cheer": 0.035}
TAIL_DB = -40.0


def info(path, flag):
    return subprocess.run(["sox", "--i", flag, path], capture_output=True, text=True,
                          check=True).stdout.strip()


class BuiltSounds(unittest.TestCase):
    def test_every_effect_is_a_short_44k_mp3(self):
        for name in NAMES:
            with self.subTest(name=name):
                path = os.path.join(SOUNDS_DIR, name + ".mp3")
                self.assertTrue(os.path.isfile(path), path + " was not built")
                self.assertEqual(info(path, "-t"), "mp3")
                self.assertEqual(info(path, "-r"), "44100")
                self.assertLessEqual(float(info(path, "-D")), 2.0)

    def test_effects_share_one_loudness(self):
        for name in NAMES:
            with self.subTest(name=name):
                path = os.path.join(SOUNDS_DIR, name + ".mp3")
                level = build_sound.loudest_window_db(build_sound.samples(path))
                self.assertAlmostEqual(level, build_sound.TARGET_LEVEL_DB,
                                       delta=LEVEL_TOLERANCE_DB)
                self.assertLess(build_sound.peak_db(path), 0.0)

    def test_effects_start_at_once_and_fade_out(self):
        for name in NAMES:
            with self.subTest(name=name):
                values = build_sound.raw_samples(os.path.join(SOUNDS_DIR, name + ".mp3"))
                self.assertLessEqual(build_sound.lead_in_seconds(values),
                                     SWELLS.get(name, CODEC_LEAD_IN_SECONDS))
                self.assertLess(build_sound.tail_level_db(values), TAIL_DB)


class BadRecipes(unittest.TestCase):
    CASES = [
        ("unknown kind", "chord at=0 len=0.1\n", "unknown line kind"),
        ("unknown key", "tone len=0.1 freq=440 volume=3\n", "unknown keys"),
        ("missing frequency", "tone len=0.1\n", "needs freq"),
        ("bad wave", "tone len=0.1 wave=organ freq=440\n", "wave must be"),
        ("fades longer than the layer", "tone len=0.1 freq=440 attack=0.2\n", "attack + release"),
        ("not a number", "tone len=short freq=440\n", "len must be a number"),
        ("empty recipe", "post reverb=10\n", "no tone or noise"),
        ("too long", "tone len=2.5 freq=440\n", "longer than"),
    ]

    def test_bad_recipe_is_refused_and_writes_nothing(self):
        builder = os.path.join(ROOT, "tools", "sound", "build_sound.py")
        for label, text, message in self.CASES:
            with self.subTest(label), tempfile.TemporaryDirectory() as work:
                recipe = os.path.join(work, "bad.txt")
                out = os.path.join(work, "bad.mp3")
                with open(recipe, "w", encoding="utf-8") as fh:
                    fh.write(text)
                result = subprocess.run([sys.executable, builder, recipe, out],
                                        capture_output=True, text=True)
                self.assertEqual(result.returncode, 1)
                self.assertIn(message, result.stderr)
                self.assertEqual(os.listdir(work), ["bad.txt"])


if __name__ == "__main__":
    SOUNDS_DIR, NAMES = sys.argv[1], sys.argv[2:]
    unittest.main(argv=sys.argv[:1])
