/*
 * Builds a modal paper sheet for one student's posting form and reports to the sink once it is
 * closed. init looks up two rows by the same id, the form row from the CSV and the student's
 * master row, then adds the pieces from the back of the sheet to the front: paper, heading, frame,
 * sections, recipe notes, close button. The form row feeds the sections, while the master row
 * feeds the heading and the notes, so a missing form leaves the rest of the sheet intact. The draw
 * type read in init matters again only at closing, where it selects the event.
 */
#include "src/hire/DocDetailView.h"

#include <algorithm>
#include <cstdlib>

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

// One line of the form. The title and its text share y as their vertical middle.
struct Section {
    const char* name;
    float y;
    bool narrowWhenLong;  // drawn smaller when its text has more than one line
};
// The order follows the form row: entry i shows field i + 2, so 勤務地 at index 1 reads field 3.
// Moving an entry here without moving the column would put a text under the wrong title.
constexpr Section kSections[] = {
    {"業務内容", 402, false}, {"勤務地", 349, true}, {"給与", 312, true},
    {"応募条件", 258, false}, {"備考", 188, false},
};
// One rule below each section except the last, indexed like kSections: the rule at 370 lies
// between 業務内容 at 402 and 勤務地 at 349. A new section needs a new rule as well.
constexpr float kRuleTops[] = {370, 333, 296, 225};

// Where the notes of a recipe of one to four words lie across the sheet.
constexpr float kNoteXs[4][4] = {{160}, {100, 220}, {60, 160, 260}, {45, 120, 200, 280}};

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
    // The result is an array only when the id has a form row, which the isArray test below relies
    // on.
    engine::Value form = VeskUtil::getArrayFromMasteArrayById(
        charaId_, VeskUtil::loadSomeCSV("csv/form_master.csv"));
    engine::Value chara = VeskGlobalData::getCharaInfo(charaId_);

    addChild(ViewHelper::createPicture(kPaperPicture, {0, 568}, {320, 568}));
    ViewHelper::addBackgroundTopBand(this, kPaperPicture);
    drawHeading(chara);
    addChild(
        ViewHelper::createPicture("Images/saiyou/saiyou_term_frame.png", {0, 568}, {320, 568}));
    // Without a form row the sheet still opens and can be closed; it just has no sections, and the
    // log names the student.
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
    ViewHelper::setCenter(close, 210, 100);
    addChild(close);
    return true;
}

void DocDetailView::drawHeading(const engine::Value& chara) {
    addChild(minchoText("募集要項", kBlack, 1.2f, {0, 1}, {10, 472}));
    addChild(minchoText("(" + VeskUtil::fieldAt(chara, 3) + ")", kBlack, 0.9f, {0, 1}, {110, 467}));
}

void DocDetailView::drawSections(const engine::Value& form) {
    int count = static_cast<int>(sizeof(kSections) / sizeof(kSections[0]));
    for (int i = 0; i < count; ++i) {
        const Section& section = kSections[i];
        // The last section, 備考, is set apart: a dark red title, a 社外秘 mark 20 below it (at 168)
        // and no rule underneath.
        bool last = i == count - 1;
        addChild(minchoText(section.name, last ? engine::Color3B{80, 0, 0} : kBlack, 0.85f,
                            {0.5f, 0.5f}, {47, section.y}));
        if (last)
            addChild(minchoText("※社外秘", {180, 0, 0}, 0.7f, {0.5f, 0.5f}, {47, section.y - 20}));

        std::string text = VeskUtil::fieldAt(form, i + 2);
        // A "+" in the master text stands for a line break, so its presence means at least two
        // lines. 勤務地 and 給与 sit in narrow bands and then drop from size 15 to 12; the other
        // sections have room and keep 15.
        bool long_ = text.find('+') != std::string::npos;
        float size = section.narrowWhenLong && long_ ? 12 : 15;
        engine::Ref<engine::Label> label = ViewHelper::createTextLabel(
            VeskUtil::changeSeparatorToChLine(text, "+"), 1, kBlack, size);
        // Anchored at the left middle, so a text of several lines spreads up and down from
        // section.y and stays level with its title.
        label->setAnchorPoint({0, 0.5f});
        ViewHelper::setOriginWithOutAnchor(label, 95, section.y);
        // The tags run from 10030 to 10034, below the first note tag 10040.
        addChild(label, 0, kFirstSectionTextTag + i);

        // The guard also keeps the index inside kRuleTops, which has no entry for the last
        // section.
        if (!last)
            addChild(ViewHelper::createPicture("Images/saiyou/saiyou_term_line.png",
                                               {0, kRuleTops[i]}, {320, 6}));
    }
}

void DocDetailView::drawRecipeNotes(const engine::Value& chara) {
    engine::Array words = VeskUtil::splitString(VeskUtil::fieldAt(chara, 8), "+");
    // A longer recipe shows its first four words, as the posting list does.
    int n = std::min(static_cast<int>(words.size()), kMaxNotes);
    // The row of kNoteXs is chosen by the number of notes, so three words lie at 60, 160 and 260.
    // With no words the loop body is not entered, and the index n - 1 is never used as -1.
    for (int k = 0; k < n; ++k) {
        // Each note leans 1 or 2 degrees at random. The sign alternates with k, so neighbours lean
        // opposite ways.
        float degrees = static_cast<float>(1 + lrand48() % 2);
        drawNote(VeskUtil::parseInt(words[k].asString()), kNoteXs[n - 1][k],
                 k % 2 == 0 ? degrees : -degrees, kFirstNoteTag + k);
    }
}

// Lays the paper, the word and the strip of tape as three separate children of the sheet. They
// must share x and the angle to look like one note; only the paper carries the tag.
void DocDetailView::drawNote(int materialId, float x, float degrees, int tag) {
    engine::Value word = VeskGlobalData::getMaterialInfo(materialId);
    engine::Ref<engine::Sprite> note =
        engine::Sprite::create("Images/words_bg/word_bg_material_paper.png");
    ViewHelper::setScale(note, 90, 67);
    ViewHelper::setCenterAsHalfAnchor(note, x, 120);
    // Field 6 of the word picks the paper: 1 gives a yellowish tint, anything else a bluish one.
    bool companySide = VeskUtil::intFieldAt(word, 6) == 1;
    note->setColor(companySide ? engine::Color3B{255, 255, 230} : engine::Color3B{230, 230, 255});

    std::string name = VeskUtil::fieldAt(word, 1);
    // size() counts bytes, not characters. A kana takes three bytes in UTF-8, so six kana (18)
    // keep size 13 and seven (21) drop to 11.
    float size = name.size() > 20 ? 11 : 13;
    engine::Ref<engine::Label> label = ViewHelper::createTextLabel(name, 1, kBlack, size);
    label->setAnchorPoint({0.5f, 0.5f});
    // The word is shifted left of the note's centre, by 3 at size 13 and by 5 at size 11.
    ViewHelper::setOriginWithOutAnchor(label, x - 3 - (13 - size), 120);

    engine::Ref<engine::Sprite> tape =
        engine::Sprite::create("Images/words_bg/word_bg_material_paper_tape.png");
    ViewHelper::setScale(tape, 45, 18);
    ViewHelper::setCenterAsHalfAnchor(tape, x, 147);

    note->setRotation(degrees);
    label->setRotation(degrees);
    tape->setRotation(degrees);
    addChild(note, 0, tag);
    addChild(label);
    addChild(tape);
}

void DocDetailView::onCloseDocDetailView() {
    VeskSoundManager::playCommandButtonSound();
    // The event goes into the callback handed to closeView instead of being sent here, so
    // closeView decides when the sink hears of it.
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
