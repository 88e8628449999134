#!/usr/bin/env python3
"""Builds every picture of the game's people into the asset folder.

The students' picture keys are column 4 of the character master; while that
file is missing or has fewer than 25 rows, placeholder students stu01..stu25
are drawn as well, so the rest of the game always finds its pictures.
Only pictures whose SVG changed since the last run are rendered again.
With --scale 2 the same pictures are drawn at twice their size for large
windows (into the x2 folder given as --out), but for the ID photos: the game
never shows those, it hands the file to the share as it is.
"""

import argparse
import concurrent.futures
import os
import re
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import cast as cast_module  # noqa: E402
import images  # noqa: E402
import people  # noqa: E402

STUDENT_COUNT = 25
KEY_PATTERN = re.compile(r"^[A-Za-z0-9_-]+$")
PRESIDENT_KEYS = ["hikarie", "markcity", "dqn", "hills", "midtown", "meguro", "chiyoda", "ginko"]
CHECKER_PICTURES = 6  # staff index 1..10 wraps onto pictures 1..6
SESSION_STAFF = 3
LISTENERS = 8
SPEAKER_LEVELS = 8


def student_keys(csv_path):
    """Picture keys from column 4 of the character master, in row order."""
    keys = []
    if csv_path and os.path.exists(csv_path):
        with open(csv_path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                fields = line.rstrip("\r\n").split(",")
                if len(fields) < 5 or not fields[4].strip():
                    continue
                key = fields[4].strip()
                if not KEY_PATTERN.match(key):
                    print("art_cast: %s:%d: picture key %r skipped (letters, digits, _ and - only)"
                          % (csv_path, number, key), file=sys.stderr)
                    continue
                if key not in keys:
                    keys.append(key)
    if len(keys) < STUDENT_COUNT:
        keys += ["stu%02d" % n for n in range(1, STUDENT_COUNT + 1) if "stu%02d" % n not in keys]
    return keys


def on_screen(job):
    """Whether the game draws the picture (and so may want it sharper)."""
    return not job[0].endswith(".jpg")


def plan(cast, keys):
    """Every picture as (path under the asset folder, width, height, svg)."""
    jobs = []
    for key, who in zip(keys, cast.assign(keys)):
        jobs.append(("Images/charas/c_%s.png" % key, 448, 448, cast.figure(who, 448)))
        jobs.append(("Images/chara_faces/f_%s.png" % key, 216, 216, cast.badge(who, 216, who.get("back", "sky"))))
        jobs.append(("Images/cap_jpg/cap_%s.jpg" % key, 360, 480, cast.id_photo(who, 360, 480)))
    jobs.append(("Images/chara_faces/f_dummy.png", 216, 216, cast.blank_face(216, False, False)))
    jobs.append(("Images/chara_faces/f_dummy_hatena.png", 216, 216, cast.blank_face(216, True, False)))
    jobs.append(("Images/chara_faces/f_unknown.png", 216, 216, cast.blank_face(216, True, True)))
    crew = people.People(cast)
    for n in range(1, CHECKER_PICTURES + 1):
        jobs.append(("Images/saiyou/saiyou_checker_%d.png" % n, 224, 344, crew.checker(n)))
    for n in range(1, SESSION_STAFF + 1):
        jobs.append(("Images/setsumeikai/setsumeikai_jinji%d.png" % n, 90, 108, crew.session_staff(n)))
    for n in range(1, LISTENERS + 1):
        jobs.append(("Images/setsumeikai/setsumeikai_charas%d.png" % n, 300, 240, crew.listeners(n)))
    for n in range(1, SPEAKER_LEVELS + 1):
        jobs.append(("Images/setsumeikai/speaker_lv%d.png" % n, 200, 200, crew.speaker(n)))
    for key in PRESIDENT_KEYS:
        jobs.append(("Images/presidents/president_all_%s.png" % key, 440, 440, crew.president(key)))
        jobs.append(("Images/presidents/president_icon_%s.png" % key, 100, 100, crew.president_icon(key)))
    return jobs


def render(job, out_dir, work_dir, scale=1):
    """Renders one picture unless its SVG is unchanged and the file exists."""
    path, width, height, svg = job
    width, height = width * scale, height * scale
    target = os.path.join(out_dir, path)
    tmp = ".%d.tmp" % os.getpid()  # other build folders may render into the same asset folder
    svg_path = os.path.join(work_dir, "svg", path + ".svg")
    if os.path.exists(target) and os.path.exists(svg_path):
        with open(svg_path, encoding="utf-8") as f:
            if f.read() == svg:
                return path, False
    os.makedirs(os.path.dirname(target), exist_ok=True)
    os.makedirs(os.path.dirname(svg_path), exist_ok=True)
    with open(svg_path + tmp, "w", encoding="utf-8") as f:
        f.write(svg)
    png = target + tmp if path.endswith(".png") else svg_path + ".png" + tmp
    subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), "-o", png, svg_path + tmp], check=True)
    if path.endswith(".jpg"):
        ppm = svg_path + ".ppm" + tmp
        images.png_to_ppm(png, ppm)
        os.remove(png)
        png = target + tmp
        subprocess.run(["cjpeg", "-quality", "90", "-optimize", "-outfile", png, ppm], check=True)
        os.remove(ppm)
    os.replace(png, target)
    os.replace(svg_path + tmp, svg_path)
    return path, True


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    folder = os.path.dirname(os.path.abspath(path))
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", dir=folder, delete=False) as f:
        f.write(text)
    os.replace(f.name, path)


def remove_stale(out_dir, work_dir, paths):
    """Deletes pictures this builder made earlier that are no longer wanted
    (a student key that left the character master)."""
    manifest = os.path.join(work_dir, "manifest.txt")
    if os.path.exists(manifest):
        with open(manifest, encoding="utf-8") as f:
            for old in f.read().split():
                if old not in paths:
                    for stale in (os.path.join(out_dir, old), os.path.join(work_dir, "svg", old + ".svg")):
                        if os.path.exists(stale):
                            os.remove(stale)
    write_if_changed(manifest, "\n".join(sorted(paths)) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--src", required=True, help="assets-src/images/cast")
    parser.add_argument("--csv", help="assets/csv/character_master.csv (may be missing)")
    parser.add_argument("--out", required=True, help="the asset folder (TENKORO_ASSETS_DIR)")
    parser.add_argument("--work", required=True, help="folder for the SVG sources and the manifest")
    parser.add_argument("--listing", help="write the expected pictures and sizes here")
    parser.add_argument("--stamp", help="touch this file when done")
    parser.add_argument("--scale", type=int, default=1, help="pixels per listed pixel")
    parser.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 2))
    args = parser.parse_args()

    cast = cast_module.Cast(args.src)
    keys = student_keys(args.csv)
    listed = plan(cast, keys)
    jobs = listed if args.scale == 1 else [job for job in listed if on_screen(job)]
    os.makedirs(args.work, exist_ok=True)
    remove_stale(args.out, args.work, {job[0] for job in jobs})

    rendered = 0
    n = len(jobs)
    with concurrent.futures.ProcessPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        for path, done in pool.map(render, jobs, [args.out] * n, [args.work] * n, [args.scale] * n):
            rendered += done
    print("art_cast: %d pictures (%d rendered), %d students" % (len(jobs), rendered, len(keys)))

    if args.listing:
        write_if_changed(args.listing, "".join("%s %dx%d\n" % (p, w, h) for p, w, h, _ in listed))
    if args.stamp:
        with open(args.stamp, "w", encoding="utf-8") as f:
            f.write("%d\n" % len(jobs))


if __name__ == "__main__":
    main()
