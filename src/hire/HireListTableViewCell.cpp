/*
 * Draws one row of the posting list and passes on its put button. initCell builds a fixed set of
 * child nodes under tags, and reDrawCell finds them again by tag and gives them the texts,
 * pictures and places of a new row, so a recycled cell creates nothing. drawWord does the same for
 * each word place and reports whether that word is in stock, which decides how the put button
 * looks. The character id kept by the last redraw is the one sent to the list when the button is
 * pressed.
 */
#include "src/hire/HireListTableViewCell.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/VeskGlobalData.h"
#include "src/core/VeskUtil.h"
#include "src/core/ViewEvents.h"
#include "src/hire/CharaFaceImageView.h"
#include "src/hire/HireListTableView.h"
#include "src/hire/HireMaterialImageView.h"
#include "src/ui/VeskTableViewCellButton.h"
#include "src/ui/ViewHelper.h"

namespace {

constexpr engine::Color3B kBlack{0, 0, 0};
constexpr engine::Color3B kWhite{255, 255, 255};
constexpr engine::Color3B kOutOfStock{255, 128, 128};
// The character state that HireScene saves on a first hire; a row in any other state hides the
// face and the value.
constexpr int kHired = 2;
// The put button ends inside the right edge of the screen.
constexpr float kPutButtonX = 230;

engine::Ref<engine::Sprite> sizedPicture(const std::string& path, float w, float h) {
    engine::Ref<engine::Sprite> sprite = engine::Sprite::create(path);
    ViewHelper::setScale(sprite, w, h);
    return sprite;
}

// Gives null when the tag is absent or belongs to another kind of node. The callers use the result
// unchecked, so initCell must have added a label under that tag.
engine::Label* labelAt(engine::Node* cell, int tag) {
    return dynamic_cast<engine::Label*>(cell->childByTag(tag));
}

}  // namespace

engine::Ref<HireListTableViewCell> HireListTableViewCell::create() {
    return engine::make<HireListTableViewCell>();
}

// Must run once, before the first reDrawCell, which looks up these children without checking for
// null. The list is kept as a plain pointer, so the cell does not keep it alive.
void HireListTableViewCell::initCell(engine::Size, HireListTableView* listView) {
    listView_ = listView;
    addChild(sizedPicture("Images/saiyou/saiyou_cell_doc_bg.png", 80, 80), 0, kPaperTag);
    engine::Ref<CharaFaceImageView> face = CharaFaceImageView::createCharaFaceImageFromId(0, 1);
    face->setRotation(12);
    addChild(face, 0, kFaceTag);
    addChild(ViewHelper::createTextLabel("", 1, kBlack, 14), 0, kTitleTag);
    addChild(sizedPicture("Images/words_bg/word_bg_material_cell_info_3.png", 99, 22), 0,
             kValuePlateTag);
    addChild(ViewHelper::createTextLabel("", 1, kWhite, 13), 0, kValueTag);
    // The first word's stock tag reaches over the put button's corner: the tag is drawn on top,
    // so its count stays readable.
    engine::Ref<VeskTableViewCellButton> put = VeskTableViewCellButton::create({}, this);
    put->createButton("Images/saiyou/saiyou_put_button.png", {88, 40});
    addChild(put, 0, kPutButtonTag);
    for (int i = 0; i < kWordPlaces; ++i) {
        addChild(HireMaterialImageView::createMaterialImageFromId(0, 0), 0, kFirstTileTag + i);
        engine::Ref<engine::Sprite> balloon =
            sizedPicture("Images/words_bg/word_bg_fukidashi_1.png", 30, 20);
        balloon->setColor(kBlack);
        addChild(balloon, 0, kFirstBalloonTag + i);
        addChild(ViewHelper::createTextLabel("", 1, kWhite, 11), 0, kFirstStockTag + i);
    }
    addChild(sizedPicture("Images/util/common_separete_line.png", 320, 5), 0, kSeparatorTag);
}

void HireListTableViewCell::reDrawCell(const engine::Value& row, engine::Size size, bool isFirst) {
    float h = size.height;
    charaId_ = VeskUtil::intFieldAt(row, 0);
    const engine::Array& fields = row.asArray();
    // HireListTableView::calcData appends the state as the last field, so it is read from the back
    // and not by a fixed index. An empty row counts as state 0, not hired.
    int state = fields.empty() ? 0 : VeskUtil::parseInt(fields.back().asString());
    bool hired = state == kHired;

    ViewHelper::setOrigin(childByTag(kPaperTag), 5, h);
    auto* face = dynamic_cast<CharaFaceImageView*>(childByTag(kFaceTag));
    face->reDrawCharaFaceImage(hired ? charaId_ : 0);
    ViewHelper::setOrigin(face, 24, h - 15);

    engine::Label* title = labelAt(this, kTitleTag);
    title->setString("「" + VeskUtil::fieldAt(row, 3) + "」を募集");
    ViewHelper::setOrigin(title, 90, h - 5);
    ViewHelper::setOrigin(childByTag(kValuePlateTag), 90, h - 25);
    engine::Label* value = labelAt(this, kValueTag);
    value->setString(hired ? std::to_string(VeskUtil::intFieldAt(row, 5)) : "?????");
    ViewHelper::setCenter(value, 156, h - 37);

    engine::Array words = VeskUtil::splitString(VeskUtil::fieldAt(row, 8), "+");
    bool allHeld = true;
    // drawWord stands left of the && so it runs for every place even after a missing word; it also
    // hides the places this row does not use, which may still show the previous row's words.
    for (int i = 0; i < kWordPlaces; ++i)
        allHeld = drawWord(i, words, h) && allHeld;

    engine::Node* put = childByTag(kPutButtonTag);
    put->setName("putButton" + std::to_string(charaId_));
    // A form whose words are not all in stock cannot be put now.
    ViewHelper::dimButton(put->children().front().get(), !allHeld);
    ViewHelper::setOrigin(put, kPutButtonX, h - 20);
    engine::Node* separator = childByTag(kSeparatorTag);
    ViewHelper::setOrigin(separator, 0, 10);
    // Row 0 is stretched to two and a half times its height, so a line near its lower edge would
    // lie far below its words.
    separator->setVisible(!isFirst);
}

// Word place i: the tile, a balloon with the stock, stepping down and a little right. False
// when the place's word is out of stock.
bool HireListTableViewCell::drawWord(int place, const engine::Array& words, float h) {
    auto* tile = dynamic_cast<HireMaterialImageView*>(childByTag(kFirstTileTag + place));
    engine::Node* balloon = childByTag(kFirstBalloonTag + place);
    engine::Label* stock = labelAt(this, kFirstStockTag + place);
    bool shown = place < static_cast<int>(words.size());
    // An unused place counts as held, so a recipe of two words does not dim the put button because
    // of places 2 and 3.
    bool held = true;
    if (shown) {
        int materialId = VeskUtil::parseInt(words[place].asString());
        tile->reDrawMaterialName(materialId);
        int stocked = VeskGlobalData::getMaterialStock(materialId);
        stock->setString("残" + std::to_string(stocked));
        stock->setColor(stocked > 0 ? kWhite : kOutOfStock);
        held = stocked > 0;
    }
    tile->setVisible(shown);
    balloon->setVisible(shown);
    stock->setVisible(shown);
    float step = static_cast<float>(place);
    // A row of three words is 80 + 60 = 140 high, so its third tile (place 2) lies at x 78 + 6 =
    // 84 and y 140 - 45 - 46 = 49.
    ViewHelper::setOrigin(tile, 78 + 3 * step, h - 45 - 23 * step);
    ViewHelper::setOrigin(balloon, 208 + 3 * step, h - 50 - 23 * step);
    ViewHelper::setCenter(stock, 223 + 3 * step, h - 61 - 23 * step);
    return held;
}

void HireListTableViewCell::eventFromView(const std::string& name, const engine::Value&) {
    // The button's own payload is ignored: the cell is reused for many rows, and charaId_ names
    // the one it shows now.
    if (name == ViewEvent::onCellButton && listView_)
        listView_->eventFromView(ViewEvent::onExecHire, charaId_);
}
