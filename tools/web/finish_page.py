#!/usr/bin/env python3
"""Finishes the page in its folder: the icons, the web app manifest, the service worker with the
build's version, its file list and the large pictures' SHA-256 (the worker keeps them only as
this build made them), and a gzip and a brotli copy of every file beside it.

The version is a hash of every file of the page (their names and contents), so any change to
the program, the assets or the page gives a new worker and a new cache. The compressed copies
are kept where they are smaller; brotli's copies are made where the brotli command is installed,
at its best setting, which takes its time: they are kept in a cache by the content they were
made from (and dropped from there after two weeks unused), so an unchanged file is not worked on
again.

usage: finish_page.py --page DIR --icons DIR --worker TEMPLATE --root REPO --cache DIR
"""

import argparse
import gzip
import hashlib
import json
import os
import shutil
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # keep the source folder clean

WORKER = "sw.js"
MANIFEST = "manifest.webmanifest"
COMPRESSED = (".gz", ".br")
LARGE_PREFIX = "index-x2."  # the large pictures, read only on a screen with the pixels
ICON_SIZES = (192, 512)
UNUSED_DAYS = 14


def page_files(page):
    names = []
    for folder, _, files in os.walk(page):
        for name in files:
            relative = os.path.relpath(os.path.join(folder, name), page).replace(os.sep, "/")
            if relative != WORKER and not relative.endswith(COMPRESSED):
                names.append(relative)
    return sorted(names)


def version(page, names):
    digest = hashlib.sha256()
    for name in names:
        with open(os.path.join(page, name), "rb") as fh:
            content = fh.read()
        digest.update(f"{name}\0{len(content)}\0".encode())
        digest.update(content)
    return digest.hexdigest()[:16]


def write_manifest(page, root):
    sys.path.insert(0, os.path.join(root, "assets-src", "images", "ui"))
    import style  # the game's palette

    icons = []
    for size in ICON_SIZES:
        for purpose in ("any", "maskable"):
            icons.append({"src": f"icons/app_icon_{size}.png", "sizes": f"{size}x{size}",
                          "type": "image/png", "purpose": purpose})
    manifest = {
        "name": "天コロ",
        "short_name": "天コロ",
        "lang": "ja",
        "start_url": "./",
        "scope": "./",
        "display": "standalone",
        "orientation": "portrait",
        "theme_color": style.CORAL,
        "background_color": style.CREAM,
        "icons": icons,
    }
    with open(os.path.join(page, MANIFEST), "w", encoding="utf-8") as fh:
        json.dump(manifest, fh, ensure_ascii=False, indent=1)
        fh.write("\n")


def sha256(path):
    with open(path, "rb") as fh:
        return hashlib.sha256(fh.read()).hexdigest()


def write_worker(page, template, names):
    with open(template, encoding="utf-8") as fh:
        text = fh.read()
    large = {name: sha256(os.path.join(page, name)) for name in names if name.startswith(LARGE_PREFIX)}
    text = (text.replace("@VERSION@", version(page, names)).replace("@FILES@", json.dumps(names))
            .replace("@LARGE@", json.dumps(large)))
    with open(os.path.join(page, WORKER), "w", encoding="utf-8") as fh:
        fh.write(text)


def brotli_copy(path, content, cache):
    kept = os.path.join(cache, hashlib.sha256(content).hexdigest() + ".br")
    if not os.path.exists(kept):
        subprocess.run(["brotli", "-f", "-q", "11", "-o", f"{kept}.{os.getpid()}.tmp", path], check=True)
        os.replace(f"{kept}.{os.getpid()}.tmp", kept)
    os.utime(kept)
    shutil.copyfile(kept, path + ".br")


def drop_unused(cache):
    for name in os.listdir(cache):
        kept = os.path.join(cache, name)
        if time.time() - os.path.getmtime(kept) > UNUSED_DAYS * 86400:
            os.remove(kept)


def compress(path, cache):
    size = os.path.getsize(path)
    with open(path, "rb") as fh:
        content = fh.read()
    with open(path + ".gz", "wb") as fh:
        fh.write(gzip.compress(content, compresslevel=9, mtime=0))
    if shutil.which("brotli"):
        brotli_copy(path, content, cache)
    for copy in (path + ".gz", path + ".br"):
        if os.path.exists(copy) and os.path.getsize(copy) >= size:
            os.remove(copy)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--page", required=True)
    ap.add_argument("--icons", required=True)
    ap.add_argument("--worker", required=True)
    ap.add_argument("--root", required=True)
    ap.add_argument("--cache", required=True)
    args = ap.parse_args()
    os.makedirs(args.cache, exist_ok=True)
    os.makedirs(os.path.join(args.page, "icons"), exist_ok=True)
    for size in ICON_SIZES:
        name = f"app_icon_{size}.png"
        shutil.copyfile(os.path.join(args.icons, name), os.path.join(args.page, "icons", name))
    write_manifest(args.page, args.root)
    names = page_files(args.page)
    write_worker(args.page, args.worker, names)
    for name in names + [WORKER]:
        if not name.endswith(".png"):
            compress(os.path.join(args.page, name), args.cache)
    drop_unused(args.cache)


if __name__ == "__main__":
    main()
