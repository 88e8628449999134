#!/usr/bin/env python3
"""Checks the cast's pictures: every line 'PATH WIDTHxHEIGHT' of the listing
exists under the asset folder with that pixel size, and the listing names
every picture the game loads for the people (each student key of the
character master, the blanks, staff, listeners, hosts and presidents).
With --scale 2 the root holds the larger set: every picture the game draws at
twice its listed size, and no ID photo (those are never drawn)."""

import argparse
import os
import sys

sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import images  # noqa: E402
from build_cast import student_keys  # noqa: E402

PRESIDENTS = ["hikarie", "markcity", "dqn", "hills", "midtown", "meguro", "chiyoda", "ginko"]


def required_paths(csv_path):
    paths = []
    for key in student_keys(csv_path):
        paths += ["Images/charas/c_%s.png" % key, "Images/chara_faces/f_%s.png" % key,
                  "Images/cap_jpg/cap_%s.jpg" % key]
    paths += ["Images/chara_faces/f_dummy.png", "Images/chara_faces/f_dummy_hatena.png",
              "Images/chara_faces/f_unknown.png"]
    paths += ["Images/saiyou/saiyou_checker_%d.png" % n for n in range(1, 7)]
    paths += ["Images/setsumeikai/setsumeikai_jinji%d.png" % n for n in range(1, 4)]
    paths += ["Images/setsumeikai/setsumeikai_charas%d.png" % n for n in range(1, 9)]
    paths += ["Images/setsumeikai/speaker_lv%d.png" % n for n in range(1, 9)]
    for key in PRESIDENTS:
        paths += ["Images/presidents/president_all_%s.png" % key, "Images/presidents/president_icon_%s.png" % key]
    return paths


def read_listing(path):
    entries = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            if not line.strip() or line.startswith("#"):
                continue
            name, size = line.split()
            width, height = size.split("x")
            entries[name] = (int(width), int(height), number)
    return entries


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--listing", required=True)
    parser.add_argument("--root", required=True)
    parser.add_argument("--csv")
    parser.add_argument("--scale", type=int, default=1)
    args = parser.parse_args()

    entries = read_listing(args.listing)
    problems = []
    for path in required_paths(args.csv):
        if path not in entries:
            problems.append("%s: not in the listing (rebuild the assets)" % path)
    for path, (width, height, number) in entries.items():
        width, height = width * args.scale, height * args.scale
        size = images.picture_size(os.path.join(args.root, path))
        if args.scale > 1 and path.endswith(".jpg"):
            if size is not None:
                problems.append("%s: an ID photo has no larger twin" % path)
            continue
        if size is None:
            problems.append("%s: missing or not a PNG/JPEG (listing line %d)" % (path, number))
        elif size != (width, height):
            problems.append("%s: %dx%d, expected %dx%d" % (path, size[0], size[1], width, height))
        elif path.endswith(".jpg") != (images.jpeg_size(open(os.path.join(args.root, path), "rb").read(1 << 16))
                                       is not None):
            problems.append("%s: file format does not match its name" % path)
    for problem in problems:
        print(problem)
    print("%d pictures listed, %d problems" % (len(entries), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
