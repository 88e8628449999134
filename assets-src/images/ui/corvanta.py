"""Images/corvanta: the strip under the advertising banner."""

from style import *

PICTURES = Registry()


@PICTURES.pic("Images/corvanta/corvanta_adarea.png", 640, 100,
              "strip under the banner advertisement, shown 320 x 50 at the bottom of the screen")
def _adarea(w, h):
    body = rect(0, 0, 640, 100, NAVY)
    for x in range(-40, 680, 40):
        body += poly([(x, 100), (x + 20, 100), (x + 60, 8), (x + 40, 8)], NAVY_DARK, opacity=0.35)
    body += rect(0, 0, 640, 8, KRAFT) + line(0, 8, 640, 8, LINE, sw=3)
    body += ctext(320, 56, "Tenkoro", 30, fill=SLATE, family="DejaVu Sans", opacity=0.8)
    return body
