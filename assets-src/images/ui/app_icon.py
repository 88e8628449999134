"""Images/app_icon: the game's icon on a phone's home screen and in the browser's tab.

Drawn on a 100-unit square and filled to the edges, so a launcher that cuts its own shape
(a circle, a rounded square) keeps the towers and the card inside the middle eight tenths.
"""

from style import *

PICTURES = Registry()


def app_icon(w, h):
    body = rect(0, 0, 100, 100, SKY_PALE)
    body += rect(0, 70, 100, 30, GRASS)
    body += line(0, 70, 100, 70, GRASS_DARK, sw=1.5)
    body += icon_city(44, 46, 52, LINE, paper=WARM_WHITE, accent=SKY, sw=5)
    body += group(icon_card(66, 62, 34), shadow=True)
    body += sparkle(24, 24, 5, fill=SUN, opacity=1) + sparkle(80, 30, 3.5, fill=SUN, opacity=1)
    return group(body, transform=f"scale({f(w / 100)})")


for size in (192, 512):
    PICTURES.add(f"Images/app_icon/app_icon_{size}.png", size, size, app_icon,
                 f"the home-screen icon, {size} x {size}")
