"""Shared look of the interface pictures: palette, shapes, text, icons.

Every picture is drawn in pixels for a screen 640 pixels wide (twice the layout units).
Each picture module registers its pictures with a Registry; the builder asks a module for
its registry, writes one SVG per picture and rasterises it.
"""

import math

# Palette shared with the cast pictures.
CREAM = "#FFF6E5"
WARM_WHITE = "#FFFDF8"
KRAFT = "#D9A066"
KRAFT_DARK = "#B7793F"
NAVY = "#2E3A59"
SLATE = "#55607A"
CORAL = "#FF7A59"
SUN = "#FFC845"
MINT = "#5CC9A7"
SKY = "#7EC8E3"
ROSE = "#F49AC1"
INK = "#3B2F2F"
LINE = "#5A4636"

# Lighter and darker steps of the palette, for backgrounds and shading.
CREAM_DEEP = "#F6E7CB"
KRAFT_LIGHT = "#EBC48F"
KRAFT_PALE = "#F5DDB8"
CORAL_DARK = "#D9583A"
CORAL_PALE = "#FFD3C4"
SUN_DARK = "#D99A1E"
SUN_PALE = "#FFE8A8"
MINT_DARK = "#3A9E80"
MINT_PALE = "#CFF0E4"
SKY_DARK = "#4C9CC0"
SKY_PALE = "#D8F0F8"
ROSE_DARK = "#D46F9C"
ROSE_PALE = "#FCDDEA"
NAVY_DARK = "#1F2840"
SLATE_PALE = "#C9CFDC"
GRASS = "#A8D98A"
GRASS_DARK = "#7FBF6A"
ROAD = "#9AA0AE"
ROAD_DARK = "#7D8392"

GOTHIC = "IPAexGothic"
MINCHO = "IPAexMincho"
OUTLINE_W = 3


class Picture:
    def __init__(self, path, width, height, draw, note):
        self.path = path
        self.width = width
        self.height = height
        self.draw = draw
        self.note = note

    def svg(self):
        body = self.draw(self.width, self.height)
        return document(self.width, self.height, body, self.note)


class Registry:
    """The pictures of one group, by path."""

    def __init__(self):
        self.pictures = {}

    def add(self, path, width, height, draw, note):
        if path in self.pictures:
            raise ValueError("picture defined twice: " + path)
        self.pictures[path] = Picture(path, width, height, draw, note)

    def pic(self, path, width, height, note):
        def wrap(draw):
            self.add(path, width, height, draw, note)
            return draw

        return wrap


DEFS = """<defs>
<filter id="shadow" x="-20%" y="-20%" width="140%" height="150%">
<feGaussianBlur in="SourceAlpha" stdDeviation="1.5"/>
<feOffset dx="0" dy="4" result="off"/>
<feComponentTransfer><feFuncA type="linear" slope="0.18"/></feComponentTransfer>
<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>
</filter>
</defs>"""


def document(width, height, body, note):
    note = note.replace("--", "-")
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">\n'
        f"<!-- {width} x {height} px: {note} -->\n{DEFS}\n{body}\n</svg>\n"
    )


def f(v):
    """A number as short SVG text."""
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return s if s not in ("-0", "") else "0"
    return str(v)


def stroke_attrs(stroke, sw):
    if not stroke:
        return 'stroke="none"'
    return f'stroke="{stroke}" stroke-width="{f(sw)}" stroke-linejoin="round" stroke-linecap="round"'


def rect(x, y, w, h, fill, r=0, stroke=None, sw=OUTLINE_W, opacity=None, extra=""):
    return (
        f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(r)}" '
        f'fill="{fill}" {stroke_attrs(stroke, sw)}'
        + (f' opacity="{f(opacity)}"' if opacity is not None else "")
        + f" {extra}/>"
    )


def circle(cx, cy, r, fill, stroke=None, sw=OUTLINE_W, opacity=None, extra=""):
    return (
        f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{fill}" {stroke_attrs(stroke, sw)}'
        + (f' opacity="{f(opacity)}"' if opacity is not None else "")
        + f" {extra}/>"
    )


def ellipse(cx, cy, rx, ry, fill, stroke=None, sw=OUTLINE_W, opacity=None, extra=""):
    return (
        f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{fill}" '
        f"{stroke_attrs(stroke, sw)}"
        + (f' opacity="{f(opacity)}"' if opacity is not None else "")
        + f" {extra}/>"
    )


def path(d, fill="none", stroke=None, sw=OUTLINE_W, opacity=None, extra=""):
    return (
        f'<path d="{d}" fill="{fill}" {stroke_attrs(stroke, sw)}'
        + (f' opacity="{f(opacity)}"' if opacity is not None else "")
        + f" {extra}/>"
    )


def poly(points, fill, stroke=None, sw=OUTLINE_W, opacity=None, extra=""):
    pts = " ".join(f"{f(x)},{f(y)}" for x, y in points)
    return (
        f'<polygon points="{pts}" fill="{fill}" {stroke_attrs(stroke, sw)}'
        + (f' opacity="{f(opacity)}"' if opacity is not None else "")
        + f" {extra}/>"
    )


def line(x1, y1, x2, y2, stroke=LINE, sw=OUTLINE_W, opacity=None, dash=None):
    return (
        f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" {stroke_attrs(stroke, sw)}'
        + (f' opacity="{f(opacity)}"' if opacity is not None else "")
        + (f' stroke-dasharray="{dash}"' if dash else "")
        + "/>"
    )


def group(body, transform=None, opacity=None, shadow=False, clip=None):
    a = []
    if transform:
        a.append(f'transform="{transform}"')
    if opacity is not None:
        a.append(f'opacity="{f(opacity)}"')
    if shadow:
        a.append('filter="url(#shadow)"')
    if clip:
        a.append(f'clip-path="url(#{clip})"')
    return f"<g {' '.join(a)}>{body}</g>"


def text(x, y, s, size, fill=INK, anchor="middle", bold=True, stroke=None, sw=0,
         family=GOTHIC, rotate=0, spacing=None, opacity=None):
    """One line of text; y is the baseline."""
    if family == GOTHIC and s.isascii():
        family = "DejaVu Sans"
    s = s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    a = [
        f'x="{f(x)}" y="{f(y)}"',
        f'font-family="{family}" font-size="{f(size)}"',
        f'text-anchor="{anchor}" fill="{fill}"',
    ]
    if bold:
        a.append('font-weight="bold"')
    if stroke:
        a.append(f'stroke="{stroke}" stroke-width="{f(sw)}" stroke-linejoin="round" paint-order="stroke"')
    if rotate:
        a.append(f'transform="rotate({f(rotate)} {f(x)} {f(y)})"')
    if spacing is not None:
        a.append(f'letter-spacing="{f(spacing)}"')
    if opacity is not None:
        a.append(f'opacity="{f(opacity)}"')
    return f"<text {' '.join(a)}>{s}</text>"


def ctext(cx, cy, s, size, **kw):
    """Text centred on (cx, cy): the baseline sits about 0.36 em below the centre."""
    return text(cx, cy + size * 0.36, s, size, **kw)


def sort_pill(label, w, h):
    """The one look of every list filter button (words, postings, hints): a white pill with a
    soft highlight inside its straight part, the label in ink at one size where it fits. White,
    so the game's tint marks the active filter."""
    def draw(_w, _h):
        r = (h - 18) / 2
        body = group(rect(6, 6, w - 12, h - 18, WARM_WHITE, r=r, stroke=LINE, sw=3), shadow=True)
        body += rect(6 + r, 11, w - 12 - 2 * r, 7, "#FFFFFF", r=3.5, opacity=0.7)
        body += ctext(w / 2, 6 + r + 1, label, fit_size(label, w - r - 8, 28), fill=INK)
        return body

    return draw


def fit_size(s, width, size):
    """The largest font size up to size at which s fits into width (full-width glyphs)."""
    units = 0.0
    for ch in s:
        units += 0.55 if ord(ch) < 0x2E80 else 1.0
    return min(size, width / max(units, 1.0))


def linear(id_, stops, x1=0, y1=0, x2=0, y2=1):
    st = "".join(
        f'<stop offset="{f(o)}" stop-color="{c}"' + (f' stop-opacity="{f(a)}"' if a is not None else "") + "/>"
        for o, c, a in [(s + (None,))[:3] for s in stops]
    )
    return (
        f'<defs><linearGradient id="{id_}" x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}">'
        f"{st}</linearGradient></defs>"
    )


def radial(id_, stops, cx=0.5, cy=0.5, r=0.5):
    st = "".join(
        f'<stop offset="{f(o)}" stop-color="{c}"' + (f' stop-opacity="{f(a)}"' if a is not None else "") + "/>"
        for o, c, a in [(s + (None,))[:3] for s in stops]
    )
    return (
        f'<defs><radialGradient id="{id_}" cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}">'
        f"{st}</radialGradient></defs>"
    )


# ---------------------------------------------------------------------------
# Shapes of the game's look


def tape_points(x, y, w, h, teeth=5, depth=6):
    """Outline of a strip of tape with torn zig-zag ends."""
    pts = [(x + depth, y)]
    pts.append((x + w - depth, y))
    step = h / (teeth * 2)
    for i in range(1, teeth * 2 + 1):
        pts.append((x + w - (0 if i % 2 else depth), y + step * i))
    pts.append((x + depth, y + h))
    for i in range(1, teeth * 2 + 1):
        pts.append((x + (0 if i % 2 else depth), y + h - step * i))
    return pts


def tape(x, y, w, h, fill, dark, rotate=0, teeth=5, depth=7, opacity=1.0):
    cx, cy = x + w / 2, y + h / 2
    pts = tape_points(x, y, w, h, teeth, depth)
    body = poly(pts, fill, stroke=dark, sw=OUTLINE_W, opacity=opacity)
    # faint diagonal stripes and a highlight band, clipped to the tape
    cid = f"tp{int(x)}_{int(y)}_{int(w)}_{int(h)}_{fill.lstrip('#')}"
    body += f'<defs><clipPath id="{cid}">{poly(pts, "#000")}</clipPath></defs>'
    st = ""
    for i in range(-2, int(w / 18) + 4):
        sx = x + i * 18
        st += poly([(sx, y), (sx + 8, y), (sx + 8 - h * 0.5, y + h), (sx - h * 0.5, y + h)], "#FFFFFF",
                   opacity=0.10)
    st += rect(x, y + h * 0.12, w, h * 0.22, "#FFFFFF", opacity=0.35)
    body += group(st, clip=cid)
    tr = f"rotate({f(rotate)} {f(cx)} {f(cy)})" if rotate else None
    return group(body, transform=tr, shadow=True)


def label_text(cx, cy, s, size, fill="#FFFFFF", stroke=LINE, sw=6, **kw):
    return ctext(cx, cy, s, size, fill=fill, stroke=stroke, sw=sw, **kw)


def star(cx, cy, r_out, r_in, fill, stroke=None, sw=OUTLINE_W, points=5, rot=-90):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(pts, fill, stroke=stroke, sw=sw)


def burst(cx, cy, r_out, r_in, fill, stroke=None, points=12, sw=OUTLINE_W):
    return star(cx, cy, r_out, r_in, fill, stroke=stroke, sw=sw, points=points)


def heart(cx, cy, s, fill, stroke=None, sw=OUTLINE_W):
    d = (
        f"M{f(cx)},{f(cy + s * 0.9)} "
        f"C{f(cx - s * 1.3)},{f(cy)} {f(cx - s * 0.9)},{f(cy - s * 1.0)} {f(cx)},{f(cy - s * 0.35)} "
        f"C{f(cx + s * 0.9)},{f(cy - s * 1.0)} {f(cx + s * 1.3)},{f(cy)} {f(cx)},{f(cy + s * 0.9)} Z"
    )
    return path(d, fill=fill, stroke=stroke, sw=sw)


def sparkle(cx, cy, s, fill="#FFFFFF", opacity=0.9):
    d = (
        f"M{f(cx)},{f(cy - s)} Q{f(cx + s * 0.18)},{f(cy - s * 0.18)} {f(cx + s)},{f(cy)} "
        f"Q{f(cx + s * 0.18)},{f(cy + s * 0.18)} {f(cx)},{f(cy + s)} "
        f"Q{f(cx - s * 0.18)},{f(cy + s * 0.18)} {f(cx - s)},{f(cy)} "
        f"Q{f(cx - s * 0.18)},{f(cy - s * 0.18)} {f(cx)},{f(cy - s)} Z"
    )
    return path(d, fill=fill, opacity=opacity)


def balloon(x, y, w, h, fill, stroke=LINE, sw=OUTLINE_W, tail="bl", r=None):
    """A rounded speech balloon with a little tail (bl: bottom left, br: bottom right, l: left)."""
    r = r if r is not None else min(w, h) * 0.35
    body = rect(x, y, w, h, fill, r=r, stroke=stroke, sw=sw)
    if tail == "bl":
        tx, ty = x + w * 0.22, y + h
        t = poly([(tx - 10, ty - 6), (tx + 14, ty - 6), (tx - 16, ty + h * 0.28)], fill, stroke=stroke, sw=sw)
        cover = rect(tx - 8, ty - sw * 3.2, 20, sw * 2.6, fill)
    elif tail == "br":
        tx, ty = x + w * 0.78, y + h
        t = poly([(tx - 14, ty - 6), (tx + 10, ty - 6), (tx + 16, ty + h * 0.28)], fill, stroke=stroke, sw=sw)
        cover = rect(tx - 12, ty - sw * 3.2, 20, sw * 2.6, fill)
    else:
        tx, ty = x, y + h * 0.5
        t = poly([(tx + 6, ty - 10), (tx + 6, ty + 10), (tx - h * 0.25, ty + 12)], fill, stroke=stroke, sw=sw)
        cover = rect(tx + sw * 0.6, ty - 8, sw * 2.6, 16, fill)
    return group(body + t + cover, shadow=True)


# ---------------------------------------------------------------------------
# Small icons, drawn in a 100 x 100 box centred on (cx, cy) and scaled by s = size / 100


def _icon(cx, cy, size, body):
    s = size / 100.0
    return group(body, transform=f"translate({f(cx - 50 * s)} {f(cy - 50 * s)}) scale({f(s)})")


def icon_person_doc(cx, cy, size, color, paper=WARM_WHITE, accent=CORAL, sw=6):
    """A résumé sheet with a photo square and a stamp."""
    b = rect(18, 6, 64, 86, paper, r=8, stroke=color, sw=sw)
    b += rect(28, 18, 22, 26, color, r=4)
    b += circle(39, 26, 6, paper)
    b += path("M31,44 Q39,32 47,44 Z", fill=paper)
    b += line(56, 22, 72, 22, color, sw=5) + line(56, 34, 72, 34, color, sw=5)
    b += line(28, 56, 72, 56, color, sw=5) + line(28, 68, 62, 68, color, sw=5)
    b += circle(70, 78, 13, accent, stroke=color, sw=4)
    b += path("M63,78 L68,84 L77,72", stroke="#FFFFFF", sw=5)
    return _icon(cx, cy, size, b)


def icon_notebook(cx, cy, size, color, paper=WARM_WHITE, accent=SUN, sw=6):
    """A recipe notebook with a pencil."""
    b = rect(14, 8, 62, 84, paper, r=8, stroke=color, sw=sw)
    for yy in (26, 42, 58, 74):
        b += line(26, yy, 64, yy, color, sw=4)
    for yy in (20, 40, 60, 80):
        b += circle(14, yy, 5, paper, stroke=color, sw=4)
    b += group(
        rect(-7, -34, 14, 60, accent, r=3, stroke=color, sw=5) + poly([(-7, 26), (7, 26), (0, 40)], paper,
                                                                       stroke=color, sw=5)
        + rect(-7, -34, 14, 10, CORAL, r=3, stroke=color, sw=5),
        transform="translate(80 52) rotate(28)",
    )
    return _icon(cx, cy, size, b)


def icon_screen(cx, cy, size, color, paper=WARM_WHITE, accent=MINT, sw=6):
    """A presentation screen on a stand with a little chart."""
    b = rect(10, 12, 80, 56, paper, r=6, stroke=color, sw=sw)
    b += rect(4, 6, 92, 10, color, r=4)
    b += rect(24, 44, 10, 14, accent) + rect(40, 34, 10, 24, CORAL) + rect(56, 26, 10, 32, SUN)
    b += line(50, 68, 50, 88, color, sw=sw) + line(36, 94, 50, 82, color, sw=sw) + line(64, 94, 50, 82, color, sw=sw)
    return _icon(cx, cy, size, b)


def icon_city(cx, cy, size, color, paper=WARM_WHITE, accent=SKY, sw=6):
    """Three office towers."""
    b = rect(8, 40, 28, 52, paper, r=4, stroke=color, sw=sw)
    b += rect(36, 14, 30, 78, paper, r=4, stroke=color, sw=sw)
    b += rect(66, 32, 26, 60, paper, r=4, stroke=color, sw=sw)
    for yy in (26, 40, 54, 68):
        b += rect(43, yy, 6, 7, accent) + rect(53, yy, 6, 7, accent)
    for yy in (50, 64, 78):
        b += rect(15, yy, 14, 6, accent)
    for yy in (42, 56, 70):
        b += rect(72, yy, 14, 6, accent)
    b += line(2, 92, 98, 92, color, sw=sw)
    return _icon(cx, cy, size, b)


def icon_info(cx, cy, size, color, paper=WARM_WHITE, accent=SUN, sw=6):
    """An open book with an information mark."""
    b = path("M50,22 Q30,10 8,16 L8,84 Q30,78 50,90 Q70,78 92,84 L92,16 Q70,10 50,22 Z", fill=paper,
             stroke=color, sw=sw)
    b += line(50, 22, 50, 90, color, sw=5)
    b += circle(29, 42, 12, accent, stroke=color, sw=4)
    b += ctext(29, 42, "i", 18, fill=color, family="DejaVu Sans")
    b += line(60, 36, 82, 34, color, sw=4) + line(60, 50, 82, 48, color, sw=4) + line(60, 64, 82, 62, color, sw=4)
    b += line(20, 66, 40, 68, color, sw=4)
    return _icon(cx, cy, size, b)


def icon_card(cx, cy, size, paper=WARM_WHITE, color=LINE, sw=5, glow=True):
    """The magic business card: a card with a star seal."""
    b = ""
    if glow:
        b += circle(50, 50, 46, SUN_PALE, opacity=0.7)
    b += group(
        rect(8, 24, 84, 52, paper, r=7, stroke=color, sw=sw)
        + rect(8, 24, 84, 13, CORAL, r=7) + rect(8, 31, 84, 6, CORAL)
        + rect(8, 24, 84, 52, "none", r=7, stroke=color, sw=sw)
        + line(18, 50, 52, 50, SLATE, sw=4) + line(18, 60, 44, 60, SLATE, sw=4) + line(18, 68, 50, 68, SLATE_PALE, sw=3)
        + star(72, 58, 13, 6, SUN, stroke=color, sw=3),
        transform="rotate(-8 50 50)",
    )
    b += sparkle(88, 18, 9) + sparkle(14, 84, 6)
    return _icon(cx, cy, size, b)


def icon_coin(cx, cy, size, color=LINE, sw=5):
    """The 人事力 coin."""
    b = circle(50, 54, 40, SUN_DARK, stroke=color, sw=sw)
    b += circle(50, 48, 40, SUN, stroke=color, sw=sw)
    b += circle(50, 48, 29, "none", stroke=SUN_DARK, sw=4)
    b += path("M50,30 Q48,52 30,68 M50,42 Q56,58 70,68", stroke="#A86A10", sw=9)
    b += path("M26,30 Q34,18 48,15", stroke="#FFFFFF", sw=5, opacity=0.7)
    return _icon(cx, cy, size, b)


def icon_doc(cx, cy, size, color=LINE, paper=WARM_WHITE, accent=CORAL, sw=5):
    """A posting form in a clear folder."""
    b = rect(20, 10, 60, 80, paper, r=6, stroke=color, sw=sw)
    b += path("M62,10 L80,28 L62,28 Z", fill=CREAM_DEEP, stroke=color, sw=4)
    b += rect(28, 20, 28, 8, accent, r=2)
    for yy in (40, 52, 64):
        b += line(30, yy, 70, yy, SLATE_PALE, sw=4)
    b += circle(64, 76, 8, "none", stroke=CORAL, sw=4)
    return _icon(cx, cy, size, b)


def check_mark(cx, cy, s, color, sw=8):
    return path(f"M{f(cx - s)},{f(cy)} L{f(cx - s * 0.3)},{f(cy + s * 0.7)} L{f(cx + s)},{f(cy - s * 0.7)}",
                stroke=color, sw=sw)


def cross_mark(cx, cy, s, color, sw=8):
    return (line(cx - s, cy - s, cx + s, cy + s, color, sw=sw) + line(cx + s, cy - s, cx - s, cy + s, color, sw=sw))


def tree(cx, by, s, leaf=MINT, dark=MINT_DARK, stroke=LINE):
    """A round tree seen from the front; by is the foot of the trunk."""
    b = rect(cx - s * 0.12, by - s * 0.6, s * 0.24, s * 0.6, KRAFT_DARK, r=s * 0.05, stroke=stroke, sw=2.5)
    b += circle(cx, by - s * 0.95, s * 0.55, leaf, stroke=stroke, sw=2.5)
    b += circle(cx - s * 0.18, by - s * 1.1, s * 0.18, "#FFFFFF", opacity=0.25)
    b += path(f"M{f(cx - s * 0.3)},{f(by - s * 0.7)} Q{f(cx)},{f(by - s * 0.55)} {f(cx + s * 0.35)},{f(by - s * 0.75)}",
              stroke=dark, sw=2.5)
    return b


def tree_top(cx, cy, r, leaf=MINT, dark=MINT_DARK, stroke=LINE):
    """A tree seen from above."""
    b = circle(cx + r * 0.15, cy + r * 0.2, r, "#000000", opacity=0.12)
    b += circle(cx, cy, r, leaf, stroke=stroke, sw=2.5)
    b += circle(cx - r * 0.3, cy - r * 0.3, r * 0.35, "#FFFFFF", opacity=0.25)
    b += path(f"M{f(cx - r * 0.5)},{f(cy + r * 0.3)} Q{f(cx)},{f(cy + r * 0.6)} {f(cx + r * 0.5)},{f(cy + r * 0.2)}",
              stroke=dark, sw=2.5)
    return b


def cloud(cx, cy, s, fill="#FFFFFF", opacity=1.0):
    b = ellipse(cx, cy, s * 1.0, s * 0.45, fill)
    b += circle(cx - s * 0.45, cy - s * 0.15, s * 0.38, fill)
    b += circle(cx + s * 0.1, cy - s * 0.35, s * 0.5, fill)
    b += circle(cx + s * 0.6, cy - s * 0.1, s * 0.34, fill)
    return group(b, opacity=opacity)


def plant_pot(cx, by, s):
    """A potted office plant; by is the floor line."""
    b = ""
    for ang, ln in ((-35, 1.0), (-12, 1.2), (10, 1.15), (32, 0.95), (-55, 0.7), (52, 0.7)):
        a = math.radians(ang - 90)
        tx, ty = cx + math.cos(a) * s * ln, by - s * 0.55 + math.sin(a) * s * ln
        b += path(f"M{f(cx)},{f(by - s * 0.5)} Q{f((cx + tx) / 2 + s * 0.15)},{f((by - s * 0.5 + ty) / 2)} "
                  f"{f(tx)},{f(ty)}", stroke=MINT_DARK, sw=s * 0.16)
        b += ellipse(tx, ty, s * 0.16, s * 0.26, MINT, stroke=LINE, sw=2,
                     extra=f'transform="rotate({f(ang)} {f(tx)} {f(ty)})"')
    b += poly([(cx - s * 0.36, by - s * 0.55), (cx + s * 0.36, by - s * 0.55), (cx + s * 0.27, by),
               (cx - s * 0.27, by)], CORAL, stroke=LINE, sw=2.5)
    b += rect(cx - s * 0.4, by - s * 0.62, s * 0.8, s * 0.14, CORAL_DARK, r=3, stroke=LINE, sw=2.5)
    return b


def bunting(x0, x1, y, sag, colors=(CORAL, SUN, MINT, SKY, ROSE), flag=26):
    """A string of little triangular flags hanging between two points."""
    body = path(f"M{f(x0)},{f(y)} Q{f((x0 + x1) / 2)},{f(y + sag * 2)} {f(x1)},{f(y)}", stroke=LINE, sw=2.5)
    count = max(2, int((x1 - x0) / (flag * 1.5)))
    for i in range(count):
        t = (i + 0.5) / count
        fx = x0 + (x1 - x0) * t
        fy = y + sag * 2 * 2 * t * (1 - t)
        c = colors[i % len(colors)]
        body += poly([(fx - flag / 2, fy), (fx + flag / 2, fy), (fx, fy + flag * 1.1)], c, stroke=LINE, sw=2)
    return body
