/*
 * Lays out the card shop, one row for each pack on offer, and relays a confirmed choice to its
 * sink. A press opens a question over the shop; its yes returns through eventFromView and goes on
 * to the sink, which deals with the store. The shop keeps no purchase state of its own. Its card
 * window is refreshed through onPurchaseDone, which the company screen calls again once bought
 * cards have been added.
 */
#include "src/company/PurchaseItemListView.h"

#include <algorithm>
#include <string>

#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "src/company/CompanyParts.h"
#include "src/company/PurchaseItemConfirmView.h"
#include "src/core/VeskGlobalData.h"
#include "src/core/VeskSoundManager.h"
#include "src/core/ViewEvents.h"
#include "src/ui/BusinessCardWindow.h"
#include "src/ui/ViewHelper.h"

namespace {

constexpr const char* kFont = "app_fonts/msg_font.fnt";
constexpr engine::Color3B kBlack{0, 0, 0};
constexpr engine::Color3B kRed{255, 0, 0};
// The rows of the packs stand this far apart.
constexpr float kRowStep = 70;
// The game stays in sight, dimmed, behind the shop.
constexpr int kBackdropOpacity = 160;

engine::Ref<engine::LabelBMFont> centredLine(const std::string& text, engine::Color3B color,
                                             float factor, float x, float y) {
    engine::Ref<engine::LabelBMFont> line = ViewHelper::createBMLabel(text, kFont, color, factor);
    line->setAlignment(engine::TextAlign::Center);
    ViewHelper::setCenterAsHalfAnchor(line, x, y);
    return line;
}

// Placed by its origin and not its centre, so texts of different length start at the same x in
// every row.
engine::Ref<engine::LabelBMFont> rowText(const std::string& text, float x, float y) {
    engine::Ref<engine::LabelBMFont> label = ViewHelper::createBMLabel(text, kFont, kBlack, 1.3f);
    ViewHelper::setOrigin(label, x, y);
    return label;
}

}  // namespace

engine::Ref<PurchaseItemListView> PurchaseItemListView::create(const engine::Dict& params,
                                                               VeskCallBack* sink) {
    engine::Ref<PurchaseItemListView> view = engine::make<PurchaseItemListView>();
    return view->init(params, sink) ? view : nullptr;
}

bool PurchaseItemListView::init(const engine::Dict&, VeskCallBack* sink) {
    sink_ = sink;
    addBackdrop(kBackdropOpacity);

    engine::Ref<engine::Sprite> window =
        engine::Sprite::create("Images/util/obj_detail_window.png");
    ViewHelper::setScale(window, 330, 350);
    ViewHelper::setCenterAsHalfAnchor(window, 160, 270);
    addChild(window);
    addTexts();

    engine::Dict info = VeskGlobalData::getPuchaseItemByCashInfo();
    const engine::Array& cards = info.get("itemList").asArray();
    const engine::Array& prices = info.get("cashList").asArray();
    // Counts and prices are parallel lists, and a row needs both. Four counts with three prices
    // give three rows, so no index runs past the shorter list.
    std::size_t offers = std::min(cards.size(), prices.size());
    for (std::size_t i = 0; i < offers; ++i)
        addOffer(static_cast<int>(i), cards[i].asInt(), prices[i].asString(), i + 1 == offers);

    engine::Ref<engine::Menu> close =
        CompanyParts::button("Images/util/button_tape/tape_button_close.png", "shopCloseButton",
                             [this](engine::MenuItem*) { onClosePurchaseItemListView(); });
    ViewHelper::setScale(close, 100, 50);
    ViewHelper::setCenter(close, 215, 105);
    addChild(close, 0, kCloseButtonTag);
    addCardWindow();
    return true;
}

void PurchaseItemListView::addTexts() {
    addChild(centredLine("魔法の名刺を購入するか？", kBlack, 1.5f, 160, 380));
    addChild(centredLine("※課金が発生するぞ", kRed, 1.0f, 160, 350));
}

void PurchaseItemListView::addOffer(int index, int cards, const std::string& price, bool last) {
    // Rows go downwards from the first: the third has index 2 and d = 140, which puts its card
    // picture's top at 330 - 140 = 190.
    float d = kRowStep * static_cast<float>(index);
    addChild(CompanyParts::picture("Images/common/business_card_small.png", 40, 40, 45, 330 - d));
    addChild(rowText("x " + std::to_string(cards) + "枚", 100, 322 - d));
    addChild(rowText("/", 162, 322 - d));
    addChild(rowText(price, 175, 322 - d));

    // The item's tag is the pack's number counted from 1, which travels through the question to
    // the company screen and picks the same entry of "itemList" there. The menu's own tag below
    // counts from 0.
    engine::Ref<engine::Menu> button = CompanyParts::button(
        "Images/util/button_tape/tape_button_purchase_cash.png",
        "purchaseButton" + std::to_string(index + 1),
        [this](engine::MenuItem* sender) { onPurchase(sender); }, index + 1);
    ViewHelper::setScale(button, 50, 50);
    ViewHelper::setOrigin(button, 260, 365 - d);
    addChild(button, 0, kFirstPurchaseButtonTag + index);

    // The line's top is 285 - d, between this row's picture, which ends at 290 - d, and the next
    // one, which starts at 260 - d. The last row has nothing to be parted from.
    if (!last)
        addChild(
            CompanyParts::picture("Images/util/common_separete_line.png", 250, 10, 40, 285 - d));
}

void PurchaseItemListView::addCardWindow() {
    engine::Ref<BusinessCardWindow> window = BusinessCardWindow::create({}, this);
    ViewHelper::setOrigin(window, 0, 480);
    window->setButtonState(false);
    addChild(window, 0, kCardWindowTag);
}

// Null when the window is not a child, which onPurchaseDone checks before refreshing.
BusinessCardWindow* PurchaseItemListView::cardWindow() const {
    return dynamic_cast<BusinessCardWindow*>(childByTag(kCardWindowTag));
}

void PurchaseItemListView::onPurchase(engine::MenuItem* sender) {
    VeskSoundManager::playCommandButtonSound();
    engine::Ref<PurchaseItemConfirmView> question =
        PurchaseItemConfirmView::create({{"purchaseType", 2}, {"objId", sender->tag()}}, this);
    if (question)
        addChild(question);
}

void PurchaseItemListView::eventFromView(const std::string& name, const engine::Value& object) {
    // The question and the card window both report here; only a yes matters to the shop, and
    // everything else ends here.
    if (name != ViewEvent::onPurchaseConfirmYes)
        return;
    // The value is passed on untouched; the company screen reads the pack number from its first
    // element.
    tellSink(ViewEvent::onPurchaseItemByCash, object);
    // Refreshes the card window as soon as the request is handed over. The store's answer is
    // handled later, so the new cards appear with the company screen's own call.
    onPurchaseDone();
}

void PurchaseItemListView::onPurchaseDone() {
    if (BusinessCardWindow* window = cardWindow())
        window->updateValue();
}

void PurchaseItemListView::onClosePurchaseItemListView() {
    VeskSoundManager::playGlobalSoundDirectly("Sounds/se_button2.mp3");
    // The company screen answers this event by showing its own close button again and telling its
    // sink to update the card information.
    closeView([&] { tellSink(ViewEvent::onClosePurchaseItemListView); });
}
