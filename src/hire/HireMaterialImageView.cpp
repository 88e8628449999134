/*
 * Draws a word as a bitmap-font name centred on an optional plate. Both factory methods lead to
 * init, which fixes the plate size from the draw type, builds the children and then calls
 * reDrawMaterialName, the same method a reused tile is refilled with. Names pass through
 * setFreeString, which shrinks them to the plate, so plateSize_ and labelScale_ must be set before
 * the first name is drawn.
 */
#include "src/hire/HireMaterialImageView.h"

#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Sprite.h"
#include "src/core/DesignSpace.h"
#include "src/core/VeskGlobalData.h"
#include "src/core/VeskUtil.h"
#include "src/ui/ViewHelper.h"

namespace {

constexpr engine::Color3B kCompanyTint{255, 255, 230};
// The word font is drawn large for the session floor; on a tile a full-width character is 14
// units, and a long name shrinks to stay inside its plate.
constexpr float kLabelFactor = 0.35f;
// The margin is for both sides together: the label is centred, so 4 units stay free at each end.
constexpr float kLabelMargin = 8;
constexpr engine::Color3B kStudentTint{230, 230, 255};

// A null path means no plate: init then adds no sprite, and tintPlate finds no child to colour.
const char* plateOfType(int drawType) {
    switch (drawType) {
        case 0:
            return "Images/words_bg/word_bg_material_1line.png";
        case 1:
            return "Images/words_bg/word_bg_rect_plain.png";
        default:
            return nullptr;
    }
}

engine::Size sizeOfType(int drawType) {
    switch (drawType) {
        case 0:
            return {150, 28};
        case 1:
            return {110, 76};
        default:
            return {100, 100};
    }
}

}  // namespace

// Id 0 leaves "materialInfo" out, which init turns into an empty tile.
engine::Ref<HireMaterialImageView> HireMaterialImageView::createMaterialImageFromId(int materialId,
                                                                                    int drawType) {
    engine::Dict params{{"drawType", drawType}};
    if (materialId != 0)
        params.set("materialInfo", VeskGlobalData::getMaterialInfo(materialId));
    return createWithParam(params);
}

engine::Ref<HireMaterialImageView> HireMaterialImageView::createWithParam(
    const engine::Dict& params) {
    engine::Ref<HireMaterialImageView> view = engine::make<HireMaterialImageView>();
    return view->init(params) ? view : nullptr;
}

bool HireMaterialImageView::init(const engine::Dict& params) {
    const engine::Value& row = params.get("materialInfo");
    drawType_ = params.get("drawType").asInt();
    materialId_ = 0;
    labelScale_ = kLabelFactor;
    plateSize_ = sizeOfType(drawType_);
    ViewHelper::setContentSize(this, plateSize_.width, plateSize_.height);
    if (const char* plate = plateOfType(drawType_)) {
        engine::Ref<engine::Sprite> sprite = engine::Sprite::create(plate);
        ViewHelper::setScale(sprite, plateSize_.width, plateSize_.height);
        ViewHelper::setOrigin(sprite, 0, plateSize_.height);
        addChild(sprite, 0, kPlateTag);
    }
    engine::Ref<engine::LabelBMFont> label =
        ViewHelper::createBMLabel(" ", "app_fonts/material_font.fnt", {0, 0, 0}, labelScale_);
    label->setAnchorPoint({0.5f, 0.5f});
    ViewHelper::setOriginWithOutAnchor(label, plateSize_.width / 2, plateSize_.height / 2);
    addChild(label, 0, kLabelTag);
    // Only the id is taken from the row passed in; the name and side are looked up again in the
    // master. The label and plate must already be children here, or they would stay blank and
    // untinted.
    reDrawMaterialName(row.isArray() ? VeskUtil::intFieldAt(row, 0) : 0);
    return true;
}

void HireMaterialImageView::reDrawMaterialName(int materialId) {
    engine::Value row =
        materialId != 0 ? VeskGlobalData::getMaterialInfo(materialId) : engine::Value();
    // A word the master does not know leaves the tile empty rather than naming nothing.
    if (!row.isArray()) {
        clearMaterialName();
        return;
    }
    materialId_ = materialId;
    setFreeString(VeskUtil::fieldAt(row, 1));
    tintPlate(VeskUtil::intFieldAt(row, 6) == 1 ? kCompanyTint : kStudentTint);
}

void HireMaterialImageView::clearMaterialName() {
    materialId_ = 0;
    setFreeString("");
    tintPlate({255, 255, 255});
}

void HireMaterialImageView::setFreeString(const std::string& text) {
    auto* label = dynamic_cast<engine::LabelBMFont*>(childByTag(kLabelTag));
    if (!label)
        return;
    label->setString(text);
    float scale = DesignSpace::scale();
    // The plate is in design units, so its room is scaled before the comparison. At scale 1 a type
    // 0 plate has 142 units of room: a label 500 wide measures 175 at 0.35 and is drawn at 0.35 *
    // 142 / 175 = 0.284. An empty text has no width, takes the normal factor and never reaches the
    // division.
    float room = (plateSize_.width - kLabelMargin) * scale;
    float width = label->contentSize().width * labelScale_;
    float factor = width > room ? labelScale_ * room / width : labelScale_;
    label->setScale(factor);
}

// Colours the name only; the plate's tint shows the word's side and is changed through tintPlate.
void HireMaterialImageView::setColor(engine::Color3B color) {
    if (engine::Node* label = childByTag(kLabelTag))
        label->setColor(color);
}

void HireMaterialImageView::tintPlate(engine::Color3B color) {
    if (engine::Node* plate = childByTag(kPlateTag))
        plate->setColor(color);
}
