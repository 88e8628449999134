/*
 * Builds the card of one word from its master row: a veil, a tinted window with name, price and
 * description, and a speech bubble that fades in. The row is looked up before anything is added,
 * so an unknown id leaves nothing half built and create returns null, which the caller has to
 * check for. Once open, the card does little on its own: it reports its closing and passes
 * tutorial events on to the sink it was given.
 */
#include "src/hunt/MaterialDetailView.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "src/core/VeskGlobalData.h"
#include "src/core/VeskSoundManager.h"
#include "src/core/VeskUtil.h"
#include "src/core/ViewEvents.h"
#include "src/ui/RectPolygon.h"
#include "src/ui/ViewHelper.h"

namespace {

constexpr engine::Color3B kBlack{0, 0, 0};
constexpr engine::Color3B kWhite{255, 255, 255};
constexpr engine::Color3B kDarkRed{80, 0, 0};
constexpr engine::Color3B kCompanyTint{255, 255, 230};
constexpr engine::Color3B kStudentTint{230, 230, 255};
constexpr engine::Color3B kBubbleTint{240, 240, 255};
// Shared by the bubble and its phrase, so that the text keeps to the slant of the art.
constexpr float kTilt = 3;

}  // namespace

engine::Ref<MaterialDetailView> MaterialDetailView::create(const engine::Dict& params,
                                                           VeskCallBack* sink) {
    engine::Ref<MaterialDetailView> view = engine::make<MaterialDetailView>();
    return view->init(params, sink) ? view : nullptr;
}

MaterialDetailView::MaterialDetailView() : ModalView(kTouchPriority) {}

bool MaterialDetailView::init(const engine::Dict& params, VeskCallBack* sink) {
    sink_ = sink;
    materialId_ = params.get("objId").asInt();
    drawType_ = params.get("drawType").asInt();
    engine::Value row = VeskGlobalData::getMaterialInfo(materialId_);
    if (row.isNull()) {
        engine::Log::write("MaterialDetailView: no word " + std::to_string(materialId_));
        return false;
    }

    engine::Ref<RectPolygon> veil = RectPolygon::create();
    veil->drawFullRect(0.6f, kWhite);
    addChild(veil);

    engine::Ref<engine::Sprite> window = engine::Sprite::create("Images/util/common_window.png");
    ViewHelper::setScale(window, 370, 180);
    ViewHelper::setCenterAsHalfAnchor(window, 160, 270);
    // Field 6 is the word's side: 1 gives the company tint, any other value the student tint.
    window->setColor(VeskUtil::intFieldAt(row, 6) == 1 ? kCompanyTint : kStudentTint);
    addChild(window);

    engine::Ref<engine::LabelBMFont> name = ViewHelper::createBMLabel(
        VeskUtil::fieldAt(row, 1), "app_fonts/mincho_font.fnt", kBlack, 1.5f);
    ViewHelper::setCenterAsHalfAnchor(name, 160, 320);
    addChild(name);

    engine::Ref<engine::Label> value = ViewHelper::createTextLabel(
        "(この言霊の値段 人事力" + std::to_string(VeskUtil::intFieldAt(row, 5)) + ")", 1, kDarkRed,
        14);
    ViewHelper::setCenter(value, 160, 285);
    addChild(value);

    engine::Ref<engine::Label> description = ViewHelper::createTextLabel(
        VeskUtil::changeSeparatorToChLine(VeskUtil::fieldAt(row, 8), "+"), 1, kBlack, 15);
    description->setAlignment(engine::TextAlign::Center);
    ViewHelper::setCenter(description, 160, 250);
    addChild(description);

    engine::Ref<engine::Sprite> bubble =
        engine::Sprite::create("Images/words_bg/word_bg_fukidashi_2.png");
    bubble->setColor(kBubbleTint);
    ViewHelper::setScale(bubble, 124, 66);
    ViewHelper::setCenterAsHalfAnchor(bubble, 250, 370);
    bubble->setRotation(kTilt);
    // Bubble and phrase both start invisible and later get identical fade arguments, so they come
    // up together; different values would show an empty balloon or a phrase without one.
    bubble->setOpacity(0);
    addChild(bubble);

    engine::Ref<engine::Label> phrase = ViewHelper::createTextLabel(
        VeskUtil::createChLineString(VeskUtil::fieldAt(row, 2), VeskUtil::intFieldAt(row, 3)), 1,
        kDarkRed, 12);
    phrase->setAlignment(engine::TextAlign::Center);
    ViewHelper::setCenterAsHalfAnchor(phrase, 250, 373);
    phrase->setRotation(kTilt);
    phrase->setOpacity(0);
    addChild(phrase);
    ViewHelper::viewFadeWithDelay(bubble, 0.3f, 0.2f, true);
    ViewHelper::viewFadeWithDelay(phrase, 0.3f, 0.2f, true);

    engine::Ref<engine::Menu> close = ViewHelper::createImageButtonAsSingle(
        "Images/util/button_tape/tape_button_close.png",
        [this](engine::MenuItem*) { onCloseMaterialDetailView(); });
    ViewHelper::setCenter(close, 210, 220);
    close->setName("materialDetailCloseButton");
    addChild(close, 0, kCloseButtonTag);
    return true;
}

void MaterialDetailView::onCloseMaterialDetailView() {
    VeskSoundManager::playCommandButtonSound();
    // The event goes in as closeView's callback instead of being sent here, so closeView decides
    // when the sink hears of it.
    closeView([this] { tellSink(ViewEvent::onCloseMaterialDetailView); });
}

// Lets only the tutorial event through; an event of any other name stops here and does not reach
// the sink.
void MaterialDetailView::eventFromView(const std::string& name, const engine::Value& object) {
    if (name == ViewEvent::onTutorialEvent)
        tellSink(name, object);
}
