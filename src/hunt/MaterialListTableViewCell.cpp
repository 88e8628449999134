/*
 * Builds and refreshes one row of the word list out of child nodes that are found again by tag.
 * initCell has to run once before the first reDrawCell, because the redraw adds nothing: it looks
 * each part up, fills it from the given row, places it, and passes over a part that isn't there. A
 * press on the row's button comes back through eventFromView, which sends the list the id stored
 * by the latest reDrawCell, so a cell redrawn for another row reports the new word.
 */
#include "src/hunt/MaterialListTableViewCell.h"

#include <string>

#include "engine/scene/Label.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Sprite.h"
#include "src/core/VeskGlobalData.h"
#include "src/core/VeskUtil.h"
#include "src/core/ViewEvents.h"
#include "src/ui/VeskTableViewCellButton.h"
#include "src/ui/ViewHelper.h"

namespace {

constexpr engine::Color3B kBlack{0, 0, 0};
constexpr engine::Color3B kCompanyTint{255, 255, 230};
constexpr engine::Color3B kStudentTint{230, 230, 255};
constexpr engine::Color3B kEmptyStock{255, 128, 128};

constexpr int kPickMode = 1;

}  // namespace

engine::Ref<MaterialListTableViewCell> MaterialListTableViewCell::create() {
    return engine::make<MaterialListTableViewCell>();
}

// The size goes unused here, since the positions depend on the cell's height and are set in
// reDrawCell. drawType is kept because the button's position depends on it there.
void MaterialListTableViewCell::initCell(engine::Size, VeskCallBack* table, int drawType) {
    table_ = table;
    drawType_ = drawType;

    engine::Ref<engine::Sprite> tint = engine::Sprite::create("Images/util/simple_white_poly.png");
    ViewHelper::setScale(tint, 230, 45);
    addChild(tint, 0, kTintTag);

    engine::Ref<engine::Sprite> frame = engine::Sprite::create(
        drawType == kPickMode ? "Images/words_bg/word_bg_material_cell_info_4.png"
                              : "Images/words_bg/word_bg_material_cell_info_5.png");
    ViewHelper::setScale(frame, 320, 90);
    addChild(frame, 0, kFrameTag);

    addChild(ViewHelper::createBMLabel("", "app_fonts/mincho_font.fnt", kBlack, 1), 0, kNameTag);
    addChild(ViewHelper::createTextLabel("0", 1, kBlack, 16), 0, kStockTag);
    // Only the purchase layout owns a price label. In pick mode reDrawCell finds no child under
    // kValueTag and skips the price.
    if (drawType != kPickMode)
        addChild(ViewHelper::createTextLabel("0", 1, kBlack, 16), 0, kValueTag);
    addChild(ViewHelper::createTextLabel("", 1, kBlack, 12.5f), 0, kDescriptionTag);

    // The button reports to the cell, not to the list, so that the cell can add the word's id to
    // the event.
    engine::Ref<VeskTableViewCellButton> button = VeskTableViewCellButton::create({}, this);
    button->createButton(drawType == kPickMode ? "Images/saiyou/plus_button.png"
                                               : "Images/util/button_tape/tape_button_purchase.png",
                         {55, 55});
    addChild(button, 0, kButtonTag);
}

void MaterialListTableViewCell::reDrawCell(const engine::Value& row, engine::Size size, bool) {
    float h = size.height;
    materialId_ = VeskUtil::intFieldAt(row, 0);
    // Field 6 gives the side: 1 is a company word, and any other value gets the student tint.
    bool company = VeskUtil::intFieldAt(row, 6) == 1;

    if (engine::Node* tint = childByTag(kTintTag)) {
        tint->setColor(company ? kCompanyTint : kStudentTint);
        ViewHelper::setOrigin(tint, 0, h - 2);
    }
    if (engine::Node* frame = childByTag(kFrameTag))
        ViewHelper::setOrigin(frame, 0, h);
    if (auto* name = dynamic_cast<engine::LabelBMFont*>(childByTag(kNameTag))) {
        name->setString(VeskUtil::fieldAt(row, 1));
        ViewHelper::setCenter(name, 120, h - 25);
    }
    if (auto* stock = dynamic_cast<engine::Label*>(childByTag(kStockTag))) {
        int count = VeskGlobalData::getMaterialStock(materialId_);
        stock->setString(std::to_string(count));
        // The colour is set in both cases; otherwise a cell redrawn from an empty word to a
        // stocked one would stay red.
        stock->setColor(count == 0 ? kEmptyStock : kBlack);
        ViewHelper::setCenter(stock, 280, h - 14);
    }
    if (auto* value = dynamic_cast<engine::Label*>(childByTag(kValueTag))) {
        value->setString(std::to_string(VeskUtil::intFieldAt(row, 5)));
        ViewHelper::setCenter(value, 280, h - 34);
    }
    if (auto* description = dynamic_cast<engine::Label*>(childByTag(kDescriptionTag))) {
        // A "+" in field 8 marks a line break in the description.
        description->setString(VeskUtil::changeSeparatorToChLine(VeskUtil::fieldAt(row, 8), "+"));
        ViewHelper::setOrigin(description, 10, h - 50);
    }
    if (engine::Node* button = childByTag(kButtonTag)) {
        // The purchase button sits lower than the pick button, clear of the price.
        ViewHelper::setOrigin(button, 265, drawType_ == kPickMode ? h + 5 : h - 12);
        button->setName("materialButton" + std::to_string(materialId_));
    }
}

void MaterialListTableViewCell::eventFromView(const std::string& name, const engine::Value&) {
    if (name == ViewEvent::onCellButton && table_)
        table_->eventFromView(ViewEvent::onMaterialSelected, materialId_);
}
