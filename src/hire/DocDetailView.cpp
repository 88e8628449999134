/*
 * Lays out one posting form on a paper sheet, working down from the heading through a table of
 * sections to the recipe notes and the close button. init reads two rows by the same character id:
 * the form row feeds the table, and the character row feeds the heading and the notes. The table
 * is sized before it is drawn, because one text size is chosen from the line counts of all the
 * sections and the row heights follow from that size. Closing goes through closeView, whose
 * callback tells the sink which kind of sheet was closed.
 */
#include "src/hire/DocDetailView.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "src/core/VeskGlobalData.h"
#include "src/core/VeskSoundManager.h"
#include "src/core/VeskUtil.h"
#include "src/core/ViewEvents.h"
#include "src/ui/ViewHelper.h"

namespace {

constexpr const char* kPaperPicture = "Images/common/paper_detail.png";
constexpr const char* kMinchoFont = "app_fonts/mincho_font.fnt";
constexpr engine::Color3B kBlack{0, 0, 0};

struct Section {
    const char* name;
};
// The order is that of the form row's columns: entry 0 names column 2 and entry 4 names column 6.
// A new entry therefore needs its column at the matching place. The last entry is drawn
// differently, with a red mark under its name.
constexpr Section kSections[] = {{"業務内容"}, {"勤務地"}, {"給与"}, {"応募条件"}, {"備考"}};
constexpr int kSectionCount = static_cast<int>(sizeof(kSections) / sizeof(kSections[0]));
// The table's rows share the space between its top and bottom borders: each row is as tall as its
// text, and what is left is shared out evenly. Every row is written at one size, the largest at
// which the whole form fits.
constexpr float kTableTop = 428;
constexpr float kTableBottom = 178;
constexpr float kRowPadding = 8;
constexpr float kShortestRow = 34;
// Must run from large to small: textSizeFitting returns the first size that fits and falls back on
// the last.
constexpr float kTextSizes[] = {15, 14, 13, 12};
// The notes of the recipe's words, on the words box under the table.
constexpr float kNoteY = 129;
constexpr engine::Size kNoteSize{78, 56};
constexpr float kCloseY = 74;

// Where the notes of a recipe of one to four words lie across the sheet.
constexpr float kNoteXs[4][4] = {{160}, {100, 220}, {60, 160, 260}, {45, 120, 200, 280}};

// The label comes back without a parent, so the caller has to add it to the sheet.
engine::Ref<engine::LabelBMFont> minchoText(const std::string& text, engine::Color3B color,
                                            float factor, engine::Vec2 anchor, engine::Vec2 at) {
    engine::Ref<engine::LabelBMFont> label =
        ViewHelper::createBMLabel(text, kMinchoFont, color, factor);
    label->setAnchorPoint(anchor);
    ViewHelper::setOriginWithOutAnchor(label, at.x, at.y);
    return label;
}

}  // namespace

engine::Ref<DocDetailView> DocDetailView::create(const engine::Dict& params, VeskCallBack* sink) {
    engine::Ref<DocDetailView> view = engine::make<DocDetailView>();
    return view->init(params, sink) ? view : nullptr;
}

DocDetailView::DocDetailView() : ModalView(kTouchPriority) {}

bool DocDetailView::init(const engine::Dict& params, VeskCallBack* sink) {
    charaId_ = params.get("objId").asInt();
    drawType_ = params.get("drawType").asInt();
    sink_ = sink;
    // The form is found by the character's id, so a student has one posting form here.
    engine::Value form = VeskUtil::getArrayFromMasteArrayById(
        charaId_, VeskUtil::loadSomeCSV("csv/form_master.csv"));
    engine::Value chara = VeskGlobalData::getCharaInfo(charaId_);

    addChild(ViewHelper::createPicture(kPaperPicture, {0, 568}, {320, 568}));
    ViewHelper::addBackgroundTopBand(this, kPaperPicture);
    drawHeading(chara);
    addChild(
        ViewHelper::createPicture("Images/saiyou/saiyou_term_frame.png", {0, 568}, {320, 568}));
    // Without a form row the table stays empty, but the notes and the close button are still
    // added, so the modal sheet can be closed.
    if (form.isArray())
        drawSections(form);
    else
        engine::Log::write("DocDetailView: no posting form for student " +
                           std::to_string(charaId_));
    drawRecipeNotes(chara);

    engine::Ref<engine::Menu> close = ViewHelper::createImageButtonAsSingle(
        "Images/util/button_tape/tape_button_close.png",
        [this](engine::MenuItem*) { onCloseDocDetailView(); });
    close->setName("closeButton");
    // Under the words box, above the banner area.
    close->setAnchorPoint({0, 0});
    ViewHelper::setScale(close, 90, 36);
    ViewHelper::setOriginWithOutAnchor(close, 160, kCloseY);
    addChild(close);
    return true;
}

void DocDetailView::drawHeading(const engine::Value& chara) {
    addChild(minchoText("募集要項", kBlack, 1.2f, {0, 1}, {10, 472}));
    addChild(minchoText("(" + VeskUtil::fieldAt(chara, 3) + ")", kBlack, 0.9f, {0, 1}, {110, 467}));
}

// Works in two passes: the first collects the texts and their line counts, since the common text
// size depends on all of them, and the second places the rows from the top down.
void DocDetailView::drawSections(const engine::Value& form) {
    std::vector<std::string> texts;
    std::vector<float> lines;
    for (int i = 0; i < kSectionCount; ++i) {
        texts.push_back(VeskUtil::fieldAt(form, i + 2));
        // A "+" in the text stands for a line break. The count must split on the same character
        // that drawSection replaces, or the rows would not match their text.
        lines.push_back(static_cast<float>(VeskUtil::splitString(texts.back(), "+").size()));
    }
    float size = textSizeFitting(lines);
    float lineHeight = size * ViewHelper::kTextLineSpacing;
    std::vector<float> heights;
    float used = 0;
    for (float count : lines) {
        // A row with little text is still at least 34 tall, which leaves the last row space for
        // its two labels.
        heights.push_back(std::max(kShortestRow, count * lineHeight + kRowPadding));
        used += heights.back();
    }
    // Five rows of 34 use 170 of the table's 250, so each gets 80 / 5 = 16 more: the first runs
    // from 428 down to 378 and its text is centred on 403. When the rows need more than the table
    // has, the share is 0 and not negative, so no row is made shorter than its text.
    float spare = std::max(0.0f, (kTableTop - kTableBottom) - used) / kSectionCount;
    float top = kTableTop;
    for (int i = 0; i < kSectionCount; ++i) {
        float bottom = top - heights[i] - spare;
        drawSection(i, texts[i], size, (top + bottom) / 2);
        // The line goes on the border between two rows, raised by half its height of 6. The last
        // row gets none.
        if (i + 1 < kSectionCount)
            addChild(ViewHelper::createPicture("Images/saiyou/saiyou_term_line.png",
                                               {0, bottom + 3}, {320, 6}));
        top = bottom;
    }
}

float DocDetailView::textSizeFitting(const std::vector<float>& lines) {
    float total = 0;
    for (float count : lines)
        total += count;
    // The padding is set aside first: 250 - 5 * 8 leaves 210 for text. Ten lines in all are
    // written at 15 if 150 times the line spacing is at most 210; otherwise the next smaller size
    // is tried.
    float room = kTableTop - kTableBottom - kRowPadding * static_cast<float>(lines.size());
    for (float size : kTextSizes) {
        if (total * size * ViewHelper::kTextLineSpacing <= room)
            return size;
    }
    // Reached when even the smallest size is too large; the text is then written at 12 all the
    // same.
    return kTextSizes[std::size(kTextSizes) - 1];
}

void DocDetailView::drawSection(int index, const std::string& text, float size, float middle) {
    bool last = index == kSectionCount - 1;
    // The last row's name and its secret mark stand together in the middle of the row.
    float nameY = last ? middle + 8 : middle;
    addChild(minchoText(kSections[index].name, last ? engine::Color3B{80, 0, 0} : kBlack, 0.85f,
                        {0.5f, 0.5f}, {47, nameY}));
    if (last)
        addChild(minchoText("※社外秘", {180, 0, 0}, 0.7f, {0.5f, 0.5f}, {47, nameY - 18}));
    engine::Ref<engine::Label> label =
        ViewHelper::createTextLabel(VeskUtil::changeSeparatorToChLine(text, "+"), 1, kBlack, size);
    label->setAnchorPoint({0, 0.5f});
    ViewHelper::setOriginWithOutAnchor(label, 95, middle);
    addChild(label, 0, kFirstSectionTextTag + index);
}

void DocDetailView::drawRecipeNotes(const engine::Value& chara) {
    engine::Array words = VeskUtil::splitString(VeskUtil::fieldAt(chara, 8), "+");
    // A longer recipe shows its first four words, as the posting list does.
    int n = std::min(static_cast<int>(words.size()), kMaxNotes);
    for (int k = 0; k < n; ++k) {
        // Each note leans by 1 or 2 degrees, drawn at random every time the sheet opens, and
        // neighbours lean opposite ways.
        float degrees = static_cast<float>(1 + lrand48() % 2);
        drawNote(VeskUtil::parseInt(words[k].asString()), kNoteXs[n - 1][k],
                 k % 2 == 0 ? degrees : -degrees, kFirstNoteTag + k);
    }
}

void DocDetailView::drawNote(int materialId, float x, float degrees, int tag) {
    engine::Value word = VeskGlobalData::getMaterialInfo(materialId);
    engine::Ref<engine::Sprite> note =
        engine::Sprite::create("Images/words_bg/word_bg_material_paper.png");
    ViewHelper::setScale(note, kNoteSize.width, kNoteSize.height);
    ViewHelper::setCenterAsHalfAnchor(note, x, kNoteY);
    bool companySide = VeskUtil::intFieldAt(word, 6) == 1;
    note->setColor(companySide ? engine::Color3B{255, 255, 230} : engine::Color3B{230, 230, 255});

    std::string name = VeskUtil::fieldAt(word, 1);
    // The length is in bytes, not characters: in UTF-8 seven kana take 21 bytes and already get
    // the smaller size.
    float size = name.size() > 20 ? 10 : 12;
    engine::Ref<engine::Label> label = ViewHelper::createTextLabel(name, 1, kBlack, size);
    label->setAnchorPoint({0.5f, 0.5f});
    // The shift left is 3 at size 12 and 5 at size 10.
    ViewHelper::setOriginWithOutAnchor(label, x - 3 - (12 - size), kNoteY);

    engine::Ref<engine::Sprite> tape =
        engine::Sprite::create("Images/words_bg/word_bg_material_paper_tape.png");
    ViewHelper::setScale(tape, 45, 16);
    ViewHelper::setCenterAsHalfAnchor(tape, x, kNoteY + kNoteSize.height / 2 - 2);

    // Paper, text and tape are separate children of the sheet, so each has to be turned by the
    // same angle to look like one note.
    note->setRotation(degrees);
    label->setRotation(degrees);
    tape->setRotation(degrees);
    addChild(note, 0, tag);
    addChild(label);
    addChild(tape);
}

void DocDetailView::onCloseDocDetailView() {
    VeskSoundManager::playCommandButtonSound();
    // The sink is told from the callback given to closeView, not before the view is asked to
    // close.
    closeView([this] {
        if (drawType_ == 0)
            tellSink(ViewEvent::onCloseNewDocDetailView, charaId_);
        else
            tellSink(ViewEvent::onCloseDocDetailView);
    });
}

void DocDetailView::eventFromView(const std::string& name, const engine::Value& object) {
    if (name == ViewEvent::onTutorialEvent)
        tellSink(name, object);
}
