"""Images/words_bg: word plates, paper notes and speech balloons.

Most of these are stretched to many sizes and tinted by the game, so they are kept light
(near white) and free of detail that would look wrong when squeezed.
"""

from style import *

PICTURES = Registry()


@PICTURES.pic("Images/words_bg/word_bg_fukidashi_1.png", 210, 120,
              "balloon: 105 x 60 in the word dictionary, 70 x 25 for the boost countdown, "
              "30 x 20 tinted black for the stock count")
def _fukidashi_1(w, h):
    body = rect(6, 6, 198, 88, "#FFFFFF", r=30, stroke=LINE, sw=3)
    body += poly([(44, 90), (74, 90), (34, 114)], "#FFFFFF", stroke=LINE, sw=3)
    body += rect(42, 84, 34, 8, "#FFFFFF")
    body += rect(26, 14, 140, 8, CREAM, r=4, opacity=0.9)
    return body


@PICTURES.pic("Images/words_bg/word_bg_fukidashi_2.png", 240, 140,
              "round speech balloon of the staff and of a word's phrase, shown 110 x 70 and 124 x 66")
def _fukidashi_2(w, h):
    body = ellipse(120, 60, 112, 52, "#FFFFFF", stroke=LINE, sw=3)
    body += poly([(74, 100), (104, 106), (58, 134)], "#FFFFFF", stroke=LINE, sw=3)
    body += ellipse(88, 106, 20, 7, "#FFFFFF")
    body += path("M50,34 Q80,14 130,14", stroke=CREAM_DEEP, sw=6)
    return body


def plate(w, h, r):
    body = rect(3, 3, w - 6, h - 8, "#FFFFFF", r=r, stroke=LINE, sw=3)
    body += rect(3 + r * 0.5, 3 + (h - 8) * 0.82, w - 6 - r, (h - 8) * 0.12, SLATE_PALE, r=2, opacity=0.5)
    body += rect(3 + r * 0.6, 8, w - 6 - r * 1.2, (h - 8) * 0.14, CREAM, r=3)
    return body


@PICTURES.pic("Images/words_bg/word_bg_material_1line.png", 300, 56,
              "one-line word plate, 150 x 28 (stretched to the word's length, tinted)")
def _plate_1(w, h):
    return plate(w, h, 16)


@PICTURES.pic("Images/words_bg/word_bg_material_2line.png", 220, 80,
              "two-line word plate, 110 x 40 (also 100 x 35 and stretched; tinted)")
def _plate_2(w, h):
    return plate(w, h, 18)


@PICTURES.pic("Images/words_bg/word_bg_material_cell.png", 560, 100,
              "title plate of the info tab, 280 x 50")
def _cell(w, h):
    body = group(rect(4, 4, 552, 84, CREAM, r=20, stroke=LINE, sw=3), shadow=True)
    body += rect(14, 12, 532, 68, "none", r=14, stroke=KRAFT, sw=2.5, extra='stroke-dasharray="9 7"')
    for x in (30, 530):
        body += star(x, 46, 11, 5, SUN, stroke=LINE, sw=2)
    return body


@PICTURES.pic("Images/words_bg/word_bg_material_cell_info_3.png", 198, 44,
              "hire-value plate of a posting row, 99 x 22; the white value sits at its right two thirds")
def _info_3(w, h):
    body = rect(2, 3, 194, 36, NAVY, r=18, stroke=LINE, sw=2.5)
    body += icon_coin(22, 21, 30)
    body += rect(40, 9, 148, 5, "#FFFFFF", r=2.5, opacity=0.15)
    return body


def cell_frame(with_price):
    def draw(w, h):
        body = rect(3, 3, 634, 172, "none", r=18, stroke=LINE, sw=3)
        body += line(460, 10, 460, 92, KRAFT, sw=2.5)
        body += line(16, 96, 624, 96, KRAFT, sw=2, dash="3 8")
        body += text(476, 34, "所持", 17, fill=SLATE, anchor="start")
        if with_price:
            body += text(476, 74, "価格", 17, fill=SLATE, anchor="start")
        return body

    return draw


PICTURES.add("Images/words_bg/word_bg_material_cell_info_4.png", 640, 180, cell_frame(False),
             "frame of a word row when choosing, 320 x 90; clear over the tinted name strip")
PICTURES.add("Images/words_bg/word_bg_material_cell_info_5.png", 640, 180, cell_frame(True),
             "frame of a word row when buying, 320 x 90, with the price column")


@PICTURES.pic("Images/words_bg/word_bg_material_paper.png", 180, 134,
              "paper note of a recipe word on the posting form, 90 x 67, tinted")
def _paper(w, h):
    body = group(path("M6,8 L174,6 L172,108 L150,128 L8,126 Z", fill="#FFFFFF", stroke=LINE, sw=2.5),
                 shadow=True)
    body += path("M172,108 L150,128 L152,110 Z", fill=CREAM_DEEP, stroke=LINE, sw=2)
    for y in (48, 74, 100):
        body += line(20, y, 158, y, SKY_PALE, sw=2)
    return body


@PICTURES.pic("Images/words_bg/word_bg_material_paper_tape.png", 90, 36,
              "bit of tape holding a note, 45 x 18 (and 45 x 15)")
def _tape(w, h):
    return tape(2, 4, 86, 26, SUN_PALE, KRAFT_DARK, teeth=3, depth=5, opacity=0.85)


@PICTURES.pic("Images/words_bg/word_bg_rect_paper_blue.png", 330, 100,
              "blue paper name tag on the résumé, 165 x 50")
def _paper_blue(w, h):
    body = group(rect(6, 6, 318, 82, SKY_PALE, r=6, stroke=LINE, sw=2.5), shadow=True)
    body += line(20, 72, 310, 72, SKY, sw=2)
    body += rect(6, 6, 14, 82, SKY, r=3)
    return body


@PICTURES.pic("Images/words_bg/word_bg_rect_plain.png", 220, 152, "plain word tile, 110 x 76")
def _rect_plain(w, h):
    return plate(w, h, 22)
