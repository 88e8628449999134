#!/usr/bin/env python3
"""Checks that every picture of a listing exists under the asset folder with its pixel size.

usage: check_listing.py expected_images.txt ASSETS_DIR [--scale N --base-only LIST]
Each line of the listing is 'PATH WIDTHxHEIGHT'; the PNG files are measured from their headers.
With --scale the folder holds the larger set: every picture at N times its listed size, but
for those of the base-only list, which must not be there (the game would take a stale copy).
"""

import argparse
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


def read_paths(path):
    if not path:
        return set()
    with open(path, encoding="utf-8") as fh:
        return {line.split("#")[0].strip() for line in fh} - {""}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("listing")
    ap.add_argument("root")
    ap.add_argument("--scale", type=int, default=1)
    ap.add_argument("--base-only")
    args = ap.parse_args()
    listing, root = args.listing, args.root
    base_only = read_paths(args.base_only) if args.scale > 1 else set()
    problems, count = [], 0
    with open(listing, encoding="utf-8") as fh:
        for number, raw in enumerate(fh, 1):
            text = raw.strip()
            if not text or text.startswith("#"):
                continue
            parts = text.split()
            try:
                rel, size = parts
                want = tuple(int(v) * args.scale for v in size.split("x"))
            except ValueError:
                problems.append(f"{listing}:{number}: expected 'PATH WIDTHxHEIGHT', got '{text}'")
                continue
            full = os.path.join(root, rel)
            if rel in base_only:
                if os.path.exists(full):
                    problems.append(f"not wanted at this scale: {rel}")
                continue
            count += 1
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
