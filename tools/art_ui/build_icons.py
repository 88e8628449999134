#!/usr/bin/env python3
"""Draws the program's icon (assets-src/images/icon/app_icon.py) into an icon theme folder: the
SVG under scalable/apps and a PNG for each size under NxN/apps, named after the application id.

usage: build_icons.py --src assets-src/images/icon --out DIR --id APP_ID [--rsvg PATH]
"""

import argparse
import importlib.util
import os
import subprocess
import sys

sys.dont_write_bytecode = True  # keep the source folder free of caches

SIZES = (16, 24, 32, 48, 64, 128, 256, 512)


def load_icon(src):
    found = importlib.util.spec_from_file_location("app_icon", os.path.join(src, "app_icon.py"))
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--src", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--id", required=True)
    ap.add_argument("--rsvg", default="rsvg-convert")
    args = ap.parse_args()

    scalable = os.path.join(args.out, "scalable", "apps", args.id + ".svg")
    os.makedirs(os.path.dirname(scalable), exist_ok=True)
    with open(scalable, "w", encoding="utf-8") as fh:
        fh.write(load_icon(args.src).svg())
    for size in SIZES:
        png = os.path.join(args.out, f"{size}x{size}", "apps", args.id + ".png")
        os.makedirs(os.path.dirname(png), exist_ok=True)
        subprocess.run([args.rsvg, "-w", str(size), "-h", str(size), "-o", png, scalable],
                       check=True)


if __name__ == "__main__":
    main()
