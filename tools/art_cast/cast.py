"""The cast: composes the SVG of every person picture from the part templates
and the character definitions under assets-src/images/cast/.

Sizes (texture pixels; the game draws them at these design sizes):
  c_<key>.png               448 x 448  floor 150 x 150, résumé photo 224 x 224 (2x the larger)
  f_<key>.png, f_dummy*.png 216 x 216  résumé 108 x 108, list 50, dictionary 65 (2x the largest)
  cap_<key>.jpg             360 x 480  shared ID photo; no on-screen size, 3:4 passport format
  saiyou_checker_<n>.png    224 x 344  112 x 172 behind the hiring table, n = 1..6
  setsumeikai_jinji<n>.png   90 x 108  45 x 54 at the session tables, n = 1..3
  setsumeikai_charas<n>.png 300 x 240  150 x 120, two seated listeners each, n = 1..8
  speaker_lv<n>.png         200 x 200  100 x 100 session host, n = 1..8
  president_all_<key>.png   440 x 440  220 x 220 in the company event
  president_icon_<key>.png  100 x 100  50 x 50 in the recipe-hint list
Line weight: the soft outline is 3 px at the size the picture is shown at on
a 640-wide screen (4 px on the figures, which are also shown larger).
"""

import json
import os
import re
import string

PART_HEADER = re.compile(r"^@@\s+(\S+)\s*$")


def load_parts(folder):
    parts = {}
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".svgpart"):
            continue
        current = None
        with open(os.path.join(folder, name), encoding="utf-8") as f:
            for line in f:
                match = PART_HEADER.match(line)
                if match:
                    current = match.group(1)
                    parts[current] = []
                elif current and not line.startswith("#"):
                    parts[current].append(line)
    return {k: "".join(v) for k, v in parts.items()}


def mix(colour, other, t):
    a = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(other[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02X%02X%02X" % tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def darker(colour, t=0.22):
    return mix(colour, "#2A1E1E", t)


def lighter(colour, t=0.35):
    return mix(colour, "#FFFFFF", t)


class Cast:
    def __init__(self, src):
        self.src = src
        self.parts = load_parts(os.path.join(src, "parts"))
        self.palette = self._json("palette.json")
        self.students = self._json("students.json")["students"]
        self.people = self._json("people.json")

    def _json(self, name):
        with open(os.path.join(self.src, name), encoding="utf-8") as f:
            return json.load(f)

    def assign(self, keys):
        """Design for each picture key: the design made for that key, else the
        next design no listed key claims; past the last design, a reused one
        with other hair and suit colours."""
        claimed = {s["key"] for s in self.students if "key" in s and s["key"] in keys}
        spare = [s for s in self.students if s.get("key") not in claimed]
        by_key = {s["key"]: s for s in self.students if "key" in s}
        designs, next_spare = [], 0
        for key in keys:
            if key in by_key:
                designs.append(dict(by_key[key]))
                continue
            who = dict(spare[next_spare % len(spare)])
            if next_spare >= len(spare):
                hair = sorted(self.palette["hair"])
                who["hair_col"] = hair[next_spare % len(hair)]
                who["suit"] = ["navy", "charcoal", "black", "slate"][next_spare % 4]
            next_spare += 1
            designs.append(who)
        return designs

    # ---- colours and templates ----

    def colour(self, name, default="#FF00FF"):
        if not name:
            return default
        if name.startswith("#"):
            return name
        p = self.palette
        for table in ("cloth", "hair", "skin"):
            if name in p[table]:
                return p[table][name]
        return p.get(name, default)

    def context(self, who, px, line=3.0):
        """Template values for one person drawn at px pixels per unit, with
        outlines line pixels wide."""
        p = self.palette
        hair = self.colour(who.get("hair_col", "black"))
        skin = self.colour(who.get("skin", "s2"))
        suit = self.colour(who.get("suit", "navy"))
        acc = self.colour(who.get("acc_col", "coral"))
        sw = line / px
        light_hair = sum(int(hair[i:i + 2], 16) for i in (1, 3, 5)) > 450
        return {
            "sw": "%.3f" % sw, "sw2": "%.3f" % (sw * 0.6), "swb": "%.3f" % (sw * 1.5),
            "swh": "%.3f" % (sw * 2.4),
            "outline": p["outline"], "ink": p["ink"], "white": p["white"],
            "skin": skin, "skin_shade": darker(skin, 0.18), "blush": p["blush"],
            "hair": hair, "hair_shade": darker(hair, 0.3), "hair_hi": lighter(hair, 0.3),
            "brow": darker(hair, 0.45 if light_hair else 0.15),
            "eye": self.colour(who.get("eye_col", "#6B4A3A")),
            "tie_col": self.colour(who.get("tie_col", "coral")),
            "suit": suit, "suit_shade": darker(suit, 0.3),
            "shirt": self.colour(who.get("shirt", "shirt")),
            "tie": self.colour(who.get("tie", "coral")),
            "pants": self.colour(who.get("pants", who.get("suit", "navy"))),
            "shoe": self.colour(who.get("shoe", "#3B3036")),
            "legs": self.colour(who.get("legs_col", who.get("skin", "s2"))),
            "acc": acc, "acc_shade": darker(acc, 0.2),
        }

    def part(self, name, ctx, **extra):
        if name not in self.parts:
            raise KeyError("no part named " + name)
        values = dict(ctx)
        values.update(extra)
        return string.Template(self.parts[name]).substitute(values)

    def has(self, name):
        return name in self.parts

    # ---- heads ----

    def head_back(self, who, ctx):
        name = "%s.back" % who["hair"]
        return self.part(name, ctx) if self.has(name) else ""

    def head_front(self, who, ctx, photo=False):
        out = [self.part("ears", ctx), self.part("face." + who.get("face", "round"), ctx)]
        extras = who.get("extras", [])
        for extra in extras:
            if extra in ("freckles", "mole", "stubble", "wrinkles", "beard", "moustache"):
                out.append(self.part(extra, ctx))
        if who.get("blush", True):
            out.append(self.part("blush", ctx))
        out.append(self.part("nose", ctx))
        eyes, mouth = who.get("eyes", "dot"), who.get("mouth", "smile")
        if photo:
            eyes = {"wink": "dot", "smile": "dot"}.get(eyes, eyes)
            mouth = {"tongue": "smile", "open": "smile", "o": "smile"}.get(mouth, mouth)
        out.append(self.part("eyes." + eyes, ctx))
        out.append(self.part("brows." + who.get("brows", "soft"), ctx))
        out.append(self.part("mouth." + mouth, ctx))
        if "moustache" in extras:
            out.append(self.part("moustache", ctx))
        out.append(self.part(who["hair"] + ".front", ctx))
        for acc in who.get("acc", []):
            out.append(self.accessory(acc, ctx))
        if "glasses" in who:
            g = who["glasses"]
            out.append(self.part(g["part"], ctx, acc=self.colour(g.get("col", "#3B3036"))))
        for extra in extras:
            if extra in ("sweat", "plaster"):
                out.append(self.part(extra, ctx))
        return "".join(out)

    def accessory(self, acc, ctx):
        col = self.colour(acc.get("col", "coral"))
        x, y, rot = acc.get("at", [0, 0, 0])
        body = self.part(acc["part"], ctx, acc=col, acc_shade=darker(col, 0.2))
        return '<g transform="translate(%g %g) rotate(%g)">%s</g>' % (x, y, rot, body)

    def head_rear(self, who, ctx):
        style = who["hair"]
        out = [self.part("ears", ctx)]
        if self.has(style + ".rear"):
            out.append(self.part(style + ".rear", ctx))
        elif self.has(style + ".back"):
            out.append(self.part(style + ".back", ctx))
        else:
            out.append(self.part("rear.dome", ctx))
        for acc in who.get("acc", []):
            if acc.get("rear"):
                out.append(self.accessory(acc, ctx))
        return "".join(out)

    # ---- bodies ----

    RAISED = ("wave", "point")

    def raised_arm(self, who, ctx):
        arms = who.get("arms", "down")
        return self.part("arms." + arms, ctx) if arms in self.RAISED else ""

    def body_standing(self, who, ctx):
        out = [self.part("neck", ctx)]
        out.append(self.part("legs." + who.get("legs", "trousers"), ctx))
        out.append(self.part("torso." + who.get("torso", "suit"), ctx))
        out.append(self.part("front." + who.get("front", "tie"), ctx))
        for item in who.get("wear", []):
            out.append(self.part(item, ctx))
        arms = who.get("arms", "down")
        if arms not in self.RAISED:
            out.append(self.part("arms." + arms, ctx))
        if who.get("prop"):
            out.append(self.part("prop." + who["prop"], ctx))
        if arms == "hold":
            out.append(self.part("hands.hold", ctx))
        return "".join(out)

    def body_bust(self, who, ctx):
        out = [self.part("neck", ctx), self.part("torso." + who.get("torso", "suit"), ctx),
               self.part("front." + who.get("front", "tie"), ctx)]
        for item in who.get("wear", []):
            out.append(self.part(item, ctx))
        out.append(self.part("arms.bust", ctx))
        return "".join(out)

    def body_rear(self, who, ctx):
        return self.part("rear.seated", ctx)

    # ---- whole pictures ----

    @staticmethod
    def svg(width, height, body, view=None):
        vw, vh = view or (width, height)
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %g %g">%s</svg>\n'
                % (width, height, vw, vh, body))

    @staticmethod
    def group(x, y, scale, body, rot=0):
        return '<g transform="translate(%g %g) rotate(%g) scale(%g)">%s</g>' % (x, y, rot, scale, body)

    def figure(self, who, size, line=4.0):
        """Full standing figure in a 300-unit square, drawn at size pixels;
        head and body share one scale, the neck at (150, 152)."""
        ctx = self.context(who, size / 300.0, line)
        neck_y = 152
        head_y = neck_y - 50
        tilt = who.get("tilt", 0)
        body = [self.group(150, head_y, 1, self.head_back(who, ctx), tilt),
                self.group(150, neck_y, 1, self.body_standing(who, ctx)),
                self.group(150, head_y, 1, self.head_front(who, ctx), tilt),
                self.group(150, neck_y, 1, self.raised_arm(who, ctx))]
        for fx in who.get("fx", []):
            body.append(self.effect(fx, ctx))
        fit = who.get("fit", 1.0)  # shrinks someone with a tall hat towards the feet
        whole = '<g transform="translate(150 284) scale(%g) translate(-150 -284)">%s</g>' % (fit, "".join(body))
        return self.svg(size, size, whole, (300, 300))

    def effect(self, fx, ctx):
        x, y, s = fx.get("at", [0, 0, 1])
        col = self.colour(fx.get("col", "sunflower"))
        return self.group(x, y, s, self.part(fx["part"], ctx, acc=col, acc_shade=darker(col, 0.2)))

    def badge(self, who, size, backdrop, line=3.0):
        """Head and shoulders in a round badge, drawn at size pixels (216-unit square)."""
        unit = size / 216.0
        scale = 1.12
        ctx = self.context(who, unit * scale, line)
        pal = self.palette
        back = lighter(self.colour(backdrop), 0.55)
        clip_id = "badge"
        head_y = 104
        body = ['<defs><clipPath id="%s"><circle cx="108" cy="108" r="101"/></clipPath></defs>' % clip_id,
                '<circle cx="108" cy="112" r="101" fill="#000000" opacity="0.18"/>',
                '<circle cx="108" cy="108" r="101" fill="%s"/>' % back,
                '<path d="M 40 60 A 80 80 0 0 1 150 28" fill="none" stroke="#FFFFFF" stroke-width="10" '
                'stroke-linecap="round" opacity="0.45"/>',
                '<g clip-path="url(#%s)">' % clip_id,
                self.group(108, head_y, scale, self.head_back(who, ctx)),
                self.group(108, head_y + 52 * scale, scale, self.body_bust(who, ctx)),
                self.group(108, head_y, scale, self.head_front(who, ctx), who.get("tilt", 0) * 0.5),
                '</g>',
                '<circle cx="108" cy="108" r="101" fill="none" stroke="%s" stroke-width="%g"/>'
                % (pal["outline"], line / unit)]
        return self.svg(size, size, "".join(body), (216, 216))

    def id_photo(self, who, width, height):
        """Passport-style résumé photo: plain light blue, shoulders up, facing front."""
        unit = width / 360.0
        scale = 1.9
        ctx = self.context(who, unit * scale)
        head_y = 222
        body = ['<defs><linearGradient id="bg" x1="0" y1="0" x2="0" y2="1">'
                '<stop offset="0" stop-color="#DCEFF9"/><stop offset="1" stop-color="#BFE0F1"/>'
                '</linearGradient></defs>',
                '<rect width="360" height="480" fill="url(#bg)"/>',
                self.group(180, head_y, scale, self.head_back(who, ctx)),
                self.group(180, head_y + 52 * scale, scale, self.body_bust(who, ctx)),
                self.group(180, head_y, scale, self.head_front(who, ctx, photo=True))]
        return self.svg(width, height, "".join(body), (360, 480))

    def blank_face(self, size, mark, dark):
        unit = size / 216.0
        pal = self.palette
        fill = pal["slate"] if dark else "#E9DCC8"
        figure = pal["navy"] if dark else "#CDBBA3"
        text_col = "#FFFFFF" if dark else pal["coral"]
        body = ['<circle cx="108" cy="112" r="101" fill="#000000" opacity="0.18"/>',
                '<circle cx="108" cy="108" r="101" fill="%s"/>' % fill,
                '<defs><clipPath id="b"><circle cx="108" cy="108" r="101"/></clipPath></defs>',
                '<g clip-path="url(#b)" fill="%s">' % figure,
                '<ellipse cx="108" cy="98" rx="50" ry="52"/>',
                '<path d="M 30 230 C 30 170 60 152 108 152 C 156 152 186 170 186 230 Z"/></g>']
        if mark:
            body.append('<text x="108" y="128" font-family="IPAexGothic" font-weight="bold" font-size="92" '
                        'text-anchor="middle" fill="%s" stroke="%s" stroke-width="%g" paint-order="stroke" '
                        'stroke-linejoin="round">?</text>' % (text_col, pal["outline"], 4.0 / unit))
        body.append('<circle cx="108" cy="108" r="101" fill="none" stroke="%s" stroke-width="%g"/>'
                    % (pal["outline"], 3.0 / unit))
        return self.svg(size, size, "".join(body), (216, 216))
