"""The program's icon for the desktop's menu: a résumé on the hiring season's coral tile, with
a word plate (言霊) floating up beside it, drawn with the interface pictures' own shapes and
palette. One square SVG, rasterised at every size the icon theme asks for."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "ui"))

from style import (CORAL, CORAL_DARK, CREAM, LINE, SUN, SUN_PALE, WARM_WHITE,  # noqa: E402
                   document, icon_person_doc, label_text, rect, sparkle, circle)

SIZE = 512


def svg():
    body = rect(24, 24, 464, 464, CORAL, r=96, stroke=CORAL_DARK, sw=12)
    body += circle(256, 236, 178, SUN_PALE, opacity=0.55)
    body += icon_person_doc(226, 272, 330, LINE, paper=WARM_WHITE, accent=CORAL)
    body += rect(300, 70, 170, 96, CREAM, r=22, stroke=LINE, sw=10)
    body += label_text(385, 118, "言霊", 62, fill=LINE, stroke=SUN, sw=0)
    body += sparkle(96, 104, 36, fill=SUN, opacity=1.0) + sparkle(430, 420, 26)
    return document(SIZE, SIZE, body, "the program's icon")
