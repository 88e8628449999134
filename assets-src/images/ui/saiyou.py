"""Images/saiyou: the hiring floor, its table, buttons and the posting-list pieces.

Layout reminders (design units, y from the bottom): students stand in five columns between
y 240 and 420; the table covers 0 to 210 with the staff over it and the forms under selection
at its right end (x 220 to 320, y 135 to 170); the tab bar covers 50 to 106.
"""

from style import *

PICTURES = Registry()


def px_y(y):
    """Design y (from the bottom of a 568-high screen) to a pixel row of a full-screen picture."""
    return (568 - y) * 2


def wall_window(x, y, w, h):
    body = group(rect(x - 10, y - 10, w + 20, h + 20, WARM_WHITE, r=10, stroke=LINE, sw=3), shadow=True)
    sky = linear(f"ws{x}", [(0, SKY), (1, SKY_PALE)])
    body += sky + rect(x, y, w, h, f"url(#ws{x})", r=4)
    # far city
    bx = x + 6
    heights = [0.55, 0.8, 0.45, 0.7, 0.95, 0.5, 0.65, 0.4]
    bw = (w - 12) / len(heights)
    for i, hh in enumerate(heights):
        top = y + h - h * hh * 0.8
        body += rect(bx + i * bw, top, bw - 4, y + h - top, SLATE_PALE if i % 2 else "#B7C3D6")
        for wy in range(int(top) + 8, int(y + h) - 6, 14):
            body += rect(bx + i * bw + 5, wy, 6, 6, WARM_WHITE, opacity=0.7)
    body += cloud(x + w * 0.3, y + h * 0.25, 26, opacity=0.9)
    body += cloud(x + w * 0.78, y + h * 0.18, 18, opacity=0.8)
    body += rect(x, y, w, h, "none", r=4, stroke=LINE, sw=3)
    body += line(x + w / 2, y, x + w / 2, y + h, WARM_WHITE, sw=8) + line(x + w / 2, y, x + w / 2, y + h, LINE, sw=2)
    body += line(x, y + h * 0.45, x + w, y + h * 0.45, WARM_WHITE, sw=6)
    body += poly([(x + 12, y + h - 10), (x + 40, y + 10), (x + 58, y + 10), (x + 30, y + h - 10)], "#FFFFFF",
                 opacity=0.25)
    return body


def clock(cx, cy, r):
    body = group(circle(cx, cy, r, WARM_WHITE, stroke=LINE, sw=4), shadow=True)
    body += circle(cx, cy, r - 7, "none", stroke=CORAL, sw=3)
    for i in range(12):
        a = math.radians(i * 30)
        body += line(cx + math.cos(a) * (r - 14), cy + math.sin(a) * (r - 14), cx + math.cos(a) * (r - 10),
                     cy + math.sin(a) * (r - 10), LINE, sw=3)
    body += line(cx, cy, cx, cy - r + 18, LINE, sw=4) + line(cx, cy, cx + r * 0.45, cy + 4, LINE, sw=4)
    body += circle(cx, cy, 4, CORAL)
    return body


def poster(x, y, w, h, title, color, rot):
    b = rect(x, y, w, h, WARM_WHITE, r=4, stroke=LINE, sw=2.5)
    b += rect(x + 8, y + 8, w - 16, h * 0.36, color, r=3)
    b += ctext(x + w / 2, y + 8 + h * 0.18, title, fit_size(title, w - 24, 22), fill="#FFFFFF")
    for i in range(3):
        b += line(x + 14, y + h * 0.58 + i * 13, x + w - 14 - (i % 2) * 16, y + h * 0.58 + i * 13, SLATE_PALE, sw=4)
    b += circle(x + w / 2, y + 4, 5, CORAL, stroke=LINE, sw=2)
    return group(b, transform=f"rotate({f(rot)} {f(x + w / 2)} {f(y + h / 2)})", shadow=True)


@PICTURES.pic("Images/saiyou/saiyou_bg.png", 640, 1136,
              "hiring floor, 320 x 568: office wall at the top, wooden floor where the students stand")
def _saiyou_bg(w, h):
    # the top 88 units only show on tall screens, so the windows sit low on the wall
    wall_bottom = 380
    body = rect(0, 0, 640, wall_bottom, CREAM)
    for x in range(0, 640, 32):
        body += rect(x, 0, 16, wall_bottom, CREAM_DEEP, opacity=0.55)
    # ceiling and lights
    body += rect(0, 0, 640, 46, WARM_WHITE) + line(0, 46, 640, 46, KRAFT, sw=4)
    for x in (160, 480):
        body += rect(x - 70, 18, 140, 16, "#FFFFFF", r=8, stroke=LINE, sw=2.5)
        body += ellipse(x, 44, 120, 16, SUN_PALE, opacity=0.5)
    body += bunting(0, 280, 64, 16) + bunting(360, 640, 64, 16)
    body += wall_window(40, 160, 200, 150)
    body += wall_window(400, 160, 200, 150)
    body += clock(320, 196, 36)
    body += poster(286, 246, 68, 74, "採用", CORAL, -3)
    # wainscot
    body += rect(0, 330, 640, wall_bottom - 330, KRAFT_LIGHT)
    for x in range(0, 640, 80):
        body += rect(x + 8, 337, 64, 30, "none", r=4, stroke=KRAFT, sw=2.5)
    body += line(0, 330, 640, 330, LINE, sw=3)
    body += rect(0, wall_bottom - 8, 640, 8, KRAFT_DARK) + line(0, wall_bottom, 640, wall_bottom, LINE, sw=3)
    # floor boards
    floor = rect(0, wall_bottom, 640, 1136 - wall_bottom, KRAFT_PALE)
    row_h = 40
    for i, y in enumerate(range(wall_bottom, 1136, row_h)):
        floor += line(0, y, 640, y, KRAFT, sw=2, opacity=0.7)
        off = (i * 150) % 380
        for x in range(off - 380, 640, 380):
            floor += line(x, y, x, y + row_h, KRAFT, sw=2, opacity=0.6)
        if i % 3 == 1:
            floor += rect(0, y + 4, 640, row_h - 8, KRAFT_LIGHT, opacity=0.25)
    body += floor
    # rug where the students line up
    cy = 568
    body += ellipse(320, cy + 8, 300, 176, "#000000", opacity=0.06)
    body += ellipse(320, cy, 296, 172, MINT_PALE, stroke=LINE, sw=3)
    body += ellipse(320, cy, 270, 150, "none", stroke=MINT, sw=6, extra='stroke-dasharray="2 14"')
    body += ellipse(320, cy, 244, 128, "none", stroke=WARM_WHITE, sw=4)
    for i in range(16):
        a = math.radians(i * 22.5)
        body += star(320 + math.cos(a) * 206, cy + math.sin(a) * 108, 9, 4, WARM_WHITE)
    body += ellipse(320, cy, 120, 58, "none", stroke=MINT, sw=3, extra='stroke-dasharray="10 10"')
    # plants in the corners
    body += plant_pot(36, wall_bottom + 30, 66) + plant_pot(604, wall_bottom + 30, 66)
    return body


@PICTURES.pic("Images/saiyou/saiyou_table.png", 640, 420,
              "the long interview table across the lower floor, 320 x 210; the in-tray at the right end "
              "sits under the forms being screened")
def _table(w, h):
    body = rect(0, 20, 640, 30, "#000000", opacity=0.10)
    # table top
    body += rect(-10, 10, 660, 170, KRAFT, stroke=LINE, sw=3)
    body += rect(-10, 10, 660, 18, KRAFT_LIGHT)
    for y in (60, 104, 144):
        body += path(f"M0,{y} Q160,{y - 6} 320,{y} T640,{y}", stroke=KRAFT_DARK, sw=2, opacity=0.35)
    body += line(-10, 10, 650, 10, LINE, sw=3)
    # front edge and panel
    body += rect(-10, 178, 660, 22, KRAFT_DARK, stroke=LINE, sw=3)
    body += rect(-10, 200, 660, 230, "#A86B34")
    for x in range(10, 640, 106):
        body += rect(x, 214, 90, 190, "none", r=8, stroke=KRAFT_DARK, sw=3)
    # in-tray at the right end, under the forms being screened
    body += group(rect(432, 58, 200, 104, SKY_PALE, r=10, stroke=LINE, sw=3), shadow=True)
    body += rect(444, 68, 176, 84, "none", r=6, stroke=SKY, sw=2.5)
    body += rect(500, 142, 96, 26, NAVY, r=6, stroke=LINE, sw=2.5)
    body += ctext(548, 155, "選考中", 17, fill="#FFFFFF")
    # a mug and pens on the left
    body += ellipse(46, 120, 26, 9, "#000000", opacity=0.15)
    body += rect(24, 78, 44, 44, WARM_WHITE, r=8, stroke=LINE, sw=3)
    body += path("M68,88 Q86,90 84,104 Q82,114 68,112", stroke=LINE, sw=3)
    body += rect(30, 84, 32, 10, CORAL, r=3)
    body += path("M38,70 Q34,60 40,52 M52,70 Q48,60 54,52", stroke=SLATE_PALE, sw=3)
    body += group(rect(100, 120, 70, 10, SUN, r=5, stroke=LINE, sw=2.5), transform="rotate(-8 135 125)")
    body += group(rect(110, 138, 60, 10, SKY, r=5, stroke=LINE, sw=2.5), transform="rotate(5 140 143)")
    return body


@PICTURES.pic("Images/saiyou/saiyou_put_button.png", 176, 80,
              "put-a-form button, 88 x 40 (the list row shows it at that size)")
def _put(w, h):
    body = group(rect(4, 4, 168, 64, CORAL, r=22, stroke=LINE, sw=3), shadow=True)
    body += rect(18, 10, 140, 10, "#FFFFFF", r=5, opacity=0.35)
    body += icon_doc(34, 36, 46)
    body += label_text(108, 36, "選考へ", 28, stroke=CORAL_DARK, sw=6)
    return body


@PICTURES.pic("Images/saiyou/saiyou_doc_icon.png", 100, 100, "a form under selection on the table, 50 x 50")
def _doc_icon(w, h):
    body = group(rect(18, 14, 64, 78, SUN_PALE, r=6, stroke=LINE, sw=3), transform="rotate(-6 50 50)")
    body += group(icon_doc(50, 50, 86), shadow=True)
    return body


@PICTURES.pic("Images/saiyou/saiyou_cell_doc_bg.png", 160, 160,
              "clipboard behind the face of a posting row, 80 x 80")
def _cell_doc(w, h):
    body = group(rect(14, 18, 132, 136, KRAFT, r=12, stroke=LINE, sw=3), shadow=True)
    body += rect(26, 32, 108, 112, WARM_WHITE, r=4, stroke=LINE, sw=2)
    for y in (118, 130):
        body += line(38, y, 122, y, SLATE_PALE, sw=4)
    body += rect(54, 8, 52, 26, SLATE, r=8, stroke=LINE, sw=3)
    body += circle(80, 16, 5, WARM_WHITE)
    return body



PICTURES.add("Images/saiyou/saiyou_sort_all.png", 180, 80, sort_pill("すべて", 180, 80),
             "posting filter 'all', shown 90 x 40; white so the active tint shows")
PICTURES.add("Images/saiyou/saiyou_sort_material.png", 132, 80, sort_pill("選考可", 132, 80),
             "posting filter 'words in stock', shown 66 x 40")
PICTURES.add("Images/saiyou/saiyou_sort_not_hire.png", 132, 80, sort_pill("未採用", 132, 80),
             "posting filter 'not hired yet', shown 66 x 40")


@PICTURES.pic("Images/saiyou/saiyou_term_frame.png", 640, 1136,
              "posting-form ruling over its texts, 320 x 568: heading line, label column, words box")
def _term_frame(w, h):
    ink = "#8A7A68"
    body = line(20, px_y(448), 620, px_y(448), CORAL, sw=4)
    body += line(20, px_y(444), 620, px_y(444), CORAL, sw=1.5)
    top, bottom = px_y(428), px_y(178)
    body += rect(20, top, 600, bottom - top, "none", stroke=ink, sw=2)
    body += rect(22, top + 2, 164, bottom - top - 4, "#F3E6CF", opacity=0.55)
    body += line(186, top, 186, bottom, ink, sw=1.5)
    # words box
    wt, wb = px_y(172), px_y(100)
    body += rect(20, wt, 600, wb - wt, "#F7EEDD", r=12, stroke=ink, sw=2, opacity=0.9)
    body += rect(30, wt - 14, 150, 28, WARM_WHITE, r=14, stroke=ink, sw=2)
    body += ctext(105, wt, "必要な言霊", 17, fill=ink)
    body += text(608, px_y(438), "俺の人事株式会社 人事部", 16, fill=ink, anchor="end", bold=False)
    return body


@PICTURES.pic("Images/saiyou/saiyou_term_line.png", 640, 12, "rule between two form sections, 320 x 6")
def _term_line(w, h):
    return line(24, 6, 616, 6, "#8A7A68", sw=2, dash="6 6")


def pop(lines, fill, dark):
    def draw(w, h):
        body = balloon(6, 14, 168, 92, fill, tail="bl", r=26)
        y = 60 - (len(lines) - 1) * 15
        for s in lines:
            body += label_text(90, y, s, fit_size(s, 140, 27), stroke=dark, sw=6)
            y += 31
        body += sparkle(164, 14, 10, fill=SUN, opacity=1)
        return body

    return draw


PICTURES.add("Images/saiyou/hire_boost_msg.png", 180, 130, pop(["選考が", "完了!"], CORAL, CORAL_DARK),
             "pop-up below the card counter after a boost on the floor, 90 x 65")
PICTURES.add("Images/saiyou/hire_boost_invalid_msg.png", 180, 130, pop(["選考中の", "書類なし"], SLATE, NAVY_DARK),
             "pop-up when no form is being screened, 90 x 65")


@PICTURES.pic("Images/saiyou/new_chara_found_icon.png", 80, 60,
              "new mark over a student, 40 x 30 (also 20 x 15 tinted on a new word)")
def _new_mark(w, h):
    body = group(burst(40, 30, 30, 22, SUN, stroke=LINE, points=10, sw=2.5), shadow=True)
    body += label_text(40, 30, "NEW", 19, fill=CORAL_DARK, stroke="#FFFFFF", sw=4)
    return body


@PICTURES.pic("Images/saiyou/new_offer_window.png", 360, 140,
              "new-offer notice, 180 x 70; its two text lines are centred on x 85, y 35")
def _offer(w, h):
    body = group(rect(4, 6, 352, 120, WARM_WHITE, r=24, stroke=LINE, sw=3), shadow=True)
    body += rect(14, 16, 332, 100, "none", r=16, stroke=CORAL, sw=3, extra='stroke-dasharray="10 7"')
    # a small envelope stuck on the top-left corner, clear of the text
    body += group(rect(30, 38, 112, 72, SUN_PALE, r=6, stroke=LINE, sw=3)
                  + path("M30,42 L86,82 L142,42", stroke=LINE, sw=3)
                  + heart(86, 88, 11, CORAL, stroke=LINE, sw=2),
                  transform="translate(-8 -22) scale(0.55) rotate(-8 86 74)")
    body += sparkle(148, 30, 10, fill=SUN, opacity=1)
    return body


@PICTURES.pic("Images/saiyou/plus_button.png", 110, 110, "choose-this-word button of the stock list, 55 x 55")
def _plus(w, h):
    body = group(circle(55, 52, 46, MINT, stroke=LINE, sw=3), shadow=True)
    body += path("M24,38 Q40,14 70,14", stroke="#FFFFFF", sw=6, opacity=0.45)
    body += rect(49, 26, 12, 52, "#FFFFFF", r=6, stroke=LINE, sw=2) + rect(29, 46, 52, 12, "#FFFFFF", r=6, stroke=LINE, sw=2)
    body += rect(51, 48, 8, 8, "#FFFFFF")
    return body


@PICTURES.pic("Images/saiyou/my_ad_icon.png", 200, 140,
              "frame of the cross-promotion button, 100 x 70; the app picture covers y 6 to 56 of it")
def _my_ad(w, h):
    body = group(rect(3, 3, 194, 132, WARM_WHITE, r=16, stroke=LINE, sw=3), shadow=True)
    body += rect(3, 3, 194, 28, NAVY, r=14) + rect(3, 18, 194, 13, NAVY)
    body += ctext(100, 17, "おすすめアプリ", 17, fill="#FFFFFF")
    body += rect(3, 3, 194, 132, "none", r=16, stroke=LINE, sw=3)
    return body


@PICTURES.pic("Images/saiyou/my_ad_icon_image_dummy.png", 200, 100, "app picture placeholder, 100 x 50")
def _my_ad_dummy(w, h):
    """Shown while no recommended app is known yet: our own small 'more games' card."""
    body = rect(0, 0, 200, 100, SKY_PALE)
    body += cloud(40, 30, 16, opacity=0.9) + cloud(170, 22, 12, opacity=0.8)
    body += rect(0, 72, 200, 28, GRASS)
    body += group(rect(14, 30, 52, 52, CORAL, r=14, stroke=LINE, sw=3), shadow=True)
    body += star(40, 56, 15, 7, SUN, stroke=LINE, sw=2)
    body += label_text(130, 44, "おすすめ", 22, stroke=SKY_DARK, sw=5)
    body += label_text(130, 72, "ゲーム", 22, stroke=CORAL_DARK, sw=5)
    return body


PROMOS = {
    "a": ("ねこカフェ日和", SUN, CORAL),
    "b": ("おでん屋台", CORAL, SUN),
    "c": ("宇宙のはたけ", NAVY, MINT),
    "d": ("パン工房", KRAFT, WARM_WHITE),
    "e": ("漢字ならべ", MINT, SUN),
}


def promo(key, title, bg, accent):
    def draw(w, h):
        body = rect(0, 0, 200, 100, bg)
        for i in range(6):
            body += circle(20 + i * 36, 92 - (i % 2) * 10, 14, "#FFFFFF", opacity=0.18)
        if key == "a":
            art = (circle(40, 56, 26, WARM_WHITE, stroke=LINE, sw=3)
                   + poly([(18, 40), (22, 16), (36, 32)], WARM_WHITE, stroke=LINE, sw=3)
                   + poly([(62, 40), (58, 16), (44, 32)], WARM_WHITE, stroke=LINE, sw=3)
                   + circle(32, 54, 3, LINE) + circle(48, 54, 3, LINE) + path("M36,64 Q40,68 44,64", stroke=LINE, sw=2))
        elif key == "b":
            art = (line(40, 14, 40, 88, KRAFT_DARK, sw=4) + circle(40, 28, 12, SUN, stroke=LINE, sw=2.5)
                   + rect(28, 44, 24, 18, WARM_WHITE, r=3, stroke=LINE, sw=2.5) + poly([(40, 66), (54, 86), (26, 86)], CORAL_DARK, stroke=LINE, sw=2.5))
        elif key == "c":
            art = (circle(40, 54, 26, SKY, stroke=LINE, sw=3) + ellipse(40, 54, 40, 9, "none", stroke=SUN, sw=4)
                   + path("M36,32 Q40,18 48,22", stroke=MINT_DARK, sw=4) + ellipse(50, 22, 8, 5, MINT))
        elif key == "d":
            art = (ellipse(40, 58, 30, 20, SUN_DARK, stroke=LINE, sw=3) + path("M22,52 Q40,40 58,52", stroke=SUN_PALE, sw=4)
                   + path("M26,62 Q40,52 54,62", stroke=SUN_PALE, sw=4))
        else:
            art = (rect(14, 30, 26, 26, WARM_WHITE, r=4, stroke=LINE, sw=2.5) + rect(42, 30, 26, 26, WARM_WHITE, r=4, stroke=LINE, sw=2.5)
                   + ctext(27, 43, "漢", 18, fill=INK) + ctext(55, 43, "字", 18, fill=INK)
                   + rect(28, 60, 26, 26, accent, r=4, stroke=LINE, sw=2.5))
        body += art
        body += text(132, 46, title, fit_size(title, 116, 22), fill="#FFFFFF", stroke=LINE, sw=5)
        body += rect(98, 62, 68, 24, accent, r=12, stroke=LINE, sw=2)
        body += ctext(132, 74, "無料", 15, fill=LINE)
        return body

    return draw


for key, (title, bg, accent) in PROMOS.items():
    PICTURES.add(f"Images/saiyou/my_ad_icons/my_ad_promo{key}.png", 200, 100, promo(key, title, bg, accent),
                 f"picture of cross-promoted app {key}, 100 x 50 like the placeholder")
