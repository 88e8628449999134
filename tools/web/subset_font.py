#!/usr/bin/env python3
"""Cuts the labels' Japanese font down to the characters the page can show.

The page carries the font inside its download, and the whole font is most of it. Kept: every
character of the bitmap fonts' set (the content tables, the text of the game's sources and the
extra characters every font carries), the text of the program's own sources (app/, engine/),
the JIS X 0208 signs, kana and letters, and the half-width forms. The outlines and their hinting
are kept as they are, so a kept letter draws exactly as the desktop's full font draws it.
Written only when the result changed.

usage: subset_font.py --font TTF --root REPO --out TTF
"""

import argparse
import os
import sys

from fontTools import subset

sys.dont_write_bytecode = True  # keep the source folder clean
here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "fonts"))

import collect_charset  # noqa: E402

HALF_WIDTH = {chr(c) for c in range(0xFF61, 0xFFA0)}


def jis_rows(first, last):
    """The characters of rows first..last of JIS X 0208."""
    chars = set()
    for row in range(first, last + 1):
        for cell in range(1, 95):
            try:
                chars.add(bytes([row + 0xA0, cell + 0xA0]).decode("euc_jp"))
            except UnicodeDecodeError:
                pass
    return chars


def wanted(root):
    chars = set(collect_charset.collect(os.path.join(root, "assets", "csv"),
                                        os.path.join(root, "src"),
                                        os.path.join(root, "assets-src", "fonts", "extra_chars.txt")))
    for folder in ("app", "engine"):
        for path in collect_charset.files_under(os.path.join(root, folder), (".h", ".cpp")):
            for literal in collect_charset.string_literals(collect_charset.read_text(path)):
                chars.update(c for c in literal if ord(c) > 0x7F)
    return chars | jis_rows(1, 8) | HALF_WIDTH


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--font", required=True)
    ap.add_argument("--root", required=True)
    ap.add_argument("--out", required=True)
    args = ap.parse_args()
    options = subset.Options()
    options.layout_features = ["*"]
    options.hinting = True
    options.name_IDs = ["*"]
    options.notdef_outline = True
    font = subset.load_font(args.font, options)
    cutter = subset.Subsetter(options)
    cutter.populate(text="".join(sorted(wanted(args.root))))
    cutter.subset(font)
    tmp = f"{args.out}.{os.getpid()}.tmp"
    subset.save_font(font, tmp, options)
    with open(tmp, "rb") as fh:
        made = fh.read()
    if os.path.exists(args.out):
        with open(args.out, "rb") as fh:
            if fh.read() == made:
                os.remove(tmp)
                return
    os.replace(tmp, args.out)


if __name__ == "__main__":
    main()
