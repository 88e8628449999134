"""Images/info: the info tab's buttons, switches and the dictionary's header and paging."""

from style import *

PICTURES = Registry()


def big_button(title, sub, icon, fill, dark):
    def draw(w, h):
        body = group(rect(5, 5, 250, 140, fill, r=26, stroke=LINE, sw=3), shadow=True)
        body += rect(20, 12, 220, 14, "#FFFFFF", r=7, opacity=0.35)
        body += circle(64, 76, 44, WARM_WHITE, stroke=LINE, sw=3)
        body += icon(64, 76, 62)
        body += label_text(176, 66, title, fit_size(title, 140, 32), stroke=dark, sw=7)
        body += ctext(176, 108, sub, 18, fill=WARM_WHITE)
        return body

    return draw


def student_icon(cx, cy, size):
    return icon_person_doc(cx, cy, size, LINE, accent=CORAL)


def word_icon(cx, cy, size):
    s = size / 100
    b = rect(10, 22, 80, 36, "#FFFFFF", r=12, stroke=LINE, sw=5)
    b += rect(22, 34, 56, 6, SUN, r=3) + rect(22, 44, 36, 6, MINT, r=3)
    b += poly([(26, 56), (42, 56), (22, 74)], "#FFFFFF", stroke=LINE, sw=5)
    b += rect(26, 50, 14, 6, "#FFFFFF")
    b += sparkle(82, 18, 12, fill=SUN, opacity=1)
    return group(b, transform=f"translate({f(cx - 50 * s)} {f(cy - 50 * s)}) scale({f(s)})")


PICTURES.add("Images/info/info_button_charas.png", 260, 160,
             big_button("学生図鑑", "会った学生たち", student_icon, CORAL, CORAL_DARK),
             "student dictionary button: the two buttons stand 150 units apart, so 130 x 80 units")
PICTURES.add("Images/info/info_button_material.png", 260, 160,
             big_button("言霊図鑑", "集めた言霊たち", word_icon, MINT, MINT_DARK),
             "word dictionary button, 130 x 80 units")


def switch(title, state, lit):
    def draw(w, h):
        body = group(rect(5, 10, 250, 130, WARM_WHITE, r=26, stroke=LINE, sw=3), shadow=True)
        body += ctext(130, 44, title, fit_size(title, 220, 22), fill=SLATE)
        fill, dark = (SUN, SUN_DARK) if lit else (SLATE_PALE, SLATE)
        body += rect(40, 66, 180, 54, fill, r=27, stroke=LINE, sw=3)
        knob_x = 193 if lit else 67
        body += circle(knob_x, 93, 21, WARM_WHITE, stroke=LINE, sw=3)
        body += label_text(118 if lit else 142, 93, state, 24, stroke=dark, sw=6)
        return body

    return draw


def speaker(cx, cy, s, on):
    b = rect(cx - 16 * s, cy - 8 * s, 10 * s, 16 * s, WARM_WHITE, r=2, stroke=LINE, sw=2.5)
    b += poly([(cx - 6 * s, cy - 8 * s), (cx + 6 * s, cy - 18 * s), (cx + 6 * s, cy + 18 * s),
               (cx - 6 * s, cy + 8 * s)], WARM_WHITE, stroke=LINE, sw=2.5)
    if on:
        for r in (10, 18):
            b += path(f"M{f(cx + 6 * s + r * s * 0.6)},{f(cy - r * s * 0.8)} Q{f(cx + 6 * s + r * s * 1.2)},{f(cy)} "
                      f"{f(cx + 6 * s + r * s * 0.6)},{f(cy + r * s * 0.8)}", stroke=WARM_WHITE, sw=4)
    else:
        b += cross_mark(cx + 20 * s, cy, 7 * s, WARM_WHITE, sw=5)
    return b


def sound_button(turn_on):
    """The sound switch names what a press will do."""
    def draw(w, h):
        body = group(rect(5, 10, 250, 130, WARM_WHITE, r=26, stroke=LINE, sw=3), shadow=True)
        body += ctext(130, 44, "サウンド", 22, fill=SLATE)
        fill, dark = (SUN, SUN_DARK) if turn_on else (SLATE, NAVY_DARK)
        body += rect(30, 64, 200, 58, fill, r=29, stroke=LINE, sw=3)
        body += rect(48, 70, 164, 9, "#FFFFFF", r=4.5, opacity=0.35)
        body += speaker(72, 93, 1.0, turn_on)
        body += label_text(158, 93, "音を出す" if turn_on else "音を消す", 24, stroke=dark, sw=6)
        return body

    return draw


PICTURES.add("Images/info/info_button_sound_off.png", 260, 160, sound_button(False),
             "sound switch while sound plays; it names the press: mute. 130 x 80 units, under the right "
             "dictionary button")
PICTURES.add("Images/info/info_button_sound_on.png", 260, 160, sound_button(True),
             "sound switch while sound is off; it names the press: sound on. 130 x 80 units")
PICTURES.add("Images/info/info_button_boost_dialog_on.png", 260, 160, switch("名刺を使う前に確認", "OFF", False),
             "boost confirmation switch, confirmation turned off, 130 x 80 units")
PICTURES.add("Images/info/info_button_boost_dialog_off.png", 260, 160, switch("名刺を使う前に確認", "ON", True),
             "boost confirmation switch, confirmation on, 130 x 80 units")


def content_button(label, fill, dark):
    def draw(w, h):
        body = group(rect(4, 4, 92, 54, fill, r=16, stroke=LINE, sw=3), shadow=True)
        body += rect(14, 9, 72, 7, "#FFFFFF", r=3.5, opacity=0.4)
        body += label_text(50, 32, label, fit_size(label, 76, 24), stroke=dark, sw=5)
        return body

    return draw


PICTURES.add("Images/info/info_content_button_form.png", 100, 68, content_button("要項", SKY, SKY_DARK),
             "posting-form button of a dictionary entry, 50 x 34 units beside the face")
PICTURES.add("Images/info/info_content_button_resume.png", 100, 68, content_button("履歴書", CORAL, CORAL_DARK),
             "résumé button of a dictionary entry, 50 x 34 units")


@PICTURES.pic("Images/info/info_dictionary_window.png", 640, 80,
              "dictionary header, 320 x 40; the share done sits left at x 35 and the page right at x 285")
def _dict_header(w, h):
    body = rect(0, 0, 640, 72, NAVY) + line(0, 72, 640, 72, LINE, sw=3)
    body += rect(0, 66, 640, 6, KRAFT)
    body += rect(8, 10, 128, 50, WARM_WHITE, r=25, stroke=LINE, sw=2.5)
    body += rect(496, 10, 136, 50, WARM_WHITE, r=25, stroke=LINE, sw=2.5)
    body += label_text(320, 36, "図 鑑", 32, fill=SUN, stroke=NAVY_DARK, sw=6)
    body += star(254, 36, 10, 4, SUN) + star(386, 36, 10, 4, SUN)
    return body


def paging(forward):
    def draw(w, h):
        body = group(rect(6, 6, 152, 84, SUN, r=30, stroke=LINE, sw=3), shadow=True)
        body += rect(22, 12, 120, 10, "#FFFFFF", r=5, opacity=0.4)
        if forward:
            body += poly([(118, 48), (96, 32), (96, 64)], WARM_WHITE, stroke=LINE, sw=3)
            body += label_text(62, 48, "次へ", 28, stroke=SUN_DARK, sw=6)
        else:
            body += poly([(46, 48), (68, 32), (68, 64)], WARM_WHITE, stroke=LINE, sw=3)
            body += label_text(104, 48, "前へ", 28, stroke=SUN_DARK, sw=6)
        return body

    return draw


PICTURES.add("Images/info/info_paging_button_prev.png", 164, 104, paging(False), "previous page, 82 x 52")
PICTURES.add("Images/info/info_paging_button_next.png", 164, 104, paging(True), "next page, 82 x 52")
