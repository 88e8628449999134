/*
 * Lets the player pick a word for one slot and sends the choice to its sink. The stock list,
 * created with this view as its callback, reports a pick to eventFromView; the cancel button takes
 * the other way out. Both end in close, which sends one event and removes the view, while tutorial
 * and dialog events from the list pass through to the sink and leave the chooser open.
 */
#include "src/recipe/RecipeMaterialListView.h"

#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Menu.h"
#include "src/core/VeskSoundManager.h"
#include "src/core/VeskUtil.h"
#include "src/core/ViewEvents.h"
#include "src/hunt/MaterialListTableView.h"
#include "src/recipe/RecipeBackdrop.h"
#include "src/ui/ViewHelper.h"

namespace {

constexpr const char* kFont = "app_fonts/mincho_font.fnt";
constexpr const char* kCancel = "Images/util/button_tape/tape_button_cancel_small.png";
constexpr const char* kPickSound = "Sounds/se_pick_material.mp3";
constexpr const char* kQuestion = "ってどの言霊だろう？";
constexpr engine::Color3B kBlack{0, 0, 0};
constexpr engine::Color3B kPhraseRed{200, 0, 0};
// The phrase and the question stand on the list's window, above its row of buttons.
constexpr float kPhraseTop = 156;
constexpr float kQuestionTop = 134;

}  // namespace

engine::Ref<RecipeMaterialListView> RecipeMaterialListView::create(const engine::Dict& params,
                                                                   VeskCallBack* sink) {
    engine::Ref<RecipeMaterialListView> view = engine::make<RecipeMaterialListView>();
    return view->init(params, sink) ? view : nullptr;
}

bool RecipeMaterialListView::init(const engine::Dict& params, VeskCallBack* sink) {
    indexNumber_ = params.get("indexNumber").asInt();
    const engine::Value& phrase = params.get("hintStr");
    sink_ = sink;

    RecipeBackdrop::addWhiteVeil(this, 0);
    addStockList();
    // A phrase that is not a string becomes empty text, so the label is still built.
    addTexts(phrase.isString() ? phrase.asString() : std::string());

    engine::Ref<engine::Menu> cancel = ViewHelper::createImageButtonAsSingle(
        kCancel, [this](engine::MenuItem*) { onCancelRecipeMaterialListView(); });
    MaterialListTableView::placeCancelButton(cancel, 0);
    cancel->setName("chooserCancelButton");
    addChild(cancel, 0, kCancelButtonTag);
    return true;
}

// If the list cannot be created the chooser opens without it, and the cancel button still closes
// it.
void RecipeMaterialListView::addStockList() {
    engine::Ref<MaterialListTableView> list =
        MaterialListTableView::create({{"drawType", MaterialListTableView::kPickMode},
                                       {"initViewType", MaterialListTableView::kFilterAll}},
                                      this);
    if (!list)
        return;
    ViewHelper::setOrigin(list, 0, VeskUtil::convert480HeightToScreenHeight(480));
    addChild(list);
}

void RecipeMaterialListView::addTexts(const std::string& phrase) {
    engine::Ref<engine::LabelBMFont> phraseLabel =
        ViewHelper::createBMLabel(phrase, kFont, kPhraseRed, 0.8f);
    phraseLabel->setAlignment(engine::TextAlign::Center);
    phraseLabel->setName("chooserPhrase");
    // Anchored at the middle of its upper edge, the label is centred on x = 160 of the 320-wide
    // design and hangs down from kPhraseTop.
    phraseLabel->setAnchorPoint({0.5f, 1});
    ViewHelper::setOriginWithOutAnchor(phraseLabel, 160, kPhraseTop);
    addChild(phraseLabel);

    engine::Ref<engine::LabelBMFont> question =
        ViewHelper::createBMLabel(kQuestion, kFont, kBlack, 0.65f);
    question->setAlignment(engine::TextAlign::Center);
    question->setAnchorPoint({0.5f, 1});
    ViewHelper::setOriginWithOutAnchor(question, 160, kQuestionTop);
    addChild(question);
}

void RecipeMaterialListView::eventFromView(const std::string& name, const engine::Value& object) {
    if (name == ViewEvent::onMaterialSelected) {
        VeskSoundManager::playGlobalSoundDirectly(kPickSound);
        // The word id comes first and the slot number second: word 12 for slot 3 goes out as {12,
        // 3}, the order in which the desk reads them.
        close(engine::Array{object.asInt(), indexNumber_});
    } else if ((name == ViewEvent::onTutorialEvent || name == ViewEvent::onDialogMsg) && sink_) {
        sink_->eventFromView(name, object);
    }
}

void RecipeMaterialListView::onCancelRecipeMaterialListView() {
    VeskSoundManager::playCommandButtonSound();
    // The empty value is not a pair, so the desk leaves the slot as it was.
    close({});
}

// The sink hears of the choice before the view leaves its parent; keep holds the view until both
// are done.
void RecipeMaterialListView::close(const engine::Value& choice) {
    engine::Ref<RecipeMaterialListView> keep(this);
    if (sink_)
        sink_->eventFromView(ViewEvent::onCloseRecipeMaterialListView, choice);
    removeFromParent();
}
