"""Images/util: tape buttons, windows, frame lines, plain white pictures and small marks."""

from style import *

PICTURES = Registry()

TAPES = {
    # name: (label, fill, outline of the label, label size)
    "ok": ("OK", CORAL, CORAL_DARK, 34),
    "yes": ("はい", CORAL, CORAL_DARK, 32),
    "cancel": ("キャンセル", SLATE, NAVY_DARK, 28),
    "no": ("いいえ", SLATE, NAVY_DARK, 30),
    "close": ("閉じる", MINT, MINT_DARK, 31),
}


def tape_button(label, fill, dark, size, w, h, pad_x=6, pad_top=8, pad_bottom=12):
    def draw(_w, _h):
        body = tape(pad_x, pad_top, w - 2 * pad_x, h - pad_top - pad_bottom, fill, LINE, teeth=4, depth=7)
        cy = pad_top + (h - pad_top - pad_bottom) / 2
        family = "DejaVu Sans" if label.isascii() else GOTHIC
        body += label_text(w / 2, cy, label, fit_size(label, w - 2 * pad_x - 34, size), stroke=dark, sw=7,
                           family=family)
        return body

    return draw


for key, (label, fill, dark, size) in TAPES.items():
    PICTURES.add(f"Images/util/button_tape/tape_button_{key}.png", 200, 80,
                 tape_button(label, fill, dark, size, 200, 80),
                 f"tape button {label}; the dialogs centre it from layout points 100 units to its right, "
                 "so it is 100 x 40 units")


@PICTURES.pic("Images/util/button_tape/tape_button_purchase.png", 110, 110,
              "purchase tape, shown 50 x 50 in the shop and 55 x 55 in the word list")
def _purchase(w, h):
    body = tape(6, 14, 98, 78, SUN, LINE, teeth=4, depth=7)
    body += icon_coin(55, 38, 32)
    body += label_text(55, 70, "購入", 28, fill="#FFFFFF", stroke=SUN_DARK, sw=7)
    return body


@PICTURES.pic("Images/util/button_tape/tape_button_purchase_cash.png", 110, 110,
              "purchase tape of the card shop, paid with real money: no in-game coin, shown 50 x 50")
def _purchase_cash(w, h):
    body = tape(6, 14, 98, 78, SUN, LINE, teeth=4, depth=7)
    body += label_text(55, 60, "購入", 32, fill="#FFFFFF", stroke=SUN_DARK, sw=7)
    return body


@PICTURES.pic("Images/util/button_tape/tape_button_cancel_small.png", 140, 88,
              "small cancel tape of the word chooser, shown 70 x 44")
def _cancel_small(w, h):
    body = tape(6, 12, 128, 62, SLATE, LINE, teeth=4, depth=7)
    body += label_text(70, 43, "キャンセル", 21, stroke=NAVY_DARK, sw=6)
    return body


@PICTURES.pic("Images/util/button_tape/tape_button_empty_l.png", 360, 80,
              "blank label tape under the remaining-selection count, shown 180 x 40")
def _empty_l(w, h):
    return tape(4, 8, 352, 60, KRAFT_PALE, LINE, teeth=4, depth=8, rotate=-1)


@PICTURES.pic("Images/util/command_button_flash_effect_white.png", 400, 120,
              "white flash over a filled slot or a bought word, shown 150 x 60 and 200 x 60 (tinted)")
def _flash(w, h):
    body = radial("fl", [(0, "#FFFFFF", 1), (0.55, "#FFFFFF", 0.7), (1, "#FFFFFF", 0)])
    body += ellipse(200, 60, 198, 58, "url(#fl)")
    body += sparkle(70, 34, 16) + sparkle(330, 82, 14) + sparkle(290, 26, 9) + sparkle(112, 92, 8)
    return body


@PICTURES.pic("Images/util/common_batsu_button.png", 70, 70, "close cross of the new-word panel, 35 x 35")
def _batsu(w, h):
    body = group(circle(35, 33, 28, CORAL, stroke=LINE, sw=3), shadow=True)
    body += path("M18,24 Q35,10 52,24", stroke="#FFFFFF", sw=4, opacity=0.5)
    body += cross_mark(35, 33, 11, "#FFFFFF", sw=8)
    return body


@PICTURES.pic("Images/util/common_separete_line.png", 640, 10, "row separator, 320 x 5 (also 250 x 10)")
def _separator(w, h):
    body = line(8, 5, 632, 5, KRAFT, sw=3, dash="2 9")
    return body


@PICTURES.pic("Images/util/common_shadow.png", 240, 81, "soft shadow under a student, 120 x 40.5")
def _shadow(w, h):
    body = radial("sh", [(0, "#2E2418", 0.45), (0.6, "#2E2418", 0.25), (1, "#2E2418", 0)])
    body += ellipse(120, 40.5, 118, 38, "url(#sh)")
    return body


@PICTURES.pic("Images/util/common_window.png", 740, 360,
              "common window, shown 370 x 180 (also 370 x 115 and 370 x 75, tinted); its sides hang "
              "20 units off the screen, so the frame runs along the top and bottom")
def _common_window(w, h):
    body = group(rect(6, 6, 728, 340, WARM_WHITE, r=30, stroke=LINE, sw=4), shadow=True)
    body += rect(20, 20, 700, 312, "none", r=22, stroke=KRAFT, sw=3, extra='stroke-dasharray="10 8"')
    body += rect(40, 12, 660, 18, "#FFFFFF", r=8, opacity=0.8)
    return body


@PICTURES.pic("Images/util/common_window_line.png", 640, 28,
              "frame line along the top and bottom of the white dialog panel, 320 x 14 (also 320 x 10)")
def _window_line(w, h):
    body = rect(0, 3, 640, 22, CORAL, stroke=None)
    body += line(0, 3, 640, 3, LINE, sw=3) + line(0, 25, 640, 25, LINE, sw=3)
    body += line(0, 14, 640, 14, "#FFFFFF", sw=2.5, dash="10 8", opacity=0.9)
    return body


@PICTURES.pic("Images/util/obj_detail_window.png", 660, 700,
              "window of the business-card shop, shown 330 x 350 (and 400 x 150 for the question)")
def _obj_window(w, h):
    body = group(rect(8, 8, 644, 676, WARM_WHITE, r=34, stroke=LINE, sw=4), shadow=True)
    body += rect(24, 24, 612, 644, "none", r=24, stroke=SUN, sw=6)
    body += rect(36, 36, 588, 620, "none", r=18, stroke=KRAFT, sw=2.5, extra='stroke-dasharray="10 8"')
    # round studs, not stars: the question squeezes the window to less than half its height,
    # and a squeezed star reads as a smudge where a stud just looks like a smaller stud
    for x, y in ((48, 48), (612, 48), (48, 636), (612, 636)):
        body += circle(x, y, 8, SUN, stroke=LINE, sw=2.5)
    return body


@PICTURES.pic("Images/util/simple_white_poly.png", 64, 64, "plain white, stretched and tinted for panels")
def _white_poly(w, h):
    return rect(0, 0, w, h, "#FFFFFF")


@PICTURES.pic("Images/util/simple_white_rect.png", 64, 64, "plain white, stretched for veils and fades")
def _white_rect(w, h):
    return rect(0, 0, w, h, "#FFFFFF")


@PICTURES.pic("Images/util/zumi_icon.png", 100, 100, "done stamp of a hint whose form exists, 50 x 50")
def _zumi(w, h):
    red = "#D93A3A"
    body = group(
        circle(50, 50, 42, "#FFFFFF", opacity=0.35)
        + circle(50, 50, 42, "none", stroke=red, sw=6)
        + circle(50, 50, 34, "none", stroke=red, sw=2.5)
        + ctext(50, 48, "済", 46, fill=red, family=MINCHO),
        transform="rotate(-12 50 50)", opacity=0.9)
    return body
