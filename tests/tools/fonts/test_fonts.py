#!/usr/bin/env python3
"""Checks the built bitmap fonts against the character set, and the character collector.

usage: test_fonts.py FONTS_DIR CHARSET [--twin-of BASE_FONTS_DIR SCALE] NAME...

With --twin-of the fonts are the large set: each must measure exactly SCALE times its base
font, character by character, on the same pages.
"""

import os
import re
import struct
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
COLLECTOR = os.path.join(ROOT, "tools", "fonts", "collect_charset.py")
FONTS_DIR = ""
CHARSET = ""
NAMES = []
BASE_DIR = ""
SCALE = 1
MEASURES = ("x", "y", "width", "height", "xoffset", "yoffset", "xadvance")
FIELD = re.compile(r'(\w+)=("[^"]*"|\S+)')


def read_fnt(path):
    """The lines of a text font description as (kind, fields) pairs."""
    lines = []
    with open(path, encoding="utf-8") as fh:
        for raw in fh:
            kind, _, rest = raw.strip().partition(" ")
            lines.append((kind, {k: v.strip('"') for k, v in FIELD.findall(rest)}))
    return lines


def own_characters(name):
    """The characters a font's definition keeps it to, or None for the game's whole set."""
    with open(os.path.join(ROOT, "assets-src", "fonts", name + ".font"), encoding="utf-8") as fh:
        for line in fh:
            key, _, value = line.split("#")[0].partition("=")
            if key.strip() == "characters":
                return {ord(c) for c in value.strip()}
    return None


def png_size(path):
    with open(path, "rb") as fh:
        head = fh.read(26)
    assert head[:8] == b"\x89PNG\r\n\x1a\n", path + " is not a PNG"
    width, height, depth, colour = struct.unpack(">IIBB", head[16:26])
    return width, height, depth, colour


class BuiltFonts(unittest.TestCase):
    def test_each_font_describes_its_pages_and_every_character(self):
        with open(CHARSET, encoding="utf-8") as fh:
            every = {ord(c) for c in fh.read() if c != "\n"}
        for name in NAMES:
            with self.subTest(font=name):
                own = own_characters(name)
                wanted = every if own is None else own | set(range(0x20, 0x7F))
                lines = read_fnt(os.path.join(FONTS_DIR, name + ".fnt"))
                kinds = [kind for kind, _ in lines]
                self.assertEqual(kinds[:2], ["info", "common"])
                self.assertEqual(lines[-1], ("kernings", {"count": "0"}))
                common = {k: int(v) for k, v in lines[1][1].items()}
                pages = [fields for kind, fields in lines if kind == "page"]
                self.assertEqual(len(pages), common["pages"])
                self.check_pages(pages, common)
                chars = [{k: int(v) for k, v in f.items()} for kind, f in lines if kind == "char"]
                self.assertEqual(int(dict(lines)["chars"]["count"]), len(chars))
                self.assertEqual(wanted - {c["id"] for c in chars}, set(), "characters without glyph")
                self.check_rectangles(chars, common)

    def test_a_large_font_measures_its_base_font_scaled(self):
        if not BASE_DIR:
            self.skipTest("no base set given")
        for name in NAMES:
            with self.subTest(font=name):
                large, base = (read_fnt(os.path.join(d, name + ".fnt")) for d in (FONTS_DIR, BASE_DIR))
                common = [{k: int(v) for k, v in lines[1][1].items()} for lines in (large, base)]
                for key in ("lineHeight", "base", "scaleW", "scaleH"):
                    self.assertEqual(common[0][key], common[1][key] * SCALE, key)
                self.assertEqual(common[0]["pages"], common[1]["pages"])
                chars = [{int(f["id"]): f for kind, f in lines if kind == "char"} for lines in (large, base)]
                self.assertEqual(chars[0].keys(), chars[1].keys())
                for code, fields in chars[0].items():
                    for key in MEASURES:
                        self.assertEqual(int(fields[key]), int(chars[1][code][key]) * SCALE, (code, key))
                    self.assertEqual(fields["page"], chars[1][code]["page"])

    def check_pages(self, pages, common):
        self.assertLessEqual(max(common["scaleW"], common["scaleH"]), 2048 * SCALE)
        for page in pages:
            width, height, depth, colour = png_size(os.path.join(FONTS_DIR, page["file"]))
            self.assertEqual((width, height), (common["scaleW"], common["scaleH"]))
            self.assertEqual((depth, colour), (8, 6), "pages are 8-bit RGBA")

    def check_rectangles(self, chars, common):
        taken = {}
        for c in chars:
            self.assertLessEqual(c["x"] + c["width"], common["scaleW"])
            self.assertLessEqual(c["y"] + c["height"], common["scaleH"])
            self.assertLess(c["page"], common["pages"])
            self.assertGreater(c["xadvance"], 0)
            if c["width"]:
                taken.setdefault(c["page"], []).append((c["x"], c["y"], c["width"], c["height"]))
        for boxes in taken.values():
            boxes.sort()
            for i, (x, y, w, h) in enumerate(boxes):
                for x2, y2, w2, h2 in boxes[i + 1 :]:
                    if x2 >= x + w:
                        break
                    self.assertTrue(y2 >= y + h or y >= y2 + h2, "glyphs overlap on a page")


class Collector(unittest.TestCase):
    SOURCE = r'''
// "注釈" in a line comment does not count, and don't let an apostrophe start a character
/* nor "区" in a block comment */
const char* a = "採用\"も\"";
const char* b = u8"言霊";
const char* c = R"x(生"の)x";
const char* d = "\u3042 // 文字";
int big = 1'000'000; char q = '"'; const char* e = "人";
'''

    def collect(self, work, source, table, extra="# 書\n選\n"):
        os.makedirs(os.path.join(work, "csv", "events"))
        os.makedirs(os.path.join(work, "src"))
        with open(os.path.join(work, "src", "a.cpp"), "w", encoding="utf-8") as fh:
            fh.write(source)
        with open(os.path.join(work, "csv", "events", "t.csv"), "wb") as fh:
            fh.write(table.encode("utf-8", "surrogateescape"))
        with open(os.path.join(work, "extra.txt"), "w", encoding="utf-8") as fh:
            fh.write(extra)
        out = os.path.join(work, "charset.txt")
        subprocess.run([sys.executable, COLLECTOR, "--csv-dir", os.path.join(work, "csv"),
                        "--src-dir", os.path.join(work, "src"), "--extra",
                        os.path.join(work, "extra.txt"), "--out", out], check=True)
        with open(out, encoding="utf-8") as fh:
            return set(fh.read()) - {"\n"}, out

    def test_collects_literals_tables_extras_and_ascii_but_not_comments(self):
        with tempfile.TemporaryDirectory() as work:
            chars, _ = self.collect(work, self.SOURCE, "\ufeff1,会社\r\n")
        japanese = {c for c in chars if ord(c) > 0x7F}
        self.assertEqual(japanese, set("採用も言霊生のあ文字人会社選"))
        self.assertTrue({chr(c) for c in range(0x20, 0x7F)} <= chars)

    def test_unchanged_set_leaves_the_file_alone(self):
        with tempfile.TemporaryDirectory() as work:
            _, out = self.collect(work, self.SOURCE, "会社\n")
            os.utime(out, (1, 1))
            subprocess.run([sys.executable, COLLECTOR, "--csv-dir", os.path.join(work, "csv"),
                            "--src-dir", os.path.join(work, "src"), "--extra",
                            os.path.join(work, "extra.txt"), "--out", out], check=True)
            self.assertEqual(os.stat(out).st_mtime, 1)

    def test_table_that_is_not_utf8_is_refused(self):
        with tempfile.TemporaryDirectory() as work:
            with self.assertRaises(subprocess.CalledProcessError):
                self.collect(work, "", "\udce8")  # the lone byte 0xE8


if __name__ == "__main__":
    FONTS_DIR, CHARSET, NAMES = sys.argv[1], sys.argv[2], sys.argv[3:]
    if NAMES[:1] == ["--twin-of"]:
        BASE_DIR, SCALE, NAMES = NAMES[1], int(NAMES[2]), NAMES[3:]
    unittest.main(argv=sys.argv[:1])
