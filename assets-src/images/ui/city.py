"""Images/city: the city map, company buttons, friendship plates and the player's company.

Company buttons are shown 70 x 70 units; a button set at map point (x, y) draws its picture
centred on (x - 35, y - 35). Those centres, in pixels of the 640 x 1136 map, are listed in PADS.
"""

from style import *
from buildings import building, accent

PICTURES = Registry()


def px(x, y):
    return (x * 2, (568 - y) * 2)


# company button picture centres (map point minus half the button), and the home button
PADS = {
    1: px(32, 330), 2: px(105, 385), 3: px(65, 235), 4: px(215, 415),
    5: px(265, 325), 6: px(32, 155), 7: px(165, 157), 8: px(285, 205),
}
HOME = px(150, 280)
ROUTE = [HOME, PADS[7], PADS[8], PADS[5], PADS[4], PADS[2], PADS[1], PADS[3], PADS[6], PADS[7]]
SPURS = [(HOME, PADS[3]), (HOME, PADS[5]), (HOME, PADS[2])]


def road(points, width=46):
    d = f"M{f(points[0][0])},{f(points[0][1])}"
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        d += f" Q{f(mx + (y1 - y0) * 0.12)},{f(my - (x1 - x0) * 0.12)} {f(x1)},{f(y1)}"
    return (path(d, stroke=LINE, sw=width + 6) + path(d, stroke=ROAD, sw=width)
            + path(d, stroke=WARM_WHITE, sw=3, extra='stroke-dasharray="14 14"'))


def curve_point(p0, p1, t):
    """A point of the road's curve between two stops, and its heading in degrees."""
    (x0, y0), (x1, y1) = p0, p1
    cx, cy = (x0 + x1) / 2 + (y1 - y0) * 0.12, (y0 + y1) / 2 - (x1 - x0) * 0.12
    x = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * cx + t * t * x1
    y = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * cy + t * t * y1
    dx = 2 * (1 - t) * (cx - x0) + 2 * t * (x1 - cx)
    dy = 2 * (1 - t) * (cy - y0) + 2 * t * (y1 - cy)
    return x, y, math.degrees(math.atan2(dy, dx))


def car(x, y, heading, color):
    b = rect(-16, -10, 32, 20, color, r=6, stroke=LINE, sw=2.5)
    b += rect(-2, -7, 10, 14, SKY_PALE, r=2, stroke=LINE, sw=1.5)
    b += rect(-14, -7, 6, 14, "#FFFFFF", r=2, opacity=0.4)
    return group(b, transform=f"translate({f(x)} {f(y)}) rotate({f(heading)})", shadow=True)


def house(x, y, color, roof):
    b = rect(x - 18, y - 16, 36, 28, color, r=3, stroke=LINE, sw=2.5)
    b += poly([(x - 24, y - 14), (x + 24, y - 14), (x, y - 36)], roof, stroke=LINE, sw=2.5)
    b += rect(x - 6, y - 2, 12, 14, KRAFT_DARK, r=2)
    return group(b, shadow=True)


@PICTURES.pic("Images/city/city_bg.png", 640, 1136,
              "city map, 320 x 568: a road visits a plaza under every company button and the home button")
def _city_bg(w, h):
    body = rect(0, 0, 640, 1136, GRASS)
    for i in range(90):
        x, y = (i * 137) % 640, (i * 251) % 1136
        body += ellipse(x, y, 18, 7, GRASS_DARK, opacity=0.35)
    # skyline and river at the top (only tall screens show all of it)
    sky = linear("csky", [(0, SKY), (1, SKY_PALE)])
    body += sky + rect(0, 0, 640, 150, "url(#csky)")
    for i, (bx, bh) in enumerate(((0, 90), (60, 120), (110, 70), (170, 110), (240, 80), (300, 130), (370, 90),
                                  (430, 115), (500, 75), (560, 105), (610, 85))):
        body += rect(bx, 150 - bh, 54, bh, SLATE_PALE if i % 2 else "#B7C3D6", r=3)
        body += windows_strip(bx, 150 - bh, bh)
    body += cloud(120, 46, 34) + cloud(470, 30, 26, opacity=0.9)
    body += path("M0,150 L640,150 L640,214 Q480,236 320,206 Q160,178 0,212 Z", fill=SKY, stroke=LINE, sw=3)
    body += path("M40,186 Q90,178 140,186 M360,204 Q420,214 480,206", stroke=WARM_WHITE, sw=3, opacity=0.7)
    body += rect(0, 150, 640, 6, GRASS_DARK)
    # roads and plazas
    body += road(ROUTE)
    for a, b in SPURS:
        body += road([a, b], width=34)
    for n, (x, y) in PADS.items():
        body += ellipse(x, y + 56, 74, 22, "#000000", opacity=0.12)
        body += circle(x, y, 76, CREAM_DEEP, stroke=LINE, sw=3)
        body += circle(x, y, 64, "none", stroke=KRAFT, sw=3, extra='stroke-dasharray="6 8"')
    hx, hy = HOME
    body += rect(hx - 84, hy - 64, 168, 128, CREAM_DEEP, r=30, stroke=LINE, sw=3)
    body += rect(hx - 72, hy - 52, 144, 104, "none", r=22, stroke=CORAL, sw=3, extra='stroke-dasharray="6 8"')
    # a pond, trees and little houses in the gaps
    body += ellipse(452, 640, 56, 34, SKY, stroke=LINE, sw=3)
    body += path("M420,632 Q446,622 472,632", stroke=WARM_WHITE, sw=3, opacity=0.8)
    # The tab bar covers rows 924..1036 and the banner below it stays: no tree straddles an edge,
    # so when the tab bar fades the trees under it show whole.
    for x, y, r in ((600, 330, 22), (350, 430, 20), (392, 456, 16), (150, 560, 18), (220, 760, 22), (250, 882, 24),
                    (470, 890, 20), (600, 876, 22), (540, 600, 16), (30, 330, 16), (140, 240, 18), (330, 320, 16),
                    (620, 560, 18), (110, 978, 22), (380, 982, 24), (560, 990, 20), (300, 700, 14)):
        body += tree_top(x, y, r)
    for (a, b), t, color in (((ROUTE[1], ROUTE[2]), 0.5, SUN), ((ROUTE[4], ROUTE[5]), 0.55, CORAL),
                             ((ROUTE[6], ROUTE[7]), 0.45, SKY), ((ROUTE[8], ROUTE[9]), 0.5, MINT)):
        body += car(*curve_point(a, b, t), color)
    for i in range(40):
        x, y = (i * 97 + 31) % 640, 240 + (i * 173) % 660
        if all((x - px_) ** 2 + (y - py_) ** 2 > 95 ** 2 for px_, py_ in list(PADS.values()) + [HOME]):
            color = (ROSE, SUN, WARM_WHITE)[i % 3]
            body += circle(x, y, 4, color, stroke=LINE, sw=1.5) + circle(x + 9, y + 5, 3, color, stroke=LINE, sw=1.5)
    body += house(190, 520, WARM_WHITE, CORAL) + house(228, 548, WARM_WHITE, SKY_DARK)
    body += house(420, 540, WARM_WHITE, SUN_DARK) + house(600, 640, WARM_WHITE, MINT_DARK)
    body += house(250, 270, WARM_WHITE, ROSE_DARK)
    return body


def windows_strip(x, top, bh):
    b = ""
    for wy in range(int(top) + 10, 140, 18):
        b += rect(x + 10, wy, 10, 8, WARM_WHITE, opacity=0.6) + rect(x + 32, wy, 10, 8, WARM_WHITE, opacity=0.6)
    return b


# the companies' names as the player meets them, on a ribbon across the top of each button
COMPANY_NAMES = {
    "jason": "R１", "cyber": "フジネット", "dqn": "港山組", "livo": "ライブゲーム",
    "hado": "ハードバンク", "pine": "パイナップル", "yomin": "洋民フード", "bank": "東京中央銀行",
}


def company_button(key):
    def draw(w, h):
        body = group(circle(70, 68, 64, accent(key), stroke=LINE, sw=3), shadow=True)
        body += circle(70, 68, 56, "none", stroke="#FFFFFF", sw=3, opacity=0.6)
        body += ellipse(70, 112, 46, 8, "#000000", opacity=0.12)
        body += group(building(key), transform="translate(70 118) scale(0.40)")
        name = COMPANY_NAMES[key]
        body += group(rect(12, 2, 116, 26, WARM_WHITE, r=13, stroke=LINE, sw=2.5), shadow=True)
        body += ctext(70, 15, name, fit_size(name, 104, 19), fill=INK)
        return body

    return draw


for key in ("jason", "cyber", "dqn", "livo", "hado", "pine", "yomin", "bank"):
    PICTURES.add(f"Images/city/company_button_{key}.png", 140, 140, company_button(key),
                 f"company '{key}' on the map, shown 70 x 70")


def friendship(level):
    def draw(w, h):
        body = rect(2, 2, 116, 30, WARM_WHITE, r=15, stroke=LINE, sw=2.5)
        for i in range(3):
            filled = i < level + 1
            body += heart(30 + i * 30, 17, 10, CORAL if filled else SLATE_PALE, stroke=LINE, sw=2)
        return body

    return draw


for level in range(3):
    PICTURES.add(f"Images/city/company_friend_states_lv{level}.png", 120, 36, friendship(level),
                 f"friendship level {level} across the foot of a company button: its top-left corner at "
                 "(x - 65, y - 52) of the map point, so 60 x 18 units")


@PICTURES.pic("Images/city/city_command_back.png", 160, 120,
              "button to the player's company, 80 x 60; its top-left corner (150, 340) centres it at (150, 280)")
def _home(w, h):
    body = group(rect(4, 4, 152, 104, CORAL, r=24, stroke=LINE, sw=3), shadow=True)
    body += rect(18, 10, 124, 10, "#FFFFFF", r=5, opacity=0.35)
    body += group(building("ore"), transform="translate(48 92) scale(0.36)")
    body += label_text(110, 48, "自社", 26, stroke=CORAL_DARK, sw=6)
    body += label_text(110, 80, "へ", 22, stroke=CORAL_DARK, sw=5)
    return body


def hint_title(n):
    def draw(w, h):
        fill = CORAL if n == 1 else SKY_DARK
        body = group(poly([(4, 8), (136, 8), (124, 38), (136, 68), (4, 68)], fill, stroke=LINE, sw=3), shadow=True)
        body += label_text(62, 38, "ヒント", 24, stroke=LINE, sw=5)
        body += sparkle(118, 18, 7, fill=SUN, opacity=1)
        return body

    return draw


PICTURES.add("Images/city/city_recipe_detail_title1.png", 144, 80, hint_title(1),
             "title ribbon of the first recipe hint, shown 72 x 40")
PICTURES.add("Images/city/city_recipe_detail_title2.png", 144, 80, hint_title(2),
             "title ribbon of a further recipe hint, shown 72 x 40")


@PICTURES.pic("Images/city/my_company/my_company_bg.png", 640, 1136,
              "the player's office, 320 x 568: a cork board holds the four upgrade cards")
def _my_company_bg(w, h):
    body = rect(0, 0, 640, 1136, CREAM)
    for x in range(0, 640, 32):
        body += rect(x, 0, 16, 1136, CREAM_DEEP, opacity=0.5)
    # window with the city
    body += group(rect(150, 150, 340, 150, WARM_WHITE, r=10, stroke=LINE, sw=3), shadow=True)
    body += rect(162, 162, 316, 126, SKY_PALE, r=4)
    for i, bh in enumerate((50, 90, 40, 100, 60, 80, 45)):
        body += rect(166 + i * 45, 288 - bh, 38, bh, SLATE_PALE if i % 2 else "#B7C3D6", r=2)
    body += line(320, 162, 320, 288, WARM_WHITE, sw=6)
    body += cloud(220, 196, 22)
    body += rect(162, 162, 316, 126, "none", r=4, stroke=LINE, sw=2.5)
    # sign over the board
    body += group(rect(210, 318, 220, 50, NAVY, r=10, stroke=LINE, sw=3), shadow=True)
    body += label_text(320, 343, "俺の人事", 28, fill=SUN, stroke=NAVY_DARK, sw=5)
    # cork board holding the upgrade cards (their centres lie at y 556 and 724)
    top, bottom = 392, 870
    body += group(rect(22, top, 596, bottom - top, KRAFT_DARK, r=16, stroke=LINE, sw=3), shadow=True)
    body += rect(38, top + 16, 564, bottom - top - 32, "#D9A876", r=8, stroke=LINE, sw=2)
    for i in range(170):
        x, y = 44 + (i * 71) % 550, top + 24 + (i * 37) % (bottom - top - 48)
        body += circle(x, y, 2.2, KRAFT_DARK, opacity=0.5)
    body += group(rect(240, top - 12, 160, 40, SUN, r=6, stroke=LINE, sw=3)
                  + ctext(320, top + 8, "強化メニュー", 22, fill=LINE), transform=f"rotate(-2 320 {top + 8})",
                  shadow=True)
    # floor with plants
    body += rect(0, 900, 640, 236, KRAFT_LIGHT) + line(0, 900, 640, 900, LINE, sw=3)
    for y in range(940, 1136, 44):
        body += line(0, y, 640, y, KRAFT, sw=2, opacity=0.7)
    body += plant_pot(590, 930, 70) + plant_pot(50, 930, 64)
    return body


POWERUPS = {
    "company": ("社員を増やす", "採用担当", CORAL, CORAL_PALE),
    "material": ("司会者を変更", "説明会", MINT, MINT_PALE),
    "purchase_material": ("言霊を買う", "人事力で", SUN, SUN_PALE),
    "kakin": ("魔法の名刺", "ショップ", SKY, SKY_PALE),
}


def powerup(key, title, sub, color, pale):
    def draw(w, h):
        body = group(rect(8, 10, 184, 120, WARM_WHITE, r=8, stroke=LINE, sw=3), shadow=True)
        body += rect(8, 10, 184, 36, color, r=8) + rect(8, 34, 184, 12, color)
        body += rect(8, 10, 184, 120, "none", r=8, stroke=LINE, sw=3)
        body += ctext(100, 28, sub, 18, fill="#FFFFFF", stroke=LINE, sw=4)
        body += circle(100, 8, 8, CORAL, stroke=LINE, sw=2.5)
        body += circle(42, 88, 26, pale, stroke=LINE, sw=2.5)
        if key == "company":
            body += icon_person_doc(42, 88, 40, LINE)
        elif key == "material":
            body += icon_screen(42, 88, 40, LINE)
        elif key == "purchase_material":
            body += icon_coin(42, 88, 40)
        else:
            body += icon_card(42, 88, 46, glow=False)
        lines = [title[:3], title[3:]] if len(title) > 5 else [title]
        y = 88 - (len(lines) - 1) * 14
        for s in lines:
            body += ctext(130, y, s, fit_size(s, 104, 24), fill=INK)
            y += 28
        return body

    return draw


for key, (title, sub, color, pale) in POWERUPS.items():
    PICTURES.add(f"Images/city/my_company/powerup_{key}.png", 200, 140, powerup(key, title, sub, color, pale),
                 f"upgrade card '{key}' pinned to the board, shown 100 x 70")
