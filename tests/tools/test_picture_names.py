#!/usr/bin/env python3
"""The picture-name checker on a small tree: it passes a covered tree and names every gap."""

import os
import subprocess
import sys
import tempfile
import unittest

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_picture_names.py")

NAMES = """# pictures
Images/util/window.png
Images/charas/c_%s.png @students
Images/city/state_lv%d.png 0-1
"""
MASTER = "1,浅倉,5,営業,asakura,300,7,1,1+2\n2,白石,5,企画,shiraishi,300,7,1,3\n"
UI = "Images/util/window.png 10x10\nImages/city/state_lv0.png 10x10\nImages/city/state_lv1.png 10x10\n"
CAST = "Images/charas/c_asakura.png 8x8\nImages/charas/c_shiraishi.png 8x8\n"
CODE = ('auto a = make("Images/util/window.png");\n'
        'auto b = format("Images/charas/c_%s.png", key);\n'
        '// "Images/util/gone.png" in a comment does not count\n')


class PictureNamesTest(unittest.TestCase):
    def run_checker(self, **changes):
        files = {"names.txt": NAMES, "master.csv": MASTER, "ui/expected_images.txt": UI,
                 "cast/expected_images.txt": CAST, "src/Scene.cpp": CODE}
        files.update(changes)
        with tempfile.TemporaryDirectory() as root:
            for name, text in files.items():
                os.makedirs(os.path.dirname(os.path.join(root, name)), exist_ok=True)
                with open(os.path.join(root, name), "w", encoding="utf-8") as f:
                    f.write(text)
            result = subprocess.run(
                [sys.executable, CHECKER, "--names", os.path.join(root, "names.txt"),
                 "--csv", os.path.join(root, "master.csv"),
                 "--listing", os.path.join(root, "ui/expected_images.txt"),
                 "--listing", os.path.join(root, "cast/expected_images.txt"),
                 "--code", os.path.join(root, "src")],
                capture_output=True, text=True)
        return result.returncode, result.stdout

    def test_covered_tree_passes(self):
        self.assertEqual(self.run_checker(), (0, "0 problems\n"))

    def test_gaps_are_named(self):
        cases = [
            ({"cast/expected_images.txt": "Images/charas/c_asakura.png 8x8\n"},
             "Images/charas/c_shiraishi.png: named on line 3, in neither listing"),
            ({"ui/expected_images.txt": UI.replace("state_lv1", "state_lv2")},
             "Images/city/state_lv1.png: named on line 4, in neither listing"),
            ({"cast/expected_images.txt": CAST + "Images/util/window.png 10x10\n"},
             "Images/util/window.png: in more than one listing (ui and cast)"),
            ({"src/Scene.cpp": CODE + 'load("Images/util/missing.png");\n'},
             "Scene.cpp:4: Images/util/missing.png is in no listing"),
            ({"src/Scene.cpp": CODE + 'load("Images/saiyou/checker_%d.png", n);\n'},
             "Scene.cpp:4: Images/saiyou/checker_%d.png is no family of"),
            ({"names.txt": NAMES + "Images/city/button_%s.png\n"},
             "names.txt:5: a family needs one %s or %d and its values"),
        ]
        for changes, expected in cases:
            with self.subTest(expected=expected):
                code, output = self.run_checker(**changes)
                self.assertEqual(code, 1)
                self.assertIn(expected, output)
                self.assertIn("1 problems", output)


if __name__ == "__main__":
    unittest.main()
