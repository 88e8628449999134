#!/usr/bin/env python3
"""Checks that every picture of a listing exists under the asset folder with its pixel size.

usage: check_listing.py expected_images.txt ASSETS_DIR
Each line of the listing is 'PATH WIDTHxHEIGHT'; the PNG files are measured from their headers.
"""

import os
import struct
import sys


def png_size(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", data[16:24])


def image_size(path):
    with open(path, "rb") as fh:
        data = fh.read(1 << 16)
    return png_size(data)


def main():
    if len(sys.argv) != 3:
        raise SystemExit("usage: check_listing.py LISTING ASSETS_DIR")
    listing, root = sys.argv[1], sys.argv[2]
    problems, count = [], 0
    with open(listing, encoding="utf-8") as fh:
        for number, raw in enumerate(fh, 1):
            text = raw.strip()
            if not text or text.startswith("#"):
                continue
            parts = text.split()
            try:
                rel, size = parts
                want = tuple(int(v) for v in size.split("x"))
            except ValueError:
                problems.append(f"{listing}:{number}: expected 'PATH WIDTHxHEIGHT', got '{text}'")
                continue
            count += 1
            full = os.path.join(root, rel)
            if not os.path.isfile(full):
                problems.append(f"missing: {rel}")
                continue
            got = image_size(full)
            if got != want:
                problems.append(f"wrong size: {rel} is {got}, expected {want[0]}x{want[1]}")
    for p in problems:
        print(p)
    print(f"{count} pictures listed, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
