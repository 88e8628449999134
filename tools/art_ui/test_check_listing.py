#!/usr/bin/env python3
"""The listing check itself: it must fail on a missing picture, a wrong size, a bad line
and a file that is not a PNG, and pass on a folder that matches."""

import os
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
CHECK = os.path.join(HERE, "check_listing.py")


def write_png(path, width, height):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    ihdr = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    chunk = b"IHDR" + ihdr
    with open(path, "wb") as fh:
        fh.write(b"\x89PNG\r\n\x1a\n" + struct.pack(">I", len(ihdr)) + chunk
                 + struct.pack(">I", zlib.crc32(chunk)))


class ListingCheck(unittest.TestCase):
    def run_check(self, listing_text, files, extra=()):
        with tempfile.TemporaryDirectory() as root:
            for rel, content in files.items():
                full = os.path.join(root, rel)
                if isinstance(content, tuple):
                    write_png(full, *content)
                else:
                    os.makedirs(os.path.dirname(full), exist_ok=True)
                    with open(full, "wb") as fh:
                        fh.write(content)
            listing = os.path.join(root, "listing.txt")
            with open(listing, "w", encoding="utf-8") as fh:
                fh.write(listing_text)
            base_only = os.path.join(root, "base_only.txt")
            with open(base_only, "w", encoding="utf-8") as fh:
                fh.write("# flat\nImages/flat.png\n")
            command = [sys.executable, CHECK, listing, root]
            command += [a.replace("BASE_ONLY", base_only) for a in extra]
            done = subprocess.run(command, capture_output=True, text=True)
            return done.returncode, done.stdout

    def test_matching_folder_passes(self):
        code, out = self.run_check("# comment\nImages/a/x.png 200x80\n\nImages/b.png 64x64\n",
                                   {"Images/a/x.png": (200, 80), "Images/b.png": (64, 64)})
        self.assertEqual(code, 0, out)
        self.assertIn("2 pictures listed, 0 problems", out)

    def test_faults_are_reported(self):
        cases = [
            ("missing file", "Images/x.png 10x10\n", {}, "missing: Images/x.png"),
            ("wrong size", "Images/x.png 10x10\n", {"Images/x.png": (10, 11)}, "wrong size: Images/x.png"),
            ("not a png", "Images/x.png 10x10\n", {"Images/x.png": b"GIF89a" + b"\0" * 40}, "wrong size"),
            ("bad line", "Images/x.png ten\n", {"Images/x.png": (10, 10)}, "expected 'PATH WIDTHxHEIGHT'"),
        ]
        for name, listing, files, message in cases:
            with self.subTest(name):
                code, out = self.run_check(listing, files)
                self.assertEqual(code, 1, out)
                self.assertIn(message, out)

    def test_larger_set_is_measured_at_its_scale_without_the_base_only_pictures(self):
        listing = "Images/x.png 10x20\nImages/flat.png 64x64\n"
        large = ["--scale", "2", "--base-only", "BASE_ONLY"]
        cases = [
            ("twice the size", {"Images/x.png": (20, 40)}, 0, "1 pictures listed, 0 problems"),
            ("base size", {"Images/x.png": (10, 20)}, 1, "wrong size: Images/x.png"),
            ("missing twin", {}, 1, "missing: Images/x.png"),
            ("stale base-only twin", {"Images/x.png": (20, 40), "Images/flat.png": (128, 128)}, 1,
             "not wanted at this scale: Images/flat.png"),
        ]
        for name, files, want, message in cases:
            with self.subTest(name):
                code, out = self.run_check(listing, files, large)
                self.assertEqual(code, want, out)
                self.assertIn(message, out)


if __name__ == "__main__":
    unittest.main()
