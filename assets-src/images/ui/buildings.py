"""The partner companies' buildings, shared by the city map buttons and the event pictures.

building(key, detail) draws one building standing on the line y = 0, centred on x = 0, about
200 units tall; callers place and scale it. The keys are the city button keys; the event
pictures use the same drawing through EVENT_KEYS.
"""

from style import *

# event picture key -> city button key (the same company)
EVENT_KEYS = {
    "hikarie": "jason",
    "markcity": "cyber",
    "dqn": "dqn",
    "hills": "livo",
    "midtown": "hado",
    "meguro": "pine",
    "chiyoda": "yomin",
    "ginko": "bank",
    "ore": "ore",
}


def windows(x0, y0, cols, rows, ww, wh, gx, gy, fill, lit=None, lit_every=0):
    b = ""
    for r in range(rows):
        for c in range(cols):
            color = lit if lit and lit_every and (r * cols + c) % lit_every == 0 else fill
            b += rect(x0 + c * (ww + gx), y0 + r * (wh + gy), ww, wh, color, r=2)
    return b


def door(cx, w, h, fill=SLATE):
    return rect(cx - w / 2, -h, w, h, fill, r=3, stroke=LINE, sw=3) + line(cx, -h, cx, 0, LINE, sw=2)


def glass_tower(detail):
    b = path("M-60,0 L-60,-170 Q-60,-200 -20,-206 L40,-214 Q60,-214 60,-190 L60,0 Z", fill=SKY, stroke=LINE, sw=3)
    for i in range(9):
        y = -186 + i * 20
        b += line(-56, y, 56, y - 3, WARM_WHITE, sw=3, opacity=0.6)
    b += poly([(-40, -190), (-20, -192), (-34, -10), (-50, -10)], "#FFFFFF", opacity=0.3)
    b += rect(-22, -36, 44, 36, SKY_PALE, r=3, stroke=LINE, sw=3) + line(0, -36, 0, 0, LINE, sw=2)
    if detail:
        b += rect(-48, -60, 96, 14, CORAL, r=4, stroke=LINE, sw=2.5)
    return b


def tech_block(detail):
    b = rect(-70, -150, 140, 150, NAVY, r=8, stroke=LINE, sw=3)
    b += rect(-70, -118, 140, 12, MINT) + rect(-70, -70, 140, 12, MINT)
    b += windows(-56, -142, 5, 1, 18, 18, 8, 0, SKY_PALE, lit=SUN, lit_every=3)
    b += windows(-56, -98, 5, 1, 18, 20, 8, 0, SKY_PALE, lit=SUN, lit_every=2)
    b += windows(-56, -50, 2, 1, 18, 18, 8, 0, SKY_PALE)
    b += windows(20, -50, 2, 1, 18, 18, 8, 0, SKY_PALE)
    b += line(30, -150, 30, -196, LINE, sw=4) + circle(30, -198, 8, CORAL, stroke=LINE, sw=2.5)
    b += rect(-40, -170, 40, 20, SLATE, r=3, stroke=LINE, sw=2.5)
    b += door(0, 32, 34, SKY)
    if detail:
        for i in range(3):
            b += path(f"M{14 + i * 8},{-206 - i * 6} Q30,{-216 - i * 8} {46 - i * 8},{-206 - i * 6}", stroke=MINT,
                      sw=3)
    return b



def restaurant(detail):
    """洋民フード, a chain of family restaurants: a striped awning, big windows onto the tables
    and a round sign with a fork and a spoon."""
    b = rect(-78, -118, 156, 118, WARM_WHITE, r=4, stroke=LINE, sw=3)
    b += rect(-78, -118, 156, 18, CORAL, r=4, stroke=LINE, sw=3)
    awning = [(-84, -70)]
    for i in range(8):
        awning += [(-84 + i * 21 + 10.5, -52), (-84 + (i + 1) * 21, -70)]
    b += poly([(-84, -86), (84, -86), (84, -70)] + awning[::-1][:-1] + [(-84, -70)], CORAL, stroke=LINE, sw=3)
    for i in range(0, 8, 2):
        b += rect(-84 + i * 21, -86, 21, 16, WARM_WHITE, opacity=0.8)
    # windows onto the tables, a table with two plates in each
    for x in (-66, -4):
        b += rect(x, -46, 44, 34, SKY_PALE, r=3, stroke=LINE, sw=2.5)
        b += rect(x + 6, -24, 32, 5, KRAFT, r=2)
        b += ellipse(x + 15, -27, 6, 2.5, "#FFFFFF") + ellipse(x + 29, -27, 6, 2.5, "#FFFFFF")
    b += door(60, 26, 44, KRAFT_DARK)
    # the round sign on a post above the roof: a steaming bowl with chopsticks
    b += line(0, -118, 0, -126, LINE, sw=4)
    b += circle(0, -156, 30, SUN, stroke=LINE, sw=3)
    b += line(-4, -178, 16, -150, LINE, sw=3.5) + line(4, -180, 20, -152, LINE, sw=3.5)
    b += path("M-20,-156 L20,-156 Q18,-134 0,-134 Q-18,-134 -20,-156 Z", fill=CORAL, stroke=LINE, sw=3)
    b += rect(-24, -159, 48, 6, WARM_WHITE, r=3, stroke=LINE, sw=2.5)
    for x in (-12, -4):
        b += path(f"M{x},-164 Q{x + 5},-170 {x},-176", stroke=WARM_WHITE, sw=3)
    return b


def builders_office(detail):
    """港山組, a construction firm: a sturdy two-storey office, a tower crane beside it, a hard
    hat over the door and a striped barrier in front."""
    # crane behind the office
    b = rect(44, -206, 12, 206, SUN, stroke=LINE, sw=3)
    for y in range(-200, -10, 22):
        b += line(44, y, 56, y + 22, LINE, sw=2) + line(56, y, 44, y + 22, LINE, sw=2)
    b += rect(-40, -214, 124, 10, SUN, stroke=LINE, sw=3)
    b += line(-30, -204, -30, -170, LINE, sw=2) + rect(-38, -170, 16, 10, SLATE, r=2, stroke=LINE, sw=2)
    b += rect(62, -204, 18, 14, SLATE, r=2, stroke=LINE, sw=2)
    # the office
    b += rect(-80, -120, 128, 120, KRAFT_LIGHT, r=4, stroke=LINE, sw=3)
    b += rect(-80, -120, 128, 14, KRAFT_DARK, r=4, stroke=LINE, sw=3)
    b += windows(-68, -96, 4, 2, 20, 18, 10, 12, SKY_PALE, lit=SUN_PALE, lit_every=3)
    b += rect(-40, -40, 48, 40, SLATE, r=3, stroke=LINE, sw=3) + line(-16, -40, -16, 0, LINE, sw=2)
    # hard hat over the door
    b += path("M-32,-48 Q-32,-66 -16,-66 Q0,-66 0,-48 Z", fill=SUN, stroke=LINE, sw=2.5)
    b += rect(-36, -50, 40, 6, SUN, r=3, stroke=LINE, sw=2.5)
    # striped barrier
    b += rect(-92, -18, 40, 10, WARM_WHITE, stroke=LINE, sw=2.5)
    for i in range(4):
        b += poly([(-92 + i * 10, -8), (-86 + i * 10, -18), (-81 + i * 10, -18), (-87 + i * 10, -8)], SUN)
    b += line(-88, -8, -88, 0, LINE, sw=3) + line(-56, -8, -56, 0, LINE, sw=3)
    if detail:
        b += rect(-6, -108, 44, 22, WARM_WHITE, r=3, stroke=LINE, sw=2.5)
        b += ctext(16, -97, "港山組", 13, fill=CORAL_DARK)
    return b


def hill_tower(detail):
    b = path("M-96,0 Q-60,-60 0,-64 Q60,-60 96,0 Z", fill=GRASS, stroke=LINE, sw=3)
    b += rect(-34, -196, 68, 150, SLATE, r=10, stroke=LINE, sw=3)
    b += path("M-34,-186 Q0,-226 34,-186 Z", fill=SLATE_PALE, stroke=LINE, sw=3)
    b += windows(-24, -180, 3, 7, 12, 12, 6, 7, SKY_PALE, lit=SUN, lit_every=4)
    b += rect(-13, -72, 26, 26, NAVY, r=3, stroke=LINE, sw=2.5)
    b += tree(-66, -14, 40) + tree(70, -12, 36)
    # the game company's sign: a controller over the entrance
    b += rect(-30, -44, 60, 26, CORAL, r=13, stroke=LINE, sw=3)
    b += line(-20, -31, -10, -31, WARM_WHITE, sw=3) + line(-15, -36, -15, -26, WARM_WHITE, sw=3)
    b += circle(12, -34, 3.5, SUN) + circle(20, -28, 3.5, SKY_PALE)
    return b


def stepped_tower(detail):
    b = rect(-50, -150, 100, 150, KRAFT_LIGHT, r=4, stroke=LINE, sw=3)
    b += rect(-36, -186, 72, 38, KRAFT_LIGHT, r=4, stroke=LINE, sw=3)
    b += rect(-20, -212, 40, 28, KRAFT_LIGHT, r=4, stroke=LINE, sw=3)
    b += line(0, -212, 0, -230, LINE, sw=3)
    b += windows(-40, -140, 4, 6, 14, 12, 8, 8, SUN_PALE, lit=SUN, lit_every=3)
    b += windows(-28, -178, 3, 1, 12, 14, 8, 0, SUN_PALE)
    b += rect(-70, -40, 140, 40, WARM_WHITE, r=4, stroke=LINE, sw=3)
    b += rect(-60, -32, 120, 8, SKY_PALE)
    b += door(0, 36, 28, SKY)
    return b


def eco_office(detail):
    b = rect(-80, -90, 160, 90, WARM_WHITE, r=6, stroke=LINE, sw=3)
    b += path("M-90,-88 Q0,-126 90,-88 Z", fill=GRASS, stroke=LINE, sw=3)
    b += windows(-66, -72, 5, 1, 18, 22, 10, 0, SKY_PALE)
    b += windows(-66, -40, 2, 1, 18, 22, 10, 0, SKY_PALE)
    b += windows(22, -40, 2, 1, 18, 22, 10, 0, SKY_PALE)
    b += door(0, 30, 36, KRAFT_DARK)
    for x, s in ((-96, 60), (100, 70)):
        b += poly([(x, -s * 1.6), (x - s * 0.45, -s * 0.5), (x + s * 0.45, -s * 0.5)], MINT_DARK, stroke=LINE, sw=3)
        b += poly([(x, -s * 1.25), (x - s * 0.55, -s * 0.2), (x + s * 0.55, -s * 0.2)], MINT, stroke=LINE, sw=3)
        b += rect(x - 6, -s * 0.22, 12, s * 0.22, KRAFT_DARK, stroke=LINE, sw=2.5)
    # the company's mark on the lawn roof: a pineapple
    b += path("M0,-128 L-8,-146 L-2,-140 L0,-152 L2,-140 L8,-146 Z", fill=MINT_DARK, stroke=LINE, sw=2.5)
    b += ellipse(0, -114, 13, 16, SUN, stroke=LINE, sw=2.5)
    b += path("M-8,-122 L8,-106 M8,-122 L-8,-106", stroke=SUN_DARK, sw=2)
    return b



def bank_hall(detail):
    b = rect(-84, -20, 168, 20, WARM_WHITE, stroke=LINE, sw=3)
    b += rect(-76, -112, 152, 92, CREAM, stroke=LINE, sw=3)
    for x in (-58, -26, 6, 38):
        b += rect(x, -108, 18, 88, WARM_WHITE, stroke=LINE, sw=2.5)
    b += poly([(-90, -112), (90, -112), (0, -160)], WARM_WHITE, stroke=LINE, sw=3)
    b += icon_coin(0, -128, 36)
    b += rect(-90, -118, 180, 8, SUN, stroke=LINE, sw=2.5)
    return b


def own_office(detail):
    b = rect(-70, -100, 140, 100, WARM_WHITE, r=6, stroke=LINE, sw=3)
    b += poly([(-84, -96), (84, -96), (60, -140), (-60, -140)], CORAL, stroke=LINE, sw=3)
    b += windows(-54, -80, 2, 1, 28, 26, 12, 0, SKY_PALE)
    b += windows(30, -80, 1, 1, 28, 26, 0, 0, SKY_PALE)
    b += rect(-17, -44, 34, 44, KRAFT_DARK, r=4, stroke=LINE, sw=3)
    b += line(50, -140, 50, -190, LINE, sw=4)
    b += poly([(52, -190), (92, -178), (52, -166)], SUN, stroke=LINE, sw=3)
    b += rect(-40, -128, 80, 22, WARM_WHITE, r=5, stroke=LINE, sw=2.5)
    b += ctext(0, -117, "俺の人事", 15, fill=CORAL_DARK)
    return b


BUILDINGS = {
    "jason": (glass_tower, SKY_PALE),
    "cyber": (tech_block, MINT_PALE),
    "dqn": (builders_office, SUN_PALE),
    "livo": (hill_tower, GRASS),
    "hado": (stepped_tower, SUN_PALE),
    "pine": (eco_office, MINT_PALE),
    "yomin": (restaurant, CORAL_PALE),
    "bank": (bank_hall, SUN_PALE),
    "ore": (own_office, CORAL_PALE),
}


def building(key, detail=False):
    return BUILDINGS[key][0](detail)


def accent(key):
    return BUILDINGS[key][1]
