#!/usr/bin/env python3
"""Renders the interface pictures of one group into the asset folder.

A group is the first folder under Images/ ("util", "city", ...). Its pictures are defined in
<source dir>/<group>.py; the listing says which paths and pixel sizes the game expects. Every
picture of the group is written as an SVG under the work folder and rasterised with rsvg-convert;
a picture whose definition and listing disagree stops the build.

With --scale 2 the group is drawn again at twice the listed size for large windows (the game
reads these from ASSETS/x2/, the --out given here); the pictures of the --base-only list have
no such twin.

usage: build_ui_art.py --group G --listing expected_images.txt --src DIR --out ASSETS --work DIR
                       [--scale N --base-only LIST] [--jobs N] [--rsvg PATH]
"""

import argparse
import concurrent.futures
import importlib.util
import os
import struct
import subprocess
import sys

sys.dont_write_bytecode = True  # keep the source folder free of caches


def read_paths(path):
    """The picture paths of a plain list, one a line, '#' starting a comment."""
    if not path:
        return set()
    with open(path, encoding="utf-8") as fh:
        return {line.split("#")[0].strip() for line in fh} - {""}


def read_listing(listing):
    entries = {}
    with open(listing, encoding="utf-8") as fh:
        for number, raw in enumerate(fh, 1):
            text = raw.strip()
            if not text or text.startswith("#"):
                continue
            parts = text.split()
            if len(parts) != 2 or "x" not in parts[1]:
                raise SystemExit(f"{listing}:{number}: expected 'PATH WIDTHxHEIGHT'")
            w, h = parts[1].split("x")
            entries[parts[0]] = (int(w), int(h))
    return entries


def group_of(path):
    parts = path.split("/")
    return parts[1] if len(parts) > 2 and parts[0] == "Images" else None


def load_group(src, group):
    sys.path.insert(0, src)
    found = importlib.util.spec_from_file_location("ui_" + group, os.path.join(src, group + ".py"))
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module.PICTURES.pictures


def png_size(path):
    with open(path, "rb") as fh:
        head = fh.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", head[16:24])


def render(picture, out_dir, work_dir, rsvg, scale):
    svg_path = os.path.join(work_dir, picture.path[: -len(".png")] + ".svg")
    png_path = os.path.join(out_dir, picture.path)
    os.makedirs(os.path.dirname(svg_path), exist_ok=True)
    os.makedirs(os.path.dirname(png_path), exist_ok=True)
    with open(svg_path, "w", encoding="utf-8") as fh:
        fh.write(picture.svg())
    tmp = f"{png_path}.{os.getpid()}.tmp"  # several build folders may share the asset folder
    width, height = picture.width * scale, picture.height * scale
    done = subprocess.run(
        [rsvg, "-w", str(width), "-h", str(height), "-o", tmp, svg_path],
        capture_output=True, text=True,
    )
    if done.returncode != 0:
        problem = f"{picture.path}: rsvg-convert failed: {done.stderr.strip()}"
    elif png_size(tmp) != (width, height):
        problem = f"{picture.path}: rendered at {png_size(tmp)}, expected {width}x{height}"
    else:
        os.replace(tmp, png_path)
        return None
    if os.path.exists(tmp):
        os.remove(tmp)
    return problem


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--group", required=True)
    ap.add_argument("--listing", required=True)
    ap.add_argument("--src", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--work", required=True)
    ap.add_argument("--scale", type=int, default=1, help="pixels per listed pixel")
    ap.add_argument("--base-only", help="pictures that get no twin at a larger scale")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    ap.add_argument("--rsvg", default="rsvg-convert")
    args = ap.parse_args()

    wanted = {p: s for p, s in read_listing(args.listing).items() if group_of(p) == args.group}
    pictures = load_group(args.src, args.group)
    errors = []
    for p in sorted(set(wanted) - set(pictures)):
        errors.append(f"{p}: listed but not drawn")
    for p in sorted(set(pictures) - set(wanted)):
        errors.append(f"{p}: drawn but not listed")
    for p in sorted(set(wanted) & set(pictures)):
        pic = pictures[p]
        if (pic.width, pic.height) != wanted[p]:
            errors.append(f"{p}: drawn {pic.width}x{pic.height}, listed {wanted[p][0]}x{wanted[p][1]}")
    if errors:
        raise SystemExit("\n".join(errors))

    drawn = set(wanted)
    if args.scale > 1:
        drawn -= read_paths(args.base_only)
    for p in set(wanted) - drawn:  # a twin left from before its picture joined the base-only list
        if os.path.exists(os.path.join(args.out, p)):
            os.remove(os.path.join(args.out, p))
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        results = pool.map(
            lambda p: render(pictures[p], args.out, args.work, args.rsvg, args.scale), sorted(drawn)
        )
        errors = [r for r in results if r]
    if errors:
        raise SystemExit("\n".join(errors))


if __name__ == "__main__":
    main()
