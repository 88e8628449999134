"""Images/common: the tab bar, the currency and card widgets, sort buttons, sheets of paper."""

from style import *

PICTURES = Registry()

# ---------------------------------------------------------------------------
# Tab bar. Five tabs sit side by side 64 units apart above the banner; each is 64 x 56 units.

TABS = {
    "hire": ("採用", icon_person_doc),
    "recipe": ("レシピ", icon_notebook),
    "hunt": ("説明会", icon_screen),
    "city": ("街", icon_city),
    "info": ("情報", icon_info),
}


def tab_base():
    body = rect(0, 0, 128, 112, CREAM)
    body += rect(0, 0, 128, 9, KRAFT)
    body += line(0, 9, 128, 9, LINE, sw=3)
    body += line(0.5, 16, 0.5, 104, KRAFT_LIGHT, sw=2) + line(127.5, 16, 127.5, 104, KRAFT_LIGHT, sw=2)
    body += rect(0, 106, 128, 6, CREAM_DEEP)
    return body


def tab(label, icon, active):
    def draw(w, h):
        body = tab_base()
        size = fit_size(label, 104, 23)
        if active:
            body += group(rect(6, 2, 116, 104, CORAL, r=18, stroke=LINE, sw=3), shadow=True)
            body += rect(16, 8, 96, 12, "#FFFFFF", r=6, opacity=0.35)
            body += icon(64, 44, 58, LINE, paper=WARM_WHITE, accent=SUN)
            body += label_text(64, 89, label, size, fill="#FFFFFF", stroke=CORAL_DARK, sw=6)
            body += sparkle(108, 22, 7) + sparkle(20, 70, 5)
        else:
            body += icon(64, 47, 52, SLATE, paper=WARM_WHITE, accent=SKY_PALE)
            body += ctext(64, 91, label, size, fill=SLATE)
        return body

    return draw


for key, (label, icon) in TABS.items():
    PICTURES.add(f"Images/common/bottom_buttons/func_{key}.png", 128, 112, tab(label, icon, False),
                 f"tab {label}: tabs are 64 units apart, so 64 x 56 units")
    PICTURES.add(f"Images/common/bottom_buttons/func_{key}_on.png", 128, 112, tab(label, icon, True),
                 f"tab {label}, active: 64 x 56 units")


@PICTURES.pic("Images/common/bottom_buttons/bottom_tab_new_event_icon.png", 110, 80,
              "new-event badge: 55 x 40 on the tab bar, 44 x 32 on the city map")
def _new_event(w, h):
    body = group(
        rect(6, 6, 98, 54, CORAL, r=27, stroke=LINE, sw=3)
        + poly([(30, 56), (50, 56), (24, 76)], CORAL, stroke=LINE, sw=3)
        + rect(28, 52, 24, 6, CORAL),
        shadow=True)
    body += rect(20, 11, 70, 9, "#FFFFFF", r=4, opacity=0.4)
    body += label_text(55, 33, "NEW!", 30, stroke=CORAL_DARK, sw=6, family="DejaVu Sans")
    body += sparkle(98, 10, 8, fill=SUN, opacity=1)
    return body


@PICTURES.pic("Images/common/bottom_buttons/bottom_tab_mark.png", 40, 40,
              "mark of a tab where something waits, 18 x 18 at the tab's top right corner")
def _tab_mark(w, h):
    body = group(circle(20, 20, 16, CORAL, stroke=LINE, sw=3), shadow=True)
    body += rect(17, 9, 6, 14, "#FFFFFF", r=3) + circle(20, 29, 3.4, "#FFFFFF")
    return body


@PICTURES.pic("Images/common/goal_strip.png", 640, 100,
              "the next goal's strip below the tab bar, 320 x 50: a flag at the left, the text "
              "centred at x 170, a chevron at the right")
def _goal_strip(w, h):
    body = rect(0, 0, 640, 100, CREAM_DEEP)
    body += rect(0, 0, 640, 6, KRAFT) + line(0, 6, 640, 6, LINE, sw=3)
    body += group(rect(12, 16, 616, 72, WARM_WHITE, r=36, stroke=LINE, sw=3), shadow=True)
    body += circle(54, 52, 25, CORAL, stroke=LINE, sw=3)
    body += line(45, 68, 45, 34, "#FFFFFF", sw=5)
    body += poly([(47, 34), (68, 41), (47, 49)], SUN, stroke=LINE, sw=2)
    body += path("M590,38 L604,52 L590,66", stroke=CORAL_DARK, sw=7)
    body += sparkle(80, 26, 7, fill=SUN, opacity=1)
    return body


# ---------------------------------------------------------------------------
# Check box of the boost dialogs


def checkbox(on):
    def draw(w, h):
        body = group(rect(4, 6, 392, 64, WARM_WHITE, r=32, stroke=LINE, sw=3), shadow=True)
        body += rect(26, 18, 40, 40, "#FFFFFF", r=8, stroke=LINE, sw=3)
        if on:
            body += rect(26, 18, 40, 40, CORAL_PALE, r=8, stroke=LINE, sw=3)
            body += check_mark(47, 36, 16, CORAL_DARK, sw=8)
        body += text(84, 48, "次回から確認しない", 28, fill=INK if on else SLATE, anchor="start")
        return body

    return draw


PICTURES.add("Images/common/boost_checkbox_cut_off.png", 400, 80, checkbox(False),
             "do-not-ask check box, unticked; the dialog shows it 200 x 40")
PICTURES.add("Images/common/boost_checkbox_cut_on.png", 400, 80, checkbox(True),
             "do-not-ask check box, ticked; 200 x 40")

# ---------------------------------------------------------------------------
# Currency and business cards


@PICTURES.pic("Images/common/business_card_small.png", 80, 80, "card in the shop list, 40 x 40")
def _card_small(w, h):
    return icon_card(40, 40, 80, glow=False)


@PICTURES.pic("Images/common/business_card_window.png", 240, 90,
              "tappable business-card counter: the view is 120 x 45 units, its left 15 units off the screen, "
              "and the count sits at (75, 23)")
def _card_window(w, h):
    # the game puts the window 15 units past the left edge, so the card sits right of x 30
    body = group(rect(-30, 5, 267, 78, WARM_WHITE, r=24, stroke=LINE, sw=3), shadow=True)
    body += rect(108, 15, 120, 58, CREAM_DEEP, r=20)
    body += rect(36, 10, 180, 8, "#FFFFFF", r=4, opacity=0.6)
    body += icon_card(72, 44, 78)
    return body


@PICTURES.pic("Images/common/money_window.png", 380, 84,
              "currency window: its amount is centred at (120, 21), so 190 x 42 units")
def _money_window(w, h):
    body = group(rect(3, 4, 374, 72, WARM_WHITE, r=34, stroke=LINE, sw=3), shadow=True)
    body += rect(146, 12, 220, 56, CREAM_DEEP, r=26)
    body += rect(30, 9, 320, 8, "#FFFFFF", r=4, opacity=0.6)
    body += icon_coin(42, 40, 64)
    body += ctext(110, 40, "人事力", 21, fill=SLATE)
    return body


@PICTURES.pic("Images/common/money_icon.png", 108, 60, "coins beside an upgrade price, shown 54 x 30")
def _money_icon(w, h):
    return icon_coin(70, 30, 56) + icon_coin(38, 30, 56)


@PICTURES.pic("Images/common/resume_money_window.png", 164, 64,
              "hire value on the résumé, 82 x 32 units; the value sits right of the coin")
def _resume_money(w, h):
    body = group(rect(3, 4, 158, 52, SUN_PALE, r=24, stroke=LINE, sw=3), shadow=True)
    body += rect(58, 11, 94, 38, WARM_WHITE, r=17)
    body += icon_coin(28, 30, 46)
    return body


def pop_message(lines, fill, dark):
    def draw(w, h):
        body = balloon(6, 14, 168, 92, fill, tail="bl", r=26)
        sizes = [fit_size(s, 140, 26) for s in lines]
        y = 60 - (len(lines) - 1) * 15
        for s, size in zip(lines, sizes):
            body += label_text(90, y, s, size, stroke=dark, sw=6)
            y += 31
        body += sparkle(164, 14, 10, fill=SUN, opacity=1)
        return body

    return draw


PICTURES.add("Images/common/no_boost_item_msg.png", 180, 130, pop_message(["名刺が", "ありません"], SLATE, NAVY_DARK),
             "pop-up below the card counter, shown 90 x 65")

# ---------------------------------------------------------------------------
# Loading, share and sort buttons


@PICTURES.pic("Images/common/common_loading_image.png", 640, 640,
              "shown 320 x 320 over the shop while the store answers")
def _loading(w, h):
    body = group(rect(90, 150, 460, 340, WARM_WHITE, r=40, stroke=LINE, sw=4), shadow=True)
    body += rect(110, 166, 420, 16, "#FFFFFF", r=8, opacity=0.6)
    body += icon_card(320, 270, 150)
    for i in range(8):
        a = math.radians(i * 45 - 90)
        body += circle(320 + math.cos(a) * 104, 270 + math.sin(a) * 104, 7 + i * 0.9,
                       [CORAL, SUN, MINT, SKY][i % 4], opacity=0.35 + i * 0.08)
    body += ctext(320, 420, "通信中…", 40, fill=INK)
    body += ctext(320, 462, "しばらくお待ちください", 22, fill=SLATE)
    return body


def share_button(active):
    def draw(w, h):
        fill, dark = (SKY, SKY_DARK) if active else (SLATE_PALE, SLATE)
        body = group(rect(6, 6, 188, 120, fill, r=28, stroke=LINE, sw=3), shadow=True)
        body += rect(22, 14, 156, 14, "#FFFFFF", r=7, opacity=0.4)
        if active:
            body += circle(44, 52, 20, WARM_WHITE, stroke=LINE, sw=3)
            body += path("M36,58 L52,44 M52,44 L42,44 M52,44 L52,54", stroke=SKY_DARK, sw=5)
            body += label_text(116, 52, "シェア", 30, stroke=dark, sw=6)
            body += label_text(100, 98, "名刺ゲット!", 26, fill=SUN, stroke=LINE, sw=6)
        else:
            body += circle(100, 44, 22, WARM_WHITE, stroke=LINE, sw=3)
            body += line(100, 44, 100, 30, SLATE, sw=4) + line(100, 44, 110, 50, SLATE, sw=4)
            body += ctext(100, 96, "つぎのシェアまで", 18, fill=WARM_WHITE)
        return body

    return draw


PICTURES.add("Images/common/detail_tweet_button_active.png", 200, 140, share_button(True),
             "share button on the résumé, ready: it fills its 100 x 70 view")
PICTURES.add("Images/common/detail_tweet_button_wait.png", 200, 140, share_button(False),
             "share button while locked; the countdown label is drawn over it; 100 x 70")



PICTURES.add("Images/common/material_sort_button_all.png", 200, 90, sort_pill("すべて", 200, 90),
             "word filter 'all', shown 100 x 45; white so the active tint shows")
PICTURES.add("Images/common/material_sort_button_company.png", 132, 80, sort_pill("企業", 132, 80),
             "word filter 'company words', shown 66 x 40")
PICTURES.add("Images/common/material_sort_button_student.png", 132, 80, sort_pill("学生", 132, 80),
             "word filter 'student words', shown 66 x 40")

# ---------------------------------------------------------------------------
# Résumé and sheets


def paper_sheet(w, h):
    body = rect(0, 0, w, h, KRAFT)
    for i in range(0, h, 38):
        body += line(0, i + 10, w, i + 22, KRAFT_DARK, sw=2, opacity=0.12)
    body += group(rect(6, 120, 628, 960, "#FFFEFA", r=10, stroke="#E5D6BD", sw=2), shadow=True)
    body += rect(6, 120, 628, 960, "none", r=10, stroke=LINE, sw=1.5, opacity=0.25)
    body += rect(290, 104, 60, 30, SLATE_PALE, r=6, stroke=LINE, sw=2.5)
    return body


@PICTURES.pic("Images/common/paper_detail.png", 640, 1136,
              "sheet behind the résumé and the posting form, 320 x 568")
def _paper(w, h):
    return paper_sheet(w, h)


@PICTURES.pic("Images/common/resume_frame.png", 640, 1136,
              "résumé ruling drawn over its texts, 320 x 568; clear where the texts and the face sit")
def _resume_frame(w, h):
    ink = "#6E5F4E"
    body = text(24, 206, "履歴書", 32, fill=INK, anchor="start", family=MINCHO, bold=False)
    # after the date labels the game centres at x 456, 534 and 588, inside the paper's edge
    for x, s in ((484, "年"), (552, "月"), (604, "日")):
        body += text(x, 216, s, 18, fill=ink, anchor="start", family=MINCHO, bold=False)
    # photo box
    body += rect(418, 216, 216, 218, "none", stroke=ink, sw=2)
    # personal rows
    # the personal rows reach the photo box, so the 男・女 the game circles (centred on x 361 and
    # 407) sit inside them
    body += rect(20, 236, 398, 204, "none", stroke=ink, sw=2)
    body += line(20, 312, 418, 312, ink, sw=1.5, dash="4 4")
    body += line(20, 366, 418, 366, ink, sw=1.5)
    body += text(28, 254, "ふりがな / 氏名", 17, fill=ink, anchor="start", bold=False)
    body += text(28, 330, "生年月日", 17, fill=ink, anchor="start", bold=False)
    body += text(361, 350, "男", 18, fill=ink, anchor="middle", family=MINCHO, bold=False)
    body += text(384, 350, "・", 18, fill=ink, anchor="middle", family=MINCHO, bold=False)
    body += text(406, 350, "女", 18, fill=ink, anchor="middle", family=MINCHO, bold=False)
    body += text(28, 384, "現住所", 17, fill=ink, anchor="start", bold=False)
    body += line(20, 440, 624, 440, ink, sw=2)
    # history table
    body += rect(20, 440, 604, 336, "none", stroke=ink, sw=2)
    for y, title in ((440, "学 歴"), (606, "職 歴 ・ 資 格")):
        body += rect(20, y, 604, 22, "#EFE4D0", opacity=0.7)
        body += text(56, y + 17, "年", 17, fill=ink, bold=False)
        body += text(120, y + 17, "月", 17, fill=ink, bold=False)
        body += text(384, y + 17, title, 17, fill=ink, bold=False)
        body += line(20, y + 22, 624, y + 22, ink, sw=1.5)
    for y in (510, 558, 680, 728):
        body += line(20, y, 624, y, ink, sw=1, dash="4 4")
    body += line(96, 440, 96, 776, ink, sw=1.5) + line(144, 440, 144, 776, ink, sw=1.5)
    # motivation and wishes
    body += rect(20, 780, 604, 20, "#EFE4D0", opacity=0.7)
    body += text(28, 796, "志望の動機・自己PR", 17, fill=ink, anchor="start", bold=False)
    body += text(392, 796, "本人希望記入欄", 17, fill="#A05050", anchor="start", bold=False)
    body += rect(20, 780, 604, 186, "none", stroke=ink, sw=2)
    body += line(20, 800, 624, 800, ink, sw=1.5)
    body += line(384, 780, 384, 966, ink, sw=1.5)
    return body


@PICTURES.pic("Images/common/resume_danjo_maru.png", 50, 50, "hand-drawn circle over 男 or 女, 25 x 25")
def _maru(w, h):
    return path("M25,5 C40,4 46,15 45,26 C44,39 33,46 22,45 C10,44 4,34 5,23 C6,12 15,6 30,7",
                stroke="#D93A3A", sw=3.5, opacity=0.9)


@PICTURES.pic("Images/common/resume_photo_button.png", 120, 60, "photo button on the résumé, 60 x 30")
def _photo_button(w, h):
    body = group(rect(4, 4, 112, 46, SUN, r=23, stroke=LINE, sw=3), shadow=True)
    body += rect(16, 15, 26, 20, WARM_WHITE, r=4, stroke=LINE, sw=2.5)
    body += circle(29, 25, 6, SKY, stroke=LINE, sw=2)
    body += label_text(78, 27, "写真", 24, stroke=SUN_DARK, sw=5)
    return body


@PICTURES.pic("Images/common/resume_photo_frame.png", 600, 600,
              "instant-photo frame behind the full figure, 300 x 300")
def _photo_frame(w, h):
    body = group(rect(30, 20, 540, 560, WARM_WHITE, r=10, stroke=LINE, sw=3), shadow=True,
                 transform="rotate(-2 300 300)")
    inner = linear("pf", [(0, SKY_PALE), (1, "#FFFFFF")])
    inner += rect(62, 52, 476, 420, "url(#pf)")
    inner += rect(62, 380, 476, 92, CREAM_DEEP)
    inner += rect(62, 52, 476, 420, "none", stroke="#D8CDBB", sw=2)
    inner += cloud(150, 110, 40, opacity=0.9) + cloud(460, 150, 30, opacity=0.8)
    body += group(inner, transform="rotate(-2 300 300)")
    body += tape(230, 2, 140, 40, SUN_PALE, LINE, rotate=-4, teeth=3, depth=6, opacity=0.9)
    return body
