#!/usr/bin/env python3
"""Lays built pictures side by side on one PNG for looking them over:
  contact_sheet.py ASSET_DIR OUT.png CELL COLUMNS PATTERN...
PATTERN is a glob under ASSET_DIR, e.g. 'Images/charas/c_*.png'."""

import glob
import os
import subprocess
import sys


def main():
    root, out, cell, columns = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
    files = []
    for pattern in sys.argv[5:]:
        files += sorted(glob.glob(os.path.join(root, pattern)))
    rows = (len(files) + columns - 1) // columns
    width, height = columns * cell, rows * (cell + 16)
    items = ['<rect width="%d" height="%d" fill="#FFF6E5"/>' % (width, height)]
    for i, path in enumerate(files):
        x, y = (i % columns) * cell, (i // columns) * (cell + 16)
        rel = os.path.relpath(path, root)
        items.append('<rect x="%d" y="%d" width="%d" height="%d" fill="#EFE3CF" stroke="#D9C9B0"/>' % (x, y, cell, cell))
        items.append('<image x="%d" y="%d" width="%d" height="%d" href="%s"/>' % (x, y, cell, cell, rel))
        items.append('<text x="%d" y="%d" font-family="IPAexGothic" font-size="11" fill="#3B2F2F">%s</text>'
                     % (x + 4, y + cell + 12, os.path.basename(path)))
    svg_path = os.path.join(root, "_contact_sheet.svg")
    with open(svg_path, "w", encoding="utf-8") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">%s</svg>' % (width, height, "".join(items)))
    subprocess.run(["rsvg-convert", "-o", out, svg_path], check=True)
    os.remove(svg_path)


if __name__ == "__main__":
    main()
