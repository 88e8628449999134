#!/usr/bin/env python3
"""Checks that the art listings cover every picture the game loads.

Every path of the names file (families expanded) must be in exactly one of the listings, and
every picture path in the string literals of the game code must be in a listing, or, when it is
a format ("Images/charas/c_%s.png"), be one of the families of the names file. Problems are
printed one a line; the exit code is 1 when there is any.

usage: check_picture_names.py --names FILE --csv CHARACTER_MASTER --listing FILE [--listing FILE]
                              [--code DIR ...]
"""

import argparse
import os
import re
import sys

RANGE = re.compile(r"(-?[0-9]+)-(-?[0-9]+)")
PICTURE_LITERAL = re.compile(r'"(Images/[^"\\]*\.(?:png|jpg))"')
FORMAT = re.compile(r"%[sd]")


def student_keys(csv_path):
    keys = []
    with open(csv_path, encoding="utf-8") as f:
        for line in f.read().split("\n"):
            fields = line.split(",")
            if len(fields) > 4 and fields[4]:
                keys.append(fields[4])
    return keys


def values_of(words, students):
    values = []
    for word in words:
        span = RANGE.fullmatch(word)
        if word == "@students":
            values += students
        elif span:
            values += [str(n) for n in range(int(span.group(1)), int(span.group(2)) + 1)]
        else:
            values.append(word)
    return values


def read_names(path, students):
    """The expanded paths (with their line numbers), the family formats and the file's errors."""
    names, families, errors = [], set(), []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            words = line.split()
            if not words or words[0].startswith("#"):
                continue
            template, rest = words[0], words[1:]
            slots = len(FORMAT.findall(template))
            if slots != (1 if rest else 0):
                errors.append("%s:%d: a family needs one %%s or %%d and its values" % (path, number))
                continue
            if not rest:
                names.append((template, number))
                continue
            families.add(template)
            values = values_of(rest, students)
            if not values:
                errors.append("%s:%d: %s has no values" % (path, number, template))
            names += [(template.replace(FORMAT.search(template).group(0), v), number) for v in values]
    return names, families, errors


def read_listing(path):
    listed = set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            words = line.split()
            if words and not words[0].startswith("#"):
                listed.add(words[0])
    return listed


def code_pictures(folders):
    """(path, file:line) for every picture literal in the C++ sources of the folders."""
    found = []
    for folder in folders:
        for root, _, files in os.walk(folder):
            for name in sorted(files):
                if not name.endswith((".cpp", ".h")):
                    continue
                source = os.path.join(root, name)
                with open(source, encoding="utf-8") as f:
                    for number, line in enumerate(f, 1):
                        code = line.split("//", 1)[0]
                        found += [(m, "%s:%d" % (source, number)) for m in PICTURE_LITERAL.findall(code)]
    return found


def problems(args):
    names, families, errors = read_names(args.names, student_keys(args.csv))
    listings = {path: read_listing(path) for path in args.listing}
    found = list(errors)
    for name, number in names:
        owners = [os.path.basename(os.path.dirname(p)) or p for p, listed in listings.items()
                  if name in listed]
        if not owners:
            found.append("%s: named on line %d, in neither listing" % (name, number))
        elif len(owners) > 1:
            found.append("%s: in more than one listing (%s)" % (name, " and ".join(owners)))
    every_listed = set().union(*listings.values())
    for picture, where in code_pictures(args.code):
        if FORMAT.search(picture):
            if picture not in families:
                found.append("%s: %s is no family of %s" % (where, picture, args.names))
        elif picture not in every_listed:
            found.append("%s: %s is in no listing" % (where, picture))
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n", 1)[0])
    parser.add_argument("--names", required=True)
    parser.add_argument("--csv", required=True)
    parser.add_argument("--listing", action="append", required=True)
    parser.add_argument("--code", action="append", default=[])
    args = parser.parse_args()
    found = problems(args)
    for problem in found:
        print(problem)
    print("%d problems" % len(found))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
