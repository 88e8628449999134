#!/usr/bin/env python3
"""Copies the game's assets into the folder the page is packed from, with every PNG made as small
as its pixels allow.

optipng tries its filters and deflate settings and the smaller colour types (a palette, grey,
no alpha where every pixel is opaque), all of which the page's picture reader expands back; the
pixels stay exactly the same. The result is kept in a cache by the content of the picture, so a
picture is worked on once per machine. Files gone from the assets go from the copy.
Beside the copy, OUT.list names every file with a hash of its content; it is rewritten only when
something changed, so the page is packed again exactly then.

usage: stage_assets.py --assets DIR --out DIR --cache DIR [--leave-out FOLDER ...] [--jobs N]
"""

import argparse
import concurrent.futures
import hashlib
import os
import shutil
import subprocess
import tempfile

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
OPTIPNG = ["optipng", "-quiet", "-o2", "-strip", "all"]


def optimised(data, work):
    """The smallest PNG optipng makes of data."""
    path = os.path.join(work, "picture.png")
    with open(path, "wb") as fh:
        fh.write(data)
    subprocess.run([*OPTIPNG, path], check=True)
    with open(path, "rb") as fh:
        made = fh.read()
    return made if len(made) < len(data) else data


def cached_picture(source, cache):
    with open(source, "rb") as fh:
        data = fh.read()
    if not data.startswith(PNG_SIGNATURE):
        return source
    # named by the picture and the command, so a new setting works the pictures anew
    key = hashlib.sha256(" ".join(OPTIPNG).encode() + b"\0" + data).hexdigest()
    kept = os.path.join(cache, key + ".png")
    if not os.path.exists(kept):
        with tempfile.TemporaryDirectory(dir=cache) as work:
            made = optimised(data, work)
            with open(os.path.join(work, "kept"), "wb") as fh:
                fh.write(made)
            os.replace(os.path.join(work, "kept"), kept)
    return kept


def same_file(a, b):
    if not os.path.exists(b) or os.path.getsize(a) != os.path.getsize(b):
        return False
    with open(a, "rb") as one, open(b, "rb") as two:
        return one.read() == two.read()


def stage(relative, assets, out, cache):
    source = os.path.join(assets, relative)
    if relative.endswith(".png"):
        source = cached_picture(source, cache)
    target = os.path.join(out, relative)
    if not same_file(source, target):
        os.makedirs(os.path.dirname(target), exist_ok=True)
        shutil.copyfile(source, target + ".tmp")
        os.replace(target + ".tmp", target)


def files_under(root, leave_out):
    found = set()
    for folder, dirs, names in os.walk(root):
        relative_folder = os.path.relpath(folder, root)
        dirs[:] = [d for d in dirs if os.path.normpath(os.path.join(relative_folder, d)) not in leave_out]
        for name in names:
            if not name.endswith(".tmp"):
                found.add(os.path.normpath(os.path.join(relative_folder, name)))
    return found


def write_listing(out, names):
    lines = []
    for name in sorted(names):
        with open(os.path.join(out, name), "rb") as fh:
            lines.append(f"{hashlib.sha256(fh.read()).hexdigest()} {name}\n")
    listing = out.rstrip("/") + ".list"
    text = "".join(lines)
    if os.path.exists(listing):
        with open(listing, encoding="utf-8") as fh:
            if fh.read() == text:
                return
    with open(listing + ".tmp", "w", encoding="utf-8") as fh:
        fh.write(text)
    os.replace(listing + ".tmp", listing)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--assets", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--cache", required=True)
    ap.add_argument("--leave-out", action="append", default=[])
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    args = ap.parse_args()
    os.makedirs(args.cache, exist_ok=True)
    leave_out = {os.path.normpath(p) for p in args.leave_out}
    wanted = files_under(args.assets, leave_out)
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        list(pool.map(lambda r: stage(r, args.assets, args.out, args.cache), sorted(wanted)))
    for stale in files_under(args.out, set()) - wanted:
        os.remove(os.path.join(args.out, stale))
    write_listing(args.out, wanted)


if __name__ == "__main__":
    main()
