/*
 * Builds a modal résumé sheet for one student and reports to a sink when it is closed. Two rows
 * feed it: the résumé table fills in the form, and the student's own row gives the hire value and
 * the figure in the enlarged photo. init adds the pieces from the paper upwards, so the order of
 * its calls is part of the layout. The enlarged photo is built hidden, and its pieces are found
 * again by tag when showPhoto switches them. The draw type decides whether a sound is scheduled
 * and which closing event the sink receives.
 */
#include "src/hire/CharaDetailView.h"

#include <ctime>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "src/core/DesignSpace.h"
#include "src/core/VeskGlobalData.h"
#include "src/core/VeskSoundManager.h"
#include "src/core/VeskUtil.h"
#include "src/core/ViewEvents.h"
#include "src/hire/CharaFaceImageView.h"
#include "src/hire/SNSShareButtonView.h"
#include "src/ui/ViewHelper.h"

namespace {

constexpr const char* kPaperPicture = "Images/common/paper_detail.png";
constexpr engine::Color3B kBlack{0, 0, 0};
constexpr float kHistoryStep = 24;
// The name on its tape: the size it is written at and the widest it may be.
constexpr float kNameSize = 16;
constexpr float kNameWidth = 106;
constexpr float kDateY = 469;
// The photo button ends inside the right edge of the screen.
constexpr float kPhotoButtonX = 288;
constexpr float kShareTop = 122;

// The table is a temporary that lives until the loop ends, so the row is handed back by value. No
// match gives a null value, which drawResumeInfo detects with isArray.
engine::Value resumeRow(int charaId) {
    for (const engine::Value& row : VeskUtil::loadSomeCSV("csv/resume_master.csv")) {
        if (VeskUtil::intFieldAt(row, 0) == charaId)
            return row;
    }
    return {};
}

// "a+b+c" counts 3, a "+" at the end adds no line, and an empty text counts 0, in step with the
// line breaks changeSeparatorToChLine makes.
int lineCount(const std::string& text) {
    return static_cast<int>(VeskUtil::splitString(text, "+").size());
}

// The closing remark sits 5 lines lower when the last lines run long.
float remarkY(int lines) {
    // y grows upwards: up to three lines sit at 140, four at 135 and more at 130.
    if (lines == 4)
        return 135;
    return lines > 4 ? 130 : 140;
}

}  // namespace

engine::Ref<CharaDetailView> CharaDetailView::create(const engine::Dict& params,
                                                     VeskCallBack* sink) {
    engine::Ref<CharaDetailView> view = engine::make<CharaDetailView>();
    // The view is handed out after init has added its children; a false from init would give null
    // instead.
    return view->init(params, sink) ? view : nullptr;
}

CharaDetailView::CharaDetailView() : ModalView(kTouchPriority) {}

bool CharaDetailView::init(const engine::Dict& params, VeskCallBack* sink) {
    charaId_ = params.get("objId").asInt();
    drawType_ = params.get("drawType").asInt();
    sink_ = sink;
    engine::Value row = resumeRow(charaId_);
    engine::Value chara = VeskGlobalData::getCharaInfo(charaId_);

    addChild(ViewHelper::createPicture(kPaperPicture, {0, 568}, {320, 568}));
    ViewHelper::addBackgroundTopBand(this, kPaperPicture);
    // The form's text goes in between the paper and the frame picture, which cover the same 320 by
    // 568 area, so these calls must keep their order.
    drawResumeInfo(row);
    addChild(ViewHelper::createPicture("Images/common/resume_frame.png", {0, 568}, {320, 568}));
    drawNameTag(row);
    drawHireValue(chara);
    engine::Node* photo = addButton("Images/common/resume_photo_button.png", "photoButton",
                                    kPhotoButtonTag, &CharaDetailView::onPhoto);
    ViewHelper::setScale(photo, 60, 30);
    ViewHelper::setOrigin(photo, kPhotoButtonX, 380);
    // Added before the close and share buttons and left hidden until the photo button is tapped.
    addPhotoOverlay(chara);
    // The close button is not looked up again here, so it gets -1 rather than a tag of its own.
    engine::Node* close = addButton("Images/util/button_tape/tape_button_close.png", "closeButton",
                                    -1, &CharaDetailView::onCloseCharaDetailView);
    ViewHelper::setCenter(close, 210, 100);

    // Passing this view as the second argument brings the button's events to eventFromView, and
    // its tag lets onFinishShareTutorial find it.
    engine::Ref<SNSShareButtonView> share = SNSShareButtonView::create(charaId_, this);
    // Above the banner area, beside the close button.
    ViewHelper::setOrigin(share, 220, kShareTop);
    addChild(share, 0, kShareButtonTag);

    // Draw type 0 also makes closing send onCloseNewCharaDetailView with the student's id.
    if (drawType_ == 0) {
        scheduleOnce(
            "onPlaySound1", [this] { onPlaySound1(); }, 0.5f);
        scheduleOnce(
            "onPlaySound2", [this] { onPlaySound2(); }, 1.0f);
    }
    return true;
}

// The date and the face are drawn even without a résumé row; the fields between them then stay
// blank and the gap is logged.
void CharaDetailView::drawResumeInfo(const engine::Value& row) {
    drawDate();
    if (row.isArray()) {
        drawResumeContent(VeskUtil::fieldAt(row, 3), {52, 398}, false, 12);
        // A 1 in column 4 puts the circle at x = 168. Other values, including an empty field that
        // reads as 0, put it at 191.
        bool firstMark = VeskUtil::intFieldAt(row, 4) == 1;
        addChild(ViewHelper::createPicture("Images/common/resume_danjo_maru.png",
                                           {firstMark ? 168.0f : 191.0f, 410}, {25, 25}));
        drawResumeContent(VeskUtil::fieldAt(row, 5), {35, 370}, false, 12);
        drawHistory(VeskUtil::fieldAt(row, 6), 325);
        drawHistory(VeskUtil::fieldAt(row, 7), 240);
        // The self-introduction keeps clear of its box's left rule, which runs at x = 10.
        std::string remark = VeskUtil::fieldAt(row, 8);
        // The label is anchored at mid-height, so a longer remark grows both up and down from its
        // y; remarkY lowers it to make up for that.
        drawResumeContent(VeskUtil::changeSeparatorToChLine(remark, "+"),
                          {14, remarkY(lineCount(remark))}, false, 12);
        engine::Label* wish =
            drawResumeContent(VeskUtil::changeSeparatorToChLine(VeskUtil::fieldAt(row, 9), "+"),
                              {198, 165}, false, 12);
        wish->setColor({100, 0, 0});
        // drawResumeContent anchored the label at mid-height. Moving the anchor to the top left
        // makes 165 the top of the wish, so extra lines run downwards.
        wish->setAnchorPoint({0, 1});
    } else {
        engine::Log::write("CharaDetailView: no résumé for student " + std::to_string(charaId_));
    }
    engine::Ref<CharaFaceImageView> face =
        CharaFaceImageView::createCharaFaceImageFromId(charaId_, 0);
    ViewHelper::setOrigin(face, 210, 459);
    addChild(face);
}

void CharaDetailView::drawDate() {
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 are written as 2024 and 1.
    std::tm today = engine::Clock::localDate();
    // Written on the line above the photo, clear of its frame.
    drawResumeContent(std::to_string(today.tm_year + 1900), {228, kDateY}, true, 12);
    drawResumeContent(std::to_string(today.tm_mon + 1), {267, kDateY}, true, 12);
    drawResumeContent(std::to_string(today.tm_mday), {294, kDateY}, true, 12);
}

// Entries "year+month+what" joined by "-", one a line; a short block is closed with "以上".
void CharaDetailView::drawHistory(const std::string& block, float top) {
    // With top 325, two entries go to 325 and 301 and the closing word to 277, the place a third
    // entry would take. An empty block gets the closing word at top.
    engine::Array entries = VeskUtil::splitString(block, "-");
    float y = top;
    for (const engine::Value& entry : entries) {
        engine::Array texts = VeskUtil::splitString(entry.asString(), "+");
        // An entry may have fewer than three parts; a missing one is drawn as an empty text
        // instead of being read past the end of the array.
        auto text = [&texts](std::size_t i) {
            return i < texts.size() ? texts[i].asString() : std::string();
        };
        drawResumeContent(text(0), {28, y}, true, 12);
        drawResumeContent(text(1), {60, y}, true, 12);
        drawResumeContent(text(2), {80, y}, false, 12);
        y -= kHistoryStep;
    }
    // y has already moved below the last entry here, so the closing word gets a line of its own.
    if (entries.size() <= 2)
        drawResumeContent("以上", {160, y}, false, 12);
}

// point.x is the middle of the text when centred and its left edge otherwise; point.y is the
// middle of its height in both cases. The returned pointer is not owned by the caller: it stays
// good while the label is a child of this view.
engine::Label* CharaDetailView::drawResumeContent(const std::string& text, engine::Vec2 point,
                                                  bool centred, float size) {
    engine::Ref<engine::Label> label = ViewHelper::createTextLabel(text, 1, kBlack, size);
    label->setAnchorPoint(centred ? engine::Vec2{0.5f, 0.5f} : engine::Vec2{0, 0.5f});
    ViewHelper::setOriginWithOutAnchor(label, point.x, point.y);
    addChild(label);
    return label.get();
}

// The name is written on a paper tape stuck on the form's name field, the hire value on a badge
// beside it: neither covers another field of the form, and the name is written once.
void CharaDetailView::drawNameTag(const engine::Value& row) {
    engine::Ref<engine::Sprite> paper = ViewHelper::createPicture(
        "Images/words_bg/word_bg_rect_paper_blue.png", {24, 449}, {118, 36});
    engine::Ref<engine::Label> label =
        ViewHelper::createTextLabel(VeskUtil::fieldAt(row, 2), 1, kBlack, kNameSize);
    label->setAnchorPoint({0.5f, 0.5f});
    // This is the middle of the paper: 24 + 118 / 2 = 83 across and 449 - 36 / 2 = 431 up. Moving
    // or resizing the paper means changing these too.
    ViewHelper::setOriginWithOutAnchor(label, 83, 431);
    // A long name is written narrower to stay on its tape.
    float width = DesignSpace::toDesign(label->boundingBox()).size.width;
    // The width has to be measured before the rotation below, since the box around a turned label
    // is wider. A name 132 wide is scaled by 106 / 132, about 0.8, across and keeps its height;
    // the limit leaves 6 units of paper on either side.
    if (width > kNameWidth)
        label->setScaleX(kNameWidth / width);
    engine::Ref<engine::Sprite> tape = ViewHelper::createPicture(
        "Images/words_bg/word_bg_material_paper_tape.png", {61, 455}, {45, 15});
    for (engine::Node* piece :
         {static_cast<engine::Node*>(paper.get()), static_cast<engine::Node*>(label.get()),
          static_cast<engine::Node*>(tape.get())}) {
        // Paper, name and tape share one angle so that they look like a single tag.
        piece->setRotation(2);
    }
    // Added from the bottom up: the paper, the name on it, then the tape.
    addChild(paper);
    addChild(label);
    addChild(tape);
}

// The number comes from column 5 of the student's row, not from the résumé row, and is turned by
// the same 3 degrees as its badge.
void CharaDetailView::drawHireValue(const engine::Value& chara) {
    engine::Ref<engine::Sprite> window =
        ViewHelper::createPicture("Images/common/resume_money_window.png", {142, 448}, {66, 26});
    window->setRotation(3);
    addChild(window);
    engine::Ref<engine::Label> value = ViewHelper::createTextLabel(
        std::to_string(VeskUtil::intFieldAt(chara, 5)), 1, {30, 30, 30}, 11);
    value->setAnchorPoint({0.5f, 0.5f});
    ViewHelper::setOriginWithOutAnchor(value, 185, 434);
    value->setRotation(3);
    addChild(value);
}

// The frame is added first and the smaller figure over it, both centred at x = 160. Column 4 names
// the picture, so "12" loads "Images/charas/c_12.png". The pieces start hidden and are shown
// together by showPhoto through their tags.
void CharaDetailView::addPhotoOverlay(const engine::Value& chara) {
    engine::Ref<engine::Sprite> frame =
        engine::Sprite::create("Images/common/resume_photo_frame.png");
    ViewHelper::setScale(frame, 300, 300);
    ViewHelper::setCenterAsHalfAnchor(frame, 160, 310);
    frame->setVisible(false);
    addChild(frame, 0, kPhotoFrameTag);

    engine::Ref<engine::Sprite> figure =
        engine::Sprite::create("Images/charas/c_" + VeskUtil::fieldAt(chara, 4) + ".png");
    ViewHelper::setScale(figure, 224, 224);
    ViewHelper::setCenterAsHalfAnchor(figure, 160, 312);
    figure->setVisible(false);
    addChild(figure, 0, kFigureTag);

    engine::Node* ok = addButton("Images/util/button_tape/tape_button_ok.png", "photoOkButton",
                                 kPhotoOkButtonTag, &CharaDetailView::onCloseCharaPhoto);
    ViewHelper::setCenter(ok, 210, 200);
    ok->setVisible(false);
}

// Wraps a member function in the menu's callback and drops the menu item argument. The callback
// holds a plain pointer to this view, which fits because the button is the view's own child. The
// result is returned for placing, not for keeping.
engine::Node* CharaDetailView::addButton(const std::string& path, const char* name, int tag,
                                         void (CharaDetailView::*handler)()) {
    engine::Ref<engine::Menu> button = ViewHelper::createImageButtonAsSingle(
        path, [this, handler](engine::MenuItem*) { (this->*handler)(); });
    button->setName(name);
    addChild(button, 0, tag);
    return button.get();
}

void CharaDetailView::showPhoto(bool shown) {
    // The photo button is switched off while the enlarged photo is up and on again afterwards. The
    // cast is needed because childByTag gives a plain node, and a missing child is passed over.
    if (auto* photo = dynamic_cast<engine::Menu*>(childByTag(kPhotoButtonTag)))
        photo->setEnabled(!shown);
    for (int tag : {kPhotoOkButtonTag, kFigureTag, kPhotoFrameTag}) {
        if (engine::Node* piece = childByTag(tag))
            piece->setVisible(shown);
    }
}

void CharaDetailView::onPhoto() {
    showPhoto(true);
    VeskSoundManager::playCommandButtonSound();
}

void CharaDetailView::onCloseCharaPhoto() {
    VeskSoundManager::playCommonCategoryChangeSound();
    showPhoto(false);
}

void CharaDetailView::onCloseCharaDetailView() {
    VeskSoundManager::playCommandButtonSound();
    // The sink is told from the callback given to closeView, not directly at the tap. The plain
    // closing event carries no id, so a sink that needs the student must listen for the other one.
    closeView([this] {
        if (drawType_ == 0)
            tellSink(ViewEvent::onCloseNewCharaDetailView, charaId_);
        else
            tellSink(ViewEvent::onCloseCharaDetailView);
    });
}

// Tutorial events from the share button are passed up unchanged; events with other names stop
// here.
void CharaDetailView::eventFromView(const std::string& name, const engine::Value& object) {
    if (name == ViewEvent::onTutorialEvent)
        tellSink(name, object);
}

void CharaDetailView::onPlaySound1() {
    VeskSoundManager::playGlobalSoundDirectly("Sounds/se_pick_student2.mp3");
}

void CharaDetailView::onPlaySound2() {}

// Runs the share button's own handler from code, as if it had been tapped, and does nothing when
// the button is not there.
void CharaDetailView::onFinishShareTutorial() {
    if (auto* share = dynamic_cast<SNSShareButtonView*>(childByTag(kShareButtonTag)))
        share->onButton();
}
