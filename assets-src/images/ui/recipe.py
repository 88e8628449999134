"""Images/recipe: the recipe desk, its buttons, the hint paper and the creation pictures.

The hint paper lies at 0..320 x 150..450 units; the hint button is centred at (160, 340) before a
hint is chosen; the exec and cancel buttons are centred at (80, 125) and (240, 125).
"""

from style import *

PICTURES = Registry()


def px_y(y):
    return (568 - y) * 2


def wood(w, h, base=KRAFT, grain=KRAFT_DARK):
    body = rect(0, 0, w, h, base)
    for i, y in enumerate(range(18, h, 46)):
        body += path(f"M0,{y} C{w * 0.25},{y - 10} {w * 0.45},{y + 12} {w * 0.7},{y} S{w},{y - 8} {w},{y}",
                     stroke=grain, sw=2.5, opacity=0.25 + (i % 3) * 0.06)
    for x in range(0, w, 160):
        body += line(x, 0, x, h, grain, sw=2, opacity=0.3)
    return body


def book(x, y, w, h, color, rot):
    b = rect(x, y, w, h, color, r=4, stroke=LINE, sw=3)
    b += rect(x + w - 14, y, 10, h, WARM_WHITE, opacity=0.6)
    b += rect(x + 12, y + h * 0.3, w - 40, h * 0.16, WARM_WHITE, r=3, opacity=0.8)
    return group(b, transform=f"rotate({f(rot)} {f(x + w / 2)} {f(y + h / 2)})", shadow=True)


def sticky(x, y, s, color, rot, lines=2):
    b = rect(x, y, s, s, color, r=3, stroke=LINE, sw=2.5)
    b += rect(x, y, s, s * 0.18, "#FFFFFF", opacity=0.3)
    for i in range(lines):
        b += line(x + 10, y + s * 0.45 + i * 14, x + s - 12 - i * 10, y + s * 0.45 + i * 14, LINE, sw=2.5, opacity=0.5)
    return group(b, transform=f"rotate({f(rot)} {f(x + s / 2)} {f(y + s / 2)})", shadow=True)


def mug(cx, cy):
    b = circle(cx + 4, cy + 6, 40, "#000000", opacity=0.12)
    b += circle(cx, cy, 40, WARM_WHITE, stroke=LINE, sw=3)
    b += circle(cx, cy, 30, "#8B5A2B", stroke=LINE, sw=2)
    b += ellipse(cx - 8, cy - 8, 12, 6, "#FFFFFF", opacity=0.3)
    b += rect(cx + 36, cy - 10, 26, 20, WARM_WHITE, r=8, stroke=LINE, sw=3)
    return b


def pencil(x, y, length, color, rot):
    b = rect(0, -7, length, 14, color, r=2, stroke=LINE, sw=2.5)
    b += poly([(length, -7), (length + 22, 0), (length, 7)], KRAFT_PALE, stroke=LINE, sw=2.5)
    b += poly([(length + 14, -2.6), (length + 22, 0), (length + 14, 2.6)], LINE)
    b += rect(-12, -7, 14, 14, ROSE, r=3, stroke=LINE, sw=2.5)
    return group(b, transform=f"translate({f(x)} {f(y)}) rotate({f(rot)})", shadow=True)


@PICTURES.pic("Images/recipe/recipe_bg.png", 640, 1136,
              "recipe desk, 320 x 568: a wooden desk with a cutting mat under the hint paper")
def _recipe_bg(w, h):
    body = wood(640, 1136)
    # shelf of recipe books across the top
    body += rect(0, 0, 640, 150, KRAFT_DARK) + line(0, 150, 640, 150, LINE, sw=3)
    # upright wall planks behind the books: on tall screens the top rows go on up to the top edge
    for x in range(40, 640, 80):
        body += line(x, 0, x, 150, KRAFT, sw=3, opacity=0.6)
    x = 18
    for i, (bw, c) in enumerate(((54, CORAL), (44, SKY), (60, SUN), (40, MINT), (52, ROSE), (46, NAVY),
                                 (58, SUN), (42, CORAL), (50, SKY), (48, MINT))):
        hh = 104 + (i * 17) % 30
        body += rect(x, 146 - hh, bw, hh, c, r=4, stroke=LINE, sw=3)
        body += rect(x + 8, 146 - hh + 16, bw - 16, 10, WARM_WHITE, r=3, opacity=0.75)
        x += bw + 6
    # the desk's front edge under the shelf
    body += rect(0, 150, 640, 16, "#000000", opacity=0.1)
    # cutting mat where the hint paper lies
    top, bottom = px_y(462), px_y(138)
    body += group(rect(14, top, 612, bottom - top, MINT, r=24, stroke=LINE, sw=3), shadow=True)
    for gx in range(54, 626, 40):
        body += line(gx, top + 10, gx, bottom - 10, "#FFFFFF", sw=1.5, opacity=0.35)
    for gy in range(top + 40, bottom, 40):
        body += line(24, gy, 616, gy, "#FFFFFF", sw=1.5, opacity=0.35)
    body += rect(30, top + 16, 580, bottom - top - 32, "none", r=16, stroke="#FFFFFF", sw=3, opacity=0.7)
    for i in range(0, 580, 20):
        body += line(30 + i, bottom - 16, 30 + i, bottom - (28 if i % 100 == 0 else 22), "#FFFFFF", sw=2, opacity=0.8)
    # things on the desk
    body += mug(560, 210)
    body += sticky(40, 184, 74, SUN, -8) + sticky(126, 196, 64, ROSE, 6, lines=1)
    body += pencil(220, 210, 150, SKY, -6)
    # below the mat only a strip of desk shows above the tab bar (from y 924 the bars cover it):
    # one pencil lies there, whole
    body += pencil(420, 892, 150, SUN, -2)
    return body


def button(label, fill, dark, w, h, icon=None, size=34):
    def draw(_w, _h):
        body = group(rect(5, 5, w - 10, h - 18, fill, r=(h - 18) / 2, stroke=LINE, sw=3), shadow=True)
        body += rect(24, 12, w - 48, 12, "#FFFFFF", r=6, opacity=0.35)
        cx = w / 2
        if icon:
            body += icon(52, (h - 13) / 2)
            cx = w / 2 + 24
        body += label_text(cx, (h - 13) / 2 + 1, label, fit_size(label, w - (110 if icon else 50), size), stroke=dark, sw=7)
        return body

    return draw


def bulb(cx, cy):
    b = circle(cx, cy - 6, 22, SUN_PALE, stroke=LINE, sw=3)
    b += rect(cx - 10, cy + 14, 20, 14, SLATE_PALE, r=3, stroke=LINE, sw=2.5)
    b += path(f"M{cx - 7},{cy - 4} Q{cx},{cy - 16} {cx + 7},{cy - 4}", stroke=SUN_DARK, sw=3)
    for a in (-150, -90, -30):
        r = math.radians(a)
        b += line(cx + math.cos(r) * 28, cy - 6 + math.sin(r) * 28, cx + math.cos(r) * 36, cy - 6 + math.sin(r) * 36,
                  WARM_WHITE, sw=4)
    return b


def spark_icon(cx, cy):
    return star(cx, cy, 24, 10, SUN, stroke=LINE, sw=3) + sparkle(cx + 22, cy - 18, 8)


PICTURES.add("Images/recipe/recipe_hint_button.png", 400, 120,
             button("ヒントを選ぶ", CORAL, CORAL_DARK, 400, 120, icon=bulb, size=38),
             "choose-a-hint button, 200 x 60; its top-left corner at (160, 400) centres the picture at (160, 340)")
PICTURES.add("Images/recipe/recipe_exec_button.png", 240, 96,
             button("作成!", CORAL, CORAL_DARK, 240, 96, icon=spark_icon),
             "create button, 120 x 48, centred at (80, 127)")
PICTURES.add("Images/recipe/recipe_cancel_button.png", 240, 96,
             button("やめる", SLATE, NAVY_DARK, 240, 96),
             "cancel button, 120 x 48, centred at (240, 127)")


@PICTURES.pic("Images/recipe/recipe_hint_paper.png", 640, 600,
              "notebook page holding a hint and its word slots, 320 x 300")
def _hint_paper(w, h):
    body = group(rect(12, 18, 616, 572, "#FFFEFA", r=12, stroke=LINE, sw=3), shadow=True)
    for y in range(110, 580, 36):
        body += line(30, y, 610, y, SKY_PALE, sw=2)
    body += line(70, 60, 70, 580, CORAL_PALE, sw=3)
    for x in range(60, 600, 48):
        body += rect(x, 6, 14, 30, SLATE_PALE, r=7, stroke=LINE, sw=2.5)
    body += group(rect(440, 40, 150, 40, SUN_PALE, r=6, stroke=LINE, sw=2)
                  + ctext(515, 60, "レシピのヒント", 18, fill=KRAFT_DARK), transform="rotate(3 515 60)")
    return body


@PICTURES.pic("Images/recipe/recipe_material_paper.png", 200, 80,
              "word slot under a hint phrase, 100 x 40; its label sits low in the middle")
def _slot(w, h):
    body = group(rect(4, 4, 192, 66, SUN_PALE, r=14, stroke=LINE, sw=3), shadow=True)
    body += rect(12, 12, 176, 50, "none", r=10, stroke=SUN_DARK, sw=2.5, extra='stroke-dasharray="8 6"')
    return body


@PICTURES.pic("Images/recipe/recipe_hint_cell_button.png", 160, 100, "choose button of a hint row, 80 x 50")
def _cell_button(w, h):
    body = group(rect(5, 5, 150, 80, CORAL, r=28, stroke=LINE, sw=3), shadow=True)
    body += rect(20, 12, 120, 10, "#FFFFFF", r=5, opacity=0.35)
    body += label_text(80, 45, "えらぶ", 28, stroke=CORAL_DARK, sw=6)
    return body


@PICTURES.pic("Images/recipe/recipe_cell_triangle.png", 24, 34,
              "tail of a hint balloon pointing at the president, 12 x 17, tinted like the balloon")
def _triangle(w, h):
    return poly([(24, 0), (24, 34), (0, 14)], "#FFFFFF")



PICTURES.add("Images/recipe/recipe_sort_l.png", 180, 80, sort_pill("未作成", 180, 80),
             "hint filter 'forms not made yet', shown 90 x 40; white so the active tint shows")
PICTURES.add("Images/recipe/recipe_sort_r.png", 180, 80, sort_pill("すべて", 180, 80), "hint filter 'all found hints', 90 x 40")


@PICTURES.pic("Images/recipe/recipe_creation_working_bg.png", 640, 1136,
              "veil of the creation, 320 x 568, drawn over the pink board and the floating words: "
              "clear in a window at 25..305 x 220..420 units so they show through")
def _working_bg(w, h):
    win_x, win_y, win_w, win_h = 40, px_y(428), 560, 2 * (428 - 212)
    body = (f'<defs><mask id="hole"><rect x="0" y="0" width="640" height="1136" fill="#FFFFFF"/>'
            f'{rect(win_x, win_y, win_w, win_h, "#000000", r=36)}</mask></defs>')
    veil = rect(0, 0, 640, 1136, NAVY, opacity=0.82)
    for i in range(24):
        a = math.radians(i * 15)
        veil += poly([(320, 500), (320 + math.cos(a) * 900, 500 + math.sin(a) * 900),
                      (320 + math.cos(a + 0.12) * 900, 500 + math.sin(a + 0.12) * 900)], SKY, opacity=0.08)
    for x, y, s in ((60, 120, 14), (580, 160, 18), (90, 980, 16), (540, 1010, 12), (320, 90, 10), (600, 860, 10),
                    (40, 700, 9), (610, 600, 12)):
        veil += sparkle(x, y, s, fill=SUN, opacity=0.9)
    body += f'<g mask="url(#hole)">{veil}</g>'
    body += rect(win_x, win_y, win_w, win_h, "none", r=36, stroke=SUN, sw=8)
    body += rect(win_x - 8, win_y - 8, win_w + 16, win_h + 16, "none", r=42, stroke=LINE, sw=3)
    # a pencil writing at the window's corner
    body += pencil(500, win_y + win_h + 60, 120, SUN, -35)
    return body


@PICTURES.pic("Images/recipe/recipe_creation_working_msg.png", 430, 70,
              "working message, shown 215 x 35 and cut from the left: 135 units show the words, "
              "each of 160, 185 and 215 adds one dot, so the dots sit at 135..160, 160..185, 185..215")
def _working_msg(w, h):
    body = label_text(100, 35, "作成中", 52, fill="#FFFFFF", stroke=CORAL_DARK, sw=9)
    body += pencil(206, 50, 30, SUN, -40)
    for cx in (288, 340, 394):
        body += circle(cx, 48, 11, SUN, stroke=LINE, sw=3)
    return body


@PICTURES.pic("Images/recipe/recipe_creation_failed_image.png", 640, 640,
              "failed creation, 320 x 320 at the top of the desk")
def _failed(w, h):
    body = group(path("M120,150 L300,110 L520,140 L540,360 L500,520 L300,540 L110,500 L90,320 Z", fill=WARM_WHITE,
                      stroke=LINE, sw=4), shadow=True)
    for d in ("M120,150 L260,300 L90,320", "M300,110 L260,300 L540,360", "M260,300 L300,540", "M520,140 L430,260"):
        body += path(d, stroke=CREAM_DEEP, sw=4)
    body += cross_mark(318, 300, 90, "#E5484D", sw=30)
    body += label_text(320, 470, "作成失敗…", 54, fill="#FFFFFF", stroke="#B3303A", sw=10)
    body += ellipse(320, 600, 180, 20, "#000000", opacity=0.12)
    return body


@PICTURES.pic("Images/recipe/recipe_creation_failed_image_detail.png", 364, 224,
              "note sliding in after a failure with a word never held, 182 x 112")
def _failed_detail(w, h):
    body = group(rect(14, 16, 336, 190, SUN_PALE, r=8, stroke=LINE, sw=3), shadow=True,
                 transform="rotate(-2 182 112)")
    body += tape(140, 2, 90, 30, ROSE_PALE, LINE, rotate=3, teeth=3, depth=5, opacity=0.9)
    body += ctext(182, 76, "まだ持っていない", 28, fill=INK)
    body += ctext(182, 118, "言霊が必要みたい…", 28, fill=INK)
    body += ctext(182, 164, "説明会で集めよう!", 24, fill=CORAL_DARK)
    return body
