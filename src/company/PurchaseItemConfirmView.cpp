/*
 * Asks whether to buy one card pack and sends the reply to its sink. init takes the item number
 * from the parameters, and questionFor looks up that pack's count and price for the text. OK sends
 * onPurchaseConfirmYes first, so the sink acts on the choice before the question leaves. Both
 * buttons end in close, which sends onClosePurchaseItemConfirmView.
 */
#include "src/company/PurchaseItemConfirmView.h"

#include <cstdio>
#include <string>

#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "src/company/CompanyParts.h"
#include "src/core/VeskGlobalData.h"
#include "src/core/VeskSoundManager.h"
#include "src/core/ViewEvents.h"
#include "src/ui/ViewHelper.h"

namespace {

constexpr engine::Color3B kBlack{0, 0, 0};

// The offer's card count and price text, or 0 and "" when the list has no such offer.
std::string questionFor(int itemNumber) {
    engine::Dict info = VeskGlobalData::getPuchaseItemByCashInfo();
    const engine::Array& cards = info.get("itemList").asArray();
    const engine::Array& prices = info.get("cashList").asArray();
    // Item number 0 would wrap round to a huge index here, so both lines below test itemNumber >=
    // 1 before they use it. Item number 2 reads index 1 of each list, and each list is checked
    // against its own size.
    auto index = static_cast<std::size_t>(itemNumber - 1);
    int count = itemNumber >= 1 && index < cards.size() ? cards[index].asInt() : 0;
    std::string price = itemNumber >= 1 && index < prices.size() ? prices[index].asString() : "";
    char text[256];
    // A price text too long for the buffer is cut off at its end and does not run past it.
    std::snprintf(text, sizeof text, "課金して名刺%d枚を\n%sで購入するか？", count, price.c_str());
    return text;
}

}  // namespace

engine::Ref<PurchaseItemConfirmView> PurchaseItemConfirmView::create(const engine::Dict& params,
                                                                     VeskCallBack* sink) {
    engine::Ref<PurchaseItemConfirmView> view = engine::make<PurchaseItemConfirmView>();
    return view->init(params, sink) ? view : nullptr;
}

bool PurchaseItemConfirmView::init(const engine::Dict& params, VeskCallBack* sink) {
    sink_ = sink;
    purchaseType_ = params.get("purchaseType").asInt();
    itemNumber_ = params.get("objId").asInt();

    addBackdrop(128);

    engine::Ref<engine::Sprite> window =
        engine::Sprite::create("Images/util/obj_detail_window.png");
    ViewHelper::setScale(window, 400, 150);
    ViewHelper::setCenterAsHalfAnchor(window, 160, 280);
    addChild(window);

    engine::Ref<engine::LabelBMFont> message =
        ViewHelper::createBMLabel(questionFor(itemNumber_), "app_fonts/msg_font.fnt", kBlack, 1.5f);
    message->setAlignment(engine::TextAlign::Center);
    ViewHelper::setCenterAsHalfAnchor(message, 160, 280);
    addChild(message, 0, kMessageTag);

    addButton("Images/util/button_tape/tape_button_no.png", "purchaseConfirmNoButton", 130,
              kNoButtonTag, &PurchaseItemConfirmView::onClosePurchaseItemConfirmView);
    addButton("Images/util/button_tape/tape_button_ok.png", "purchaseConfirmOkButton", 300,
              kOkButtonTag, &PurchaseItemConfirmView::onPurchaseSomething);
    return true;
}

void PurchaseItemConfirmView::addButton(const char* path, const char* name, float x, int tag,
                                        void (PurchaseItemConfirmView::*handler)()) {
    engine::Ref<engine::Menu> button = CompanyParts::button(
        path, name, [this, handler](engine::MenuItem*) { (this->*handler)(); });
    ViewHelper::setCenter(button, x, 230);
    addChild(button, 0, tag);
}

void PurchaseItemConfirmView::close(const engine::Value& object) {
    // The object tells the two ways out apart: the item number after OK, an empty value after
    // "no". The lambda holds it by reference, so it has to run before close returns.
    closeView([&] { tellSink(ViewEvent::onClosePurchaseItemConfirmView, object); });
}

// No sound here: the store's own screen follows at once.
void PurchaseItemConfirmView::onPurchaseSomething() {
    // The sink's handling may release this view, and close still needs it afterwards.
    engine::Ref<PurchaseItemConfirmView> keep(this);
    // The number travels in an array because MyCompanyView reads the first element of what the
    // shop list passes on.
    tellSink(ViewEvent::onPurchaseConfirmYes, engine::Array{itemNumber_});
    close(itemNumber_);
}

void PurchaseItemConfirmView::onClosePurchaseItemConfirmView() {
    VeskSoundManager::playGlobalSoundDirectly("Sounds/se_button2.mp3");
    close(engine::Value());
}
