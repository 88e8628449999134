/*
 * Shows one slot of a recipe as a tappable paper with a caption and remembers the id of the word
 * in it. init builds the button and the caption, reDraw changes the word, and a tap sends the
 * slot's number to the sink. The slot does not choose or check words itself: whoever owns it calls
 * reDraw with the result.
 */
#include "src/recipe/RecipeMaterialImageView.h"

#include <string>

#include "src/core/VeskGlobalData.h"
#include "src/core/VeskUtil.h"
#include "src/core/ViewEvents.h"
#include "src/ui/AutoFadeSpriteView.h"
#include "src/ui/ViewHelper.h"

namespace {

constexpr float kWidth = 100;
constexpr float kHeight = 40;
constexpr float kLabelY = 18;
constexpr const char* kPaper = "Images/recipe/recipe_material_paper.png";
constexpr const char* kFlash = "Images/util/command_button_flash_effect_white.png";
// Stands in the slot from init until the first reDraw; after that an empty slot shows kEmptyText.
constexpr const char* kUnknownText = "↑？？？";
constexpr const char* kEmptyText = "↑検討する";
constexpr engine::Color3B kBlack{0, 0, 0};
constexpr engine::Color3B kFlashTint{255, 255, 128};

}  // namespace

engine::Ref<RecipeMaterialImageView> RecipeMaterialImageView::create(const engine::Dict& params,
                                                                     VeskCallBack* sink) {
    engine::Ref<RecipeMaterialImageView> view = engine::make<RecipeMaterialImageView>();
    return view->init(params, sink) ? view : nullptr;
}

bool RecipeMaterialImageView::init(const engine::Dict& params, VeskCallBack* sink) {
    sink_ = sink;
    indexNumber_ = params.get("indexNumber").asInt();
    materialId_ = 0;
    setAnchorPoint({0.5f, 0.5f});
    ViewHelper::setContentSize(this, kWidth, kHeight);
    setName("recipeSlot" + std::to_string(indexNumber_));

    engine::Ref<engine::Menu> paper =
        ViewHelper::createImageButtonAsSingle(kPaper, [this](engine::MenuItem*) { onButton(); });
    ViewHelper::setOrigin(paper, kWidth / 2, kHeight + 20);
    paper->setName("recipeSlotButton" + std::to_string(indexNumber_));
    addChild(paper, 0, kButtonTag);

    engine::Ref<engine::Label> text = ViewHelper::createTextLabel(kUnknownText, 1, kBlack, 13);
    ViewHelper::setCenter(text, kWidth / 2, kLabelY);
    addChild(text, 0, kLabelTag);
    return true;
}

// Null if no child has the tag or the child is of another type, so callers test the result.
engine::Menu* RecipeMaterialImageView::button() const {
    return dynamic_cast<engine::Menu*>(childByTag(kButtonTag));
}

engine::Label* RecipeMaterialImageView::label() const {
    return dynamic_cast<engine::Label*>(childByTag(kLabelTag));
}

// The id is stored even when the label cannot be found. Id 0 means no word and skips the lookup in
// the material table; otherwise column 1 of the material's row is shown.
void RecipeMaterialImageView::reDraw(int materialId, bool flash) {
    materialId_ = materialId;
    if (engine::Label* text = label()) {
        text->setString(materialId != 0
                            ? VeskUtil::fieldAt(VeskGlobalData::getMaterialInfo(materialId), 1)
                            : kEmptyText);
        // Placed again because the new text may have another width.
        ViewHelper::setCenter(text, kWidth / 2, kLabelY);
    }
    // Depends on the flag alone, so a caller that empties a slot without a flash has to pass
    // false.
    if (flash)
        addFlash();
}

void RecipeMaterialImageView::addFlash() {
    engine::Ref<AutoFadeSpriteView> shine = AutoFadeSpriteView::createWithFilePath(kFlash);
    shine->setColor(kFlashTint);
    // The shine is 150 x 60 over a slot of 100 x 40. Starting it at x = -25 leaves 25 units over
    // on both the left and the right.
    ViewHelper::setScale(shine, kWidth * 1.5f, kHeight * 1.5f);
    ViewHelper::setOrigin(shine, -25, kHeight * 1.3f);
    addChild(shine);
    shine->initForDraw(nullptr, 0, 0.2f, 0.1f, 0.2f);
}

void RecipeMaterialImageView::enableButtons(bool enabled) {
    if (engine::Menu* paper = button())
        paper->setEnabled(enabled);
}

// Sends the bare slot number. RecipeScene::openMaterialList takes an array of number and phrase
// under the same event name, so the sink has to be one that accepts a single number.
void RecipeMaterialImageView::onButton() {
    if (sink_)
        sink_->eventFromView(ViewEvent::onRecipeMaterialButton, indexNumber_);
}
