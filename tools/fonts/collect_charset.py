#!/usr/bin/env python3
"""Collects every character the game can show through its bitmap fonts.

The set is: every character of the content tables (*.csv under the content folder), every
non-ASCII character inside the string literals of the game's C++ sources (*.h, *.cpp; comments
do not count), the characters of the extra file ('#' lines are comments) and printable ASCII.
The result is written as UTF-8, 64 characters a line, and only when it changed, so the fonts are
redrawn only when a new character appears.

usage: collect_charset.py --csv-dir DIR --src-dir DIR --extra FILE --out FILE
"""

import argparse
import os
import re
import sys

PRINTABLE_ASCII = {chr(c) for c in range(0x20, 0x7F)}
LITERAL_PREFIXES = {"u8", "u", "U", "L"}
UNIVERSAL_ESCAPE = re.compile(r"\\(?:u([0-9A-Fa-f]{4})|U([0-9A-Fa-f]{8}))")


def files_under(root, suffixes):
    for folder, _, names in os.walk(root):
        for name in sorted(names):
            if name.endswith(suffixes):
                yield os.path.join(folder, name)


def read_text(path):
    try:
        with open(path, encoding="utf-8") as fh:
            return fh.read()
    except UnicodeDecodeError:
        raise OSError(f"{path}: not UTF-8") from None


def word_before(text, index):
    start = index
    while start > 0 and (text[start - 1].isalnum() or text[start - 1] == "_"):
        start -= 1
    return text[start:index]


def end_of_quoted(text, start, quote):
    """Index just past the closing quote of the literal whose opening quote is at start."""
    i = start + 1
    while i < len(text) and text[i] != quote and text[i] != "\n":
        i += 2 if text[i] == "\\" else 1
    return min(i + 1, len(text))


def decoded(body):
    def replace(match):
        code = int(match.group(1) or match.group(2), 16)
        return chr(code) if code <= 0x10FFFF and not 0xD800 <= code <= 0xDFFF else ""

    return UNIVERSAL_ESCAPE.sub(replace, body)


def string_literals(text):
    """The contents of the string literals of C++ source text, raw strings included."""
    i = 0
    while i < len(text):
        if text.startswith("//", i):
            end = text.find("\n", i)
            i = len(text) if end < 0 else end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            i = len(text) if end < 0 else end + 2
        elif text[i] == '"':
            word = word_before(text, i)
            if word.endswith("R") and word[:-1] in LITERAL_PREFIXES | {""}:
                open_paren = text.find("(", i)
                delimiter = ")" + text[i + 1 : open_paren] + '"'
                end = text.find(delimiter, open_paren)
                end = len(text) if end < 0 else end
                yield text[open_paren + 1 : end]
                i = end + len(delimiter)
            else:
                end = end_of_quoted(text, i, '"')
                yield decoded(text[i + 1 : end - 1])
                i = end
        elif text[i] == "'":
            word = word_before(text, i)
            if word and word not in LITERAL_PREFIXES:
                i += 1  # a digit separator such as 1'000
            else:
                i = end_of_quoted(text, i, "'")
        else:
            i += 1


def collect(csv_dir, src_dir, extra):
    chars = set(PRINTABLE_ASCII)
    for path in files_under(csv_dir, (".csv",)):
        chars.update(read_text(path))
    for path in files_under(src_dir, (".h", ".cpp")):
        for literal in string_literals(read_text(path)):
            chars.update(c for c in literal if ord(c) > 0x7F)
    for line in read_text(extra).splitlines():
        if not line.startswith("#"):
            chars.update(line)
    return sorted(c for c in chars if ord(c) >= 0x20 and c != "\x7f" and c != "\ufeff")


def write_if_changed(path, chars):
    lines = ["".join(chars[i : i + 64]) for i in range(0, len(chars), 64)]
    text = "\n".join(lines) + "\n"
    if os.path.isfile(path) and read_text(path) == text:
        return
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    with open(path + ".part", "w", encoding="utf-8") as fh:
        fh.write(text)
    os.replace(path + ".part", path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n", 1)[0])
    parser.add_argument("--csv-dir", required=True)
    parser.add_argument("--src-dir", required=True)
    parser.add_argument("--extra", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    try:
        write_if_changed(args.out, collect(args.csv_dir, args.src_dir, args.extra))
    except OSError as error:
        print(f"collect_charset: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
