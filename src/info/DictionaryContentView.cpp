/*
 * Draws one dictionary entry, a student's or a word's, and turns a press on it into an event
 * carrying the entry's id. init picks the master table by draw type and fails on a missing row
 * before drawing anything. What the player has found is read while drawing and decides which
 * buttons work and whether the name shows; the entry does not follow later changes, so a new state
 * needs a new entry.
 */
#include "src/info/DictionaryContentView.h"

#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "src/core/VeskGlobalData.h"
#include "src/core/VeskSoundManager.h"
#include "src/core/VeskUtil.h"
#include "src/core/ViewEvents.h"
#include "src/hire/CharaFaceImageView.h"
#include "src/hunt/MaterialListTableView.h"
#include "src/ui/ViewHelper.h"

namespace {

constexpr float kBubbleWidth = 100;

// The state that opens everything about a student; state 1 opens the posting form alone.
constexpr int kHired = 2;
// The dictionary's face picture, 65 x 65.
constexpr int kFaceSize = 2;
constexpr engine::Color3B kBlack{0, 0, 0};
constexpr engine::Color3B kNotFoundTint{80, 80, 80};
constexpr const char* kWordFont = "app_fonts/mincho_font.fnt";

int charaState(int id) {
    return VeskGlobalData::getCharaState(id);
}

// Only ever darkens: enabling an item again would not give it back its colour, so this is meant
// for a freshly made button.
void enableButton(engine::MenuItem* item, bool enabled) {
    item->setEnabled(enabled);
    if (!enabled)
        item->setColor(kNotFoundTint);
}

}  // namespace

engine::Ref<DictionaryContentView> DictionaryContentView::create(const engine::Dict& params,
                                                                 VeskCallBack* sink) {
    engine::Ref<DictionaryContentView> view = engine::make<DictionaryContentView>();
    return view->init(params, sink) ? view : nullptr;
}

// Every draw type other than kStudent is treated as a word.
bool DictionaryContentView::isFound(int drawType, int id) {
    if (drawType == kStudent)
        return charaState(id) == kHired;
    return MaterialListTableView::isMaterialHeld(id);
}

bool DictionaryContentView::init(const engine::Dict& params, VeskCallBack* sink) {
    sink_ = sink;
    objId_ = params.get("objId").asInt();
    drawType_ = params.get("drawType").asInt(kStudent);
    bool student = drawType_ == kStudent;
    engine::Value row =
        student ? VeskGlobalData::getCharaInfo(objId_) : VeskGlobalData::getMaterialInfo(objId_);
    if (row.isNull())
        return false;
    ViewHelper::setContentSize(this, 100, student ? 100 : 60);
    if (student) {
        setName("charaEntry" + std::to_string(objId_));
        drawContentAsChara(row);
    } else {
        setName("materialEntry" + std::to_string(objId_));
        drawContentAsMaterial(row);
    }
    return true;
}

// Returns the item, not the menu around it. Callers disable the item but place and scale its
// parent, the menu. The cast relies on the helper making the button the menu's first child.
engine::MenuItem* DictionaryContentView::addButton(const std::string& path, int tag,
                                                   const std::string& name) {
    engine::Ref<engine::Menu> menu = ViewHelper::createImageButtonAsSingleWithTag(
        path, [this](engine::MenuItem* item) { onButton(item); }, tag);
    addChild(menu);
    engine::MenuItem* item = static_cast<engine::MenuItem*>(menu->children().front().get());
    item->setName(name + std::to_string(objId_));
    return item;
}

void DictionaryContentView::drawContentAsChara(const engine::Value& row) {
    int state = charaState(objId_);
    bool hired = state == kHired;

    engine::Ref<engine::Sprite> plate =
        engine::Sprite::create("Images/words_bg/word_bg_material_2line.png");
    ViewHelper::setScale(plate, 100, 35);
    ViewHelper::setCenterAsHalfAnchor(plate, 50, 25);
    addChild(plate);

    // A student not hired yet is asked for as id 0, so the real face is not given away.
    engine::Ref<CharaFaceImageView> face =
        CharaFaceImageView::createCharaFaceImageFromId(hired ? objId_ : 0, kFaceSize);
    ViewHelper::setCenter(face, 30, 70);
    addChild(face);

    engine::MenuItem* form =
        addButton("Images/info/info_content_button_form.png", kFormButton, "formButton");
    ViewHelper::setOrigin(form->parent(), 75, 135);
    // With state 1 the form can be pressed while the résumé stays grey and the name stays hidden;
    // with state 2 all three are open.
    enableButton(form, state == 1 || hired);
    engine::MenuItem* resume =
        addButton("Images/info/info_content_button_resume.png", kResumeButton, "resumeButton");
    ViewHelper::setOrigin(resume->parent(), 75, 96);
    enableButton(resume, hired);

    std::string name = hired ? VeskUtil::createChLineString(VeskUtil::fieldAt(row, 1),
                                                            VeskUtil::intFieldAt(row, 2))
                             : "まだ採用した事ない";
    engine::Ref<engine::Label> label = ViewHelper::createTextLabel(name, 1, kBlack, 10);
    label->setAlignment(engine::TextAlign::Center);
    ViewHelper::setCenterAsHalfAnchor(label, 50, 25);
    addChild(label);
}

void DictionaryContentView::drawContentAsMaterial(const engine::Value& row) {
    bool held = isFound(kWord, objId_);
    engine::MenuItem* bubble =
        addButton("Images/words_bg/word_bg_fukidashi_1.png", 0, "wordButton");
    engine::Node* menu = bubble->parent();
    // Three balloons stand side by side 103 units apart, not touching.
    ViewHelper::setScale(menu, kBubbleWidth, 60);
    ViewHelper::setCenterAsHalfAnchor(menu, 100, 60);
    enableButton(bubble, held);

    std::string name = held ? VeskUtil::fieldAt(row, 1) : "？？？";
    // Japanese characters take three bytes each in UTF-8, so size() / 3 counts them: six
    // characters are 18 bytes and keep 0.7, seven are 21 bytes and drop to 0.6.
    float factor = name.size() / 3 > 6 ? 0.6f : 0.7f;
    engine::Ref<engine::LabelBMFont> label =
        ViewHelper::createBMLabel(name, kWordFont, kBlack, factor);
    ViewHelper::setCenterAsHalfAnchor(label, 48, 30);
    addChild(label);
}

void DictionaryContentView::onButton(engine::MenuItem* item) {
    VeskSoundManager::playCommandButtonSound();
    if (!sink_)
        return;
    std::string event;
    // The item tag matters for students only; a word has a single button, so its tag of 0 is not
    // looked at.
    if (drawType_ == kStudent)
        event = item->tag() == kFormButton ? ViewEvent::onDictionaryFormSelect
                                           : ViewEvent::onDictionaryResumeSelect;
    else
        event = ViewEvent::onDictionaryMaterialSelect;
    // Sent last, so no member is read after the sink has reacted.
    sink_->eventFromView(event, objId_);
}
