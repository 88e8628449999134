"""Images/tutorial: pointers, the tutorial pop-up and the game-flow help."""

from style import *

PICTURES = Registry()


def hand(cx, cy, s, rot=0):
    """A pointing hand whose finger tip is at (cx, cy), pointing up before rotation.

    The index finger rises from the left edge of the fist and the thumb lies across its front,
    so the finger never reads as the middle one."""
    b = path("M-10,4 Q-10,-2 0,-2 Q10,-2 10,4 L10,34 L-10,34 Z", fill=WARM_WHITE, stroke=LINE, sw=3)
    b += path("M-14,40 Q-14,30 -4,30 L32,30 Q44,30 44,42 L44,60 Q44,84 16,84 L4,84 Q-16,84 -16,60 Z",
              fill=WARM_WHITE, stroke=LINE, sw=3)
    b += path("M10,30 Q10,40 17,40 Q24,40 24,30 M24,32 Q24,42 30,42 Q36,42 36,32 "
              "M36,34 Q36,42 40,42 Q44,42 44,38", stroke=LINE, sw=2.5)
    b += path("M-16,52 Q-18,44 -8,44 L16,47 Q24,49 22,56 Q20,61 12,60 L-12,60 Z",
              fill=WARM_WHITE, stroke=LINE, sw=3)
    b += rect(-12, 80, 52, 14, CORAL, r=5, stroke=LINE, sw=3)
    b += path("M-4,6 Q0,2 4,6", stroke=CREAM_DEEP, sw=2.5)
    return group(b, transform=f"translate({f(cx)} {f(cy)}) rotate({f(rot)}) scale({f(s)})")


@PICTURES.pic("Images/tutorial/help_tap_icon.png", 140, 140, "tap pointer, 70 x 70, tip at the top centre")
def _tap(w, h):
    body = circle(70, 30, 24, SUN, opacity=0.35) + circle(70, 30, 14, SUN, opacity=0.6)
    for a in (-60, -30, 0, 30, 60):
        r = math.radians(a - 90)
        body += line(70 + math.cos(r) * 30, 30 + math.sin(r) * 30, 70 + math.cos(r) * 40, 30 + math.sin(r) * 40,
                     CORAL, sw=4)
    body += hand(70, 30, 1.05)
    return body


@PICTURES.pic("Images/tutorial/help_tap_icon_lu.png", 80, 80,
              "tap pointer aiming up-left at the card counter, 40 x 40")
def _tap_lu(w, h):
    body = circle(16, 16, 14, SUN, opacity=0.45)
    body += hand(16, 16, 0.62, rot=-40)
    return body


@PICTURES.pic("Images/tutorial/first_tutorial_msg.png", 170, 120,
              "pop-up over a tab tapped during the first tutorial, 85 x 60")
def _first_msg(w, h):
    body = group(rect(5, 5, 160, 84, WARM_WHITE, r=22, stroke=LINE, sw=3)
                 + poly([(70, 86), (100, 86), (85, 114)], WARM_WHITE, stroke=LINE, sw=3)
                 + rect(68, 80, 34, 8, WARM_WHITE), shadow=True)
    body += ctext(85, 32, "まずは", 22, fill=SLATE)
    body += ctext(85, 62, "街から!", 26, fill=CORAL_DARK)
    return body


STEPS = [
    ("説明会", "言霊を集める", icon_screen, MINT),
    ("レシピ", "募集要項をつくる", icon_notebook, SUN),
    ("採用", "学生を採用する", icon_person_doc, CORAL),
    ("街", "企業と仲良くなる", icon_city, SKY),
]


@PICTURES.pic("Images/tutorial/tutorial_game_flow_help.png", 640, 960,
              "game-flow help shown 320 x 480 over a white screen")
def _flow(w, h):
    # The picture is centred on the screen and the OK button sits 100 units above the screen's
    # bottom, so what shows and where the button lands depend on the screen's shape: on a 3:4
    # screen only rows 53..907 show, and the button covers x 320..520 somewhere in rows
    # 666..888 (3:4 to 9:16; on taller screens it falls below the picture). Everything that
    # must be read stays within rows 56..656.
    body = rect(0, 0, 640, 960, CREAM)
    body += rect(0, 0, 640, 150, CORAL) + line(0, 150, 640, 150, LINE, sw=3)
    body += label_text(320, 104, "ゲームの流れ", 44, stroke=CORAL_DARK, sw=8)
    y = 166
    for i, (title, desc, icon, color) in enumerate(STEPS):
        body += group(rect(60, y, 520, 100, WARM_WHITE, r=24, stroke=LINE, sw=3), shadow=True)
        body += circle(146, y + 50, 40, color, stroke=LINE, sw=3)
        body += icon(146, y + 50, 52, LINE, paper=WARM_WHITE, accent=color)
        body += circle(82, y + 18, 17, NAVY, stroke=LINE, sw=2.5)
        body += ctext(82, y + 18, str(i + 1), 21, fill="#FFFFFF")
        body += text(210, y + 44, title, 32, fill=INK, anchor="start")
        body += text(210, y + 82, desc, 25, fill=SLATE, anchor="start")
        if i < len(STEPS) - 1:
            body += poly([(302, y + 102), (338, y + 102), (320, y + 112)], CORAL, stroke=LINE, sw=2.5)
        y += 114
    body += sparkle(96, 636, 12, fill=SUN, opacity=1) + sparkle(544, 636, 12, fill=SUN, opacity=1)
    body += text(320, 646, "人事力で会社を大きくしよう!", 28, fill=CORAL_DARK)
    return body
