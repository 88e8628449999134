#!/usr/bin/env python3
"""Lays built pictures out on one sheet for a look: contact_sheet.py OUT.png COLUMNS PNG...

Each picture sits in a cell on a checkered ground (so transparency shows), with its name below.
"""

import base64
import os
import struct
import subprocess
import sys
import tempfile


def png_size(path):
    with open(path, "rb") as fh:
        head = fh.read(24)
    return struct.unpack(">II", head[16:24])


def main():
    out, columns, files = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
    cell_w, cell_h, label_h = 300, 260, 24
    rows = (len(files) + columns - 1) // columns
    width, height = cell_w * columns, (cell_h + label_h) * rows
    parts = [
        f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{width}" height="{height}">',
        '<defs><pattern id="chk" width="20" height="20" patternUnits="userSpaceOnUse">'
        '<rect width="20" height="20" fill="#DDDDDD"/><rect width="10" height="10" fill="#BBBBBB"/>'
        '<rect x="10" y="10" width="10" height="10" fill="#BBBBBB"/></pattern></defs>',
        f'<rect width="{width}" height="{height}" fill="#FFFFFF"/>',
    ]
    for i, path in enumerate(files):
        w, h = png_size(path)
        scale = min((cell_w - 10) / w, (cell_h - 10) / h, 1.0)
        sw, sh = w * scale, h * scale
        x0 = (i % columns) * cell_w
        y0 = (i // columns) * (cell_h + label_h)
        x, y = x0 + (cell_w - sw) / 2, y0 + (cell_h - sh) / 2
        parts.append(f'<rect x="{x}" y="{y}" width="{sw}" height="{sh}" fill="url(#chk)"/>')
        with open(path, "rb") as fh:
            data = base64.b64encode(fh.read()).decode("ascii")
        parts.append(f'<image x="{x}" y="{y}" width="{sw}" height="{sh}" '
                     f'xlink:href="data:image/png;base64,{data}"/>')
        name = os.path.basename(path)
        parts.append(f'<text x="{x0 + cell_w / 2}" y="{y0 + cell_h + 16}" font-family="DejaVu Sans" '
                     f'font-size="13" text-anchor="middle">{name} {w}x{h}</text>')
    parts.append("</svg>")
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as fh:
        fh.write("\n".join(parts))
        svg = fh.name
    subprocess.run(["rsvg-convert", "--unlimited", "-o", out, svg], check=True)
    os.unlink(svg)


if __name__ == "__main__":
    main()
