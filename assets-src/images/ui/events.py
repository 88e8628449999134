"""Images/events: the scenes of the company events.

Outside, the company's building (shown 220 x 220 at the right, its foot behind the lower
message window) stands in front of the sky; inside, the president stands in the office.
The info tab reuses the office as its background.
"""

from style import *
from buildings import EVENT_KEYS, building, accent

PICTURES = Registry()


@PICTURES.pic("Images/events/event_bg_sky.png", 640, 1136,
              "outside a company, 320 x 568: sky over a street of the city")
def _sky(w, h):
    body = linear("esky", [(0, "#9ED6EC"), (1, "#E6F6FB")])
    body += rect(0, 0, 640, 1136, "url(#esky)")
    body += circle(520, 150, 60, "#FFF3C4", opacity=0.9) + circle(520, 150, 90, "#FFF3C4", opacity=0.3)
    for x, y, s in ((120, 140, 60), (360, 250, 44), (560, 400, 38), (90, 480, 34), (300, 90, 30)):
        body += cloud(x, y, s, opacity=0.95)
    # distant city
    for i, (bx, bh) in enumerate(((0, 260), (70, 340), (150, 220), (220, 380), (300, 280), (380, 330), (450, 240),
                                  (520, 360), (590, 270))):
        body += rect(bx, 900 - bh, 64, bh, "#C4D3E3" if i % 2 else "#B0C2D6", r=4)
        for wy in range(900 - bh + 16, 880, 28):
            body += rect(bx + 12, wy, 12, 12, "#E8F0F7") + rect(bx + 38, wy, 12, 12, "#E8F0F7")
    # trees and the street
    for x in range(20, 660, 90):
        body += tree(x, 904, 60, leaf=GRASS_DARK if (x // 90) % 2 else MINT)
    body += rect(0, 900, 640, 236, "#C9CCD4") + line(0, 900, 640, 900, LINE, sw=3)
    body += rect(0, 900, 640, 24, WARM_WHITE) + line(0, 924, 640, 924, LINE, sw=2)
    for x in range(0, 640, 80):
        body += rect(x + 20, 1010, 44, 10, WARM_WHITE, r=3, opacity=0.9)
    return body


@PICTURES.pic("Images/events/event_bg_room.png", 640, 1136,
              "a president's office, 320 x 568 (also the info tab's background)")
def _room(w, h):
    body = rect(0, 0, 640, 760, CREAM)
    for x in range(0, 640, 48):
        body += rect(x, 0, 24, 760, CREAM_DEEP, opacity=0.6)
    # big window
    body += group(rect(60, 110, 520, 330, WARM_WHITE, r=12, stroke=LINE, sw=4), shadow=True)
    body += linear("rsky", [(0, SKY), (1, SKY_PALE)]) + rect(76, 126, 488, 298, "url(#rsky)", r=4)
    for i, bh in enumerate((120, 200, 90, 240, 150, 180, 110, 210, 130)):
        body += rect(80 + i * 54, 424 - bh, 46, bh, SLATE_PALE if i % 2 else "#B7C3D6", r=3)
    body += cloud(180, 190, 36) + cloud(450, 170, 28, opacity=0.9)
    body += line(320, 126, 320, 424, WARM_WHITE, sw=10) + line(76, 270, 564, 270, WARM_WHITE, sw=8)
    body += rect(76, 126, 488, 298, "none", r=4, stroke=LINE, sw=3)
    # curtains
    for x0, sgn in ((40, 1), (600, -1)):
        body += path(f"M{x0},96 L{x0 + sgn * 70},96 Q{x0 + sgn * 40},280 {x0 + sgn * 60},470 L{x0},470 Z",
                     fill=CORAL, stroke=LINE, sw=3)
    body += rect(24, 86, 592, 16, KRAFT_DARK, r=8, stroke=LINE, sw=3)
    # picture frame and shelf
    body += group(rect(250, 480, 140, 100, WARM_WHITE, stroke=LINE, sw=3)
                  + rect(262, 492, 116, 76, MINT_PALE) + path("M262,568 L300,520 L330,550 L350,530 L378,568 Z", fill=MINT),
                  shadow=True)
    body += rect(430, 560, 180, 200, KRAFT_DARK, r=6, stroke=LINE, sw=3)
    for sy in (600, 650, 700):
        body += line(440, sy, 600, sy, LINE, sw=3)
    for i, c in enumerate((CORAL, SKY, SUN, MINT, ROSE, NAVY)):
        body += rect(446 + i * 24, 568 + (i % 2) * 4, 18, 32 - (i % 2) * 4, c, stroke=LINE, sw=2)
        body += rect(446 + i * 24, 618, 18, 32, [SUN, MINT, CORAL, SKY, NAVY, ROSE][i], stroke=LINE, sw=2)
    body += plant_pot(80, 760, 90)
    # carpet floor
    body += rect(0, 760, 640, 376, "#B98A5E") + line(0, 760, 640, 760, LINE, sw=3)
    body += rect(0, 756, 640, 10, KRAFT_DARK)
    body += path("M60,1136 L140,820 L500,820 L580,1136 Z", fill=CORAL_DARK, stroke=LINE, sw=3, opacity=0.9)
    body += path("M100,1136 L166,850 L474,850 L540,1136 Z", fill="none", stroke=SUN, sw=4)
    return body


def event_building(key):
    def draw(w, h):
        # the lower message window hides the picture's bottom third, so the building stands high
        body = ellipse(220, 344, 200, 30, GRASS_DARK, stroke=LINE, sw=3)
        body += ellipse(220, 338, 186, 22, GRASS)
        body += tree(50, 340, 64) + tree(392, 340, 58)
        body += group(building(key, detail=True), transform="translate(220 336) scale(1.42)")
        body += sparkle(380, 60, 14, fill="#FFFFFF") + sparkle(60, 110, 10, fill="#FFFFFF")
        return body

    return draw


for event_key, button_key in EVENT_KEYS.items():
    PICTURES.add(f"Images/events/event_bg_{event_key}.png", 440, 440, event_building(button_key),
                 f"the building of company '{event_key}' seen outside, shown 220 x 220")


def message_window(upper):
    def draw(w, h):
        y0, y1 = (4, 376) if upper else (24, 396)
        body = group(rect(8, y0, 624, y1 - y0, WARM_WHITE, r=30, stroke=LINE, sw=4), shadow=True, opacity=0.96)
        body += rect(22, y0 + 14, 596, y1 - y0 - 28, "none", r=22, stroke=KRAFT, sw=3,
                     extra='stroke-dasharray="12 8"')
        if upper:
            body += poly([(596, 340), (616, 340), (606, 356)], CORAL, stroke=LINE, sw=2)
        else:
            body += poly([(596, 360), (616, 360), (606, 376)], CORAL, stroke=LINE, sw=2)
        return body

    return draw


PICTURES.add("Images/events/event_msg_up.png", 640, 400, message_window(True),
             "upper message window, 320 x 200 (its top 50 units above the screen)")
PICTURES.add("Images/events/event_msg_down.png", 640, 400, message_window(False),
             "lower message window, 320 x 200, tinted grey by the game")


@PICTURES.pic("Images/events/event_name_plate.png", 200, 120,
              "name plate of the speaker, 100 x 60; tinted, the name sits at its lower middle")
def _name_plate(w, h):
    body = group(rect(6, 14, 188, 90, "#FFFFFF", r=20, stroke=LINE, sw=3), shadow=True)
    body += rect(22, 22, 156, 10, CREAM, r=5)
    body += rect(16, 94, 168, 4, CREAM_DEEP, r=2)
    body += circle(28, 16, 10, CORAL, stroke=LINE, sw=2.5)
    return body
