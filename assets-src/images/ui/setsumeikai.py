"""Images/setsumeikai: the seminar room of the information sessions.

The wall (320 x 165 units) is laid over the top of the floor; the host stands at its left, the
projector screen hangs in its middle and the white board stands at its right; the staff sit at
small tables along its foot and the listeners fill the floor below in two columns.
"""

from style import *

PICTURES = Registry()

CARPET = "#CFE3DA"
CARPET_DARK = "#B5D3C6"


@PICTURES.pic("Images/setsumeikai/setsumeikai_bg_floor.png", 640, 1136,
              "seminar room floor, 320 x 568: carpet with a centre aisle between the two listener columns")
def _floor(w, h):
    body = rect(0, 0, 640, 1136, CARPET)
    for y in range(0, 1136, 56):
        for x in range(0 if (y // 56) % 2 else 28, 640, 56):
            body += poly([(x, y + 14), (x + 14, y), (x + 28, y + 14), (x + 14, y + 28)], CARPET_DARK, opacity=0.7)
    # a carpet runner down the aisle: a woven border and a small repeating motif, no road marks
    body += rect(270, 0, 100, 1136, CORAL_PALE)
    body += line(270, 0, 270, 1136, CORAL, sw=6) + line(370, 0, 370, 1136, CORAL, sw=6)
    body += line(282, 0, 282, 1136, SUN, sw=3, opacity=0.8) + line(358, 0, 358, 1136, SUN, sw=3, opacity=0.8)
    for y in range(40, 1136, 80):
        body += poly([(320, y - 12), (332, y), (320, y + 12), (308, y)], CORAL, opacity=0.35)
    # the audience area: rows of folding chairs on both sides of the aisle
    for y in range(560, 1136, 106):
        for x in (34, 92, 150, 208, 404, 462, 520, 578):
            body += chair(x, y)
    return body


def chair(cx, top):
    """A folding chair seen from behind: its back, the seat's edge and two legs."""
    b = line(cx - 18, top + 26, cx - 20, top + 52, SLATE, sw=4) + line(cx + 18, top + 26, cx + 20, top + 52, SLATE, sw=4)
    b += rect(cx - 24, top + 20, 48, 10, SLATE_PALE, r=4, stroke=LINE, sw=2)
    b += rect(cx - 22, top, 44, 22, NAVY, r=7, stroke=LINE, sw=2.5)
    b += rect(cx - 16, top + 4, 32, 5, "#FFFFFF", r=2.5, opacity=0.25)
    return b


@PICTURES.pic("Images/setsumeikai/setsumeikai_bg_wall.png", 640, 330,
              "back wall of the seminar room, 320 x 165, laid over the top of the floor")
def _wall(w, h):
    body = rect(0, 0, 640, 330, CREAM)
    for x in range(0, 640, 40):
        body += line(x, 0, x, 260, CREAM_DEEP, sw=10)
    # a ceiling beam along the top, under a phone's status bar, and a small banner hanging from
    # it by two cords at the top right, between the projector and the white board's top
    body += rect(0, 0, 640, 22, KRAFT_LIGHT) + line(0, 22, 640, 22, LINE, sw=3)
    body += line(524, 22, 524, 34, LINE, sw=2.5) + line(608, 22, 608, 34, LINE, sw=2.5)
    body += circle(524, 24, 4, KRAFT_DARK, stroke=LINE, sw=2) + circle(608, 24, 4, KRAFT_DARK, stroke=LINE, sw=2)
    body += group(rect(506, 32, 120, 40, CORAL, r=8, stroke=LINE, sw=3), shadow=True)
    body += rect(512, 37, 108, 30, "none", r=5, stroke=WARM_WHITE, sw=2, extra='stroke-dasharray="6 5"')
    body += label_text(566, 52, "会社説明会", 19, stroke=CORAL_DARK, sw=5)
    # picture rails and a framed motto at the far left, above the host's head
    body += line(0, 70, 640, 70, KRAFT, sw=4, opacity=0.7)
    body += line(0, 76, 640, 76, KRAFT_LIGHT, sw=2, opacity=0.7)
    # wainscot and skirting
    body += rect(0, 260, 640, 70, KRAFT_LIGHT) + line(0, 260, 640, 260, LINE, sw=3)
    for x in range(10, 640, 90):
        body += rect(x, 270, 74, 42, "none", r=5, stroke=KRAFT, sw=2.5)
    body += rect(0, 318, 640, 12, KRAFT_DARK) + line(0, 318, 640, 318, LINE, sw=2.5)
    body += line(0, 329, 640, 329, LINE, sw=2)
    # wall lamps
    for x in (300, 560):
        body += ellipse(x, 120, 34, 50, SUN_PALE, opacity=0.45)
        body += rect(x - 12, 96, 24, 30, WARM_WHITE, r=8, stroke=LINE, sw=2.5)
    return body


@PICTURES.pic("Images/setsumeikai/setsumeikai_table.png", 200, 130,
              "a staff table with a cloth, 100 x 65; the staff member sits behind it")
def _table(w, h):
    body = ellipse(100, 124, 92, 6, "#000000", opacity=0.15)
    body += rect(6, 22, 188, 98, WARM_WHITE, r=6, stroke=LINE, sw=3)
    body += rect(6, 22, 188, 24, "#FFFFFF", r=6, stroke=LINE, sw=3)
    body += rect(8, 96, 184, 14, CORAL)
    body += path("M6,110 Q30,118 54,110 T102,110 T150,110 T194,110", stroke=LINE, sw=2.5)
    body += rect(60, 56, 80, 28, NAVY, r=5, stroke=LINE, sw=2.5)
    body += ctext(100, 70, "人事部", 17, fill="#FFFFFF")
    body += group(rect(20, 26, 36, 14, SKY_PALE, r=2, stroke=LINE, sw=2), transform="rotate(-6 38 33)")
    body += rect(150, 24, 12, 16, SUN, r=3, stroke=LINE, sw=2)
    return body


@PICTURES.pic("Images/setsumeikai/white_board.png", 200, 200, "white board on its stand, 100 x 100")
def _board(w, h):
    body = line(40, 150, 24, 196, LINE, sw=5) + line(160, 150, 176, 196, LINE, sw=5)
    body += group(rect(8, 10, 184, 142, "#FFFFFF", r=8, stroke=LINE, sw=4), shadow=True)
    body += rect(16, 18, 168, 126, "none", r=4, stroke=SLATE_PALE, sw=3)
    body += text(26, 48, "本日の予定", 20, fill=SKY_DARK, anchor="start")
    for i, (c, wdt) in enumerate(((CORAL, 90), (MINT_DARK, 120), (SLATE, 70))):
        body += circle(32, 70 + i * 24, 5, c)
        body += line(44, 70 + i * 24, 44 + wdt, 70 + i * 24, c, sw=4)
    body += circle(160, 104, 16, "none", stroke=CORAL, sw=3)
    body += rect(30, 148, 140, 8, SLATE_PALE, r=3, stroke=LINE, sw=2)
    body += rect(120, 143, 26, 6, CORAL, r=2) + rect(60, 143, 22, 6, SKY_DARK, r=2)
    body += circle(176, 24, 6, SUN, stroke=LINE, sw=2) + circle(24, 24, 6, MINT, stroke=LINE, sw=2)
    return body


@PICTURES.pic("Images/setsumeikai/projector_image.png", 260, 216,
              "projector screen hanging from the ceiling, 130 x 108; the slide sits at (18, 80) size 94 x 58")
def _projector(w, h):
    body = line(40, 0, 40, 12, LINE, sw=3) + line(220, 0, 220, 12, LINE, sw=3)
    body += group(rect(8, 22, 244, 176, WARM_WHITE, r=4, stroke=LINE, sw=3), shadow=True)
    body += rect(4, 10, 252, 18, SLATE, r=9, stroke=LINE, sw=3)
    body += rect(28, 48, 204, 132, SLATE_PALE, r=2)
    body += rect(20, 196, 220, 10, SLATE, r=5, stroke=LINE, sw=2.5)
    body += line(130, 206, 130, 214, LINE, sw=3) + circle(130, 212, 4, CORAL)
    return body


@PICTURES.pic("Images/setsumeikai/projector_bg_image.png", 188, 116,
              "the slide on the projector screen, 94 x 58")
def _slide(w, h):
    body = rect(0, 0, 188, 116, "#FFFFFF")
    body += rect(0, 0, 188, 26, NAVY)
    body += ctext(94, 13, "わが社の魅力", 16, fill="#FFFFFF")
    body += line(16, 100, 110, 100, SLATE, sw=2.5) + line(16, 100, 16, 38, SLATE, sw=2.5)
    for i, (hh, c) in enumerate(((22, SKY), (36, MINT), (50, SUN), (60, CORAL))):
        body += rect(26 + i * 21, 100 - hh, 14, hh, c, stroke=LINE, sw=1.5)
    body += path("M24,82 L48,70 L70,62 L96,44", stroke=CORAL_DARK, sw=3)
    body += circle(146, 68, 26, SUN_PALE, stroke=LINE, sw=2)
    body += path("M146,68 L146,42 A26,26 0 0 1 170,78 Z", fill=CORAL, stroke=LINE, sw=2)
    return body


@PICTURES.pic("Images/setsumeikai/new_material_window.png", 640, 300,
              "new-word panel, 320 x 150: the count badge at its top right, title at y 130, text at y 104")
def _new_word_window(w, h):
    body = group(rect(6, 10, 628, 270, WARM_WHITE, r=26, stroke=LINE, sw=3), shadow=True)
    body += rect(20, 22, 600, 246, "none", r=18, stroke=MINT, sw=3, extra='stroke-dasharray="12 8"')
    body += group(rect(16, 0, 190, 34, MINT, r=10, stroke=LINE, sw=3), transform="rotate(-3 111 17)")
    body += label_text(111, 17, "言霊ゲット!", 22, stroke=MINT_DARK, sw=5, rotate=-3)
    body += sparkle(212, 12, 11, fill=SUN, opacity=1)
    body += line(160, 70, 480, 70, MINT_PALE, sw=4)
    return body


@PICTURES.pic("Images/setsumeikai/new_material_red_icon.png", 60, 60, "count badge of the new-word panel, 30 x 30")
def _red_icon(w, h):
    """A red 'new' seal: a starburst with a spark at its corner; the count is written over it."""
    body = group(star(30, 30, 27, 22, "#E5484D", stroke=LINE, sw=2.5, points=12), shadow=True)
    body += circle(30, 30, 17, "none", stroke="#FFFFFF", sw=2, opacity=0.55)
    body += sparkle(50, 9, 7, fill=SUN, opacity=1)
    return body


@PICTURES.pic("Images/setsumeikai/material_boost_msg.png", 180, 130,
              "pop-up below the card counter after a boost in a session, 90 x 65")
def _boost(w, h):
    body = balloon(6, 14, 168, 92, MINT, tail="bl", r=26)
    body += label_text(90, 45, "言霊", 27, stroke=MINT_DARK, sw=6)
    body += label_text(90, 76, "ラッシュ!", 27, stroke=MINT_DARK, sw=6)
    body += sparkle(164, 14, 10, fill=SUN, opacity=1)
    return body
