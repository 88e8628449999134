/*
 * Runs the company screen: four boards open the upgrade dialog, the word list or the card shop as
 * child views, which report back through eventFromView. A store purchase is spread over time:
 * execActualPurchaseEvent notes the product and its cards and starts a timeout, onStoreAnswer or
 * onStoreSilent ends the wait, and one of three outcome methods closes the loading view and clears
 * the count. pendingProductId_ is set while an answer is awaited; pendingCardCount_ stays positive
 * slightly longer, until the outcome is handled. A success arriving after the timeout is still
 * honoured through the late pair of fields.
 */
#include "src/company/MyCompanyView.h"

#include <array>

#include "engine/base/Log.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "src/bridge/InAppPurchase.h"
#include "src/company/CompanyParts.h"
#include "src/company/MyCompanyPurchaseItemView.h"
#include "src/company/PurchaseConnectionLoadingView.h"
#include "src/company/PurchaseItemListView.h"
#include "src/core/SavedKeys.h"
#include "src/core/VeskGlobalData.h"
#include "src/core/VeskSoundManager.h"
#include "src/core/VeskUtil.h"
#include "src/core/ViewEvents.h"
#include "src/hunt/MaterialListTableView.h"
#include "src/ui/AutoFadeSpriteView.h"
#include "src/ui/CelebrationBurst.h"
#include "src/ui/CurrentMoneyView.h"
#include "src/ui/ViewHelper.h"

namespace {

// The key completes the picture's file name, the name is the one scripts look for, and x and y
// give the centre of the board.
struct Button {
    const char* key;
    const char* name;
    float x, y, rotation;
};

// The four boards pinned on the company's notice board, button 1 first.
constexpr std::array<Button, 4> kButtons{{
    {"company", "staffUpgradeButton", 170, 325, 3},
    {"material", "speakerUpgradeButton", 300, 325, -5},
    {"purchase_material", "wordPurchaseButton", 150, 241, 4},
    {"kakin", "cardShopButton", 290, 238, -3},
}};

// The first two numbers must equal the upgrade kinds of the purchase dialog, because onButton
// hands the pressed number to openUpgrade as the kind.
constexpr int kStaffButton = 1;
constexpr int kSpeakerButton = 2;
constexpr int kWordButton = 3;
constexpr int kShopButton = 4;
// Its own buttons: the close button and the four boards (and one tag more, kept free for them).
constexpr int kLastButtonTag = 10031;

constexpr int kNotEnoughMoneyMessage = 24;
// Also the base of the speaker's messages: a rise from level n shows 27 + n, so levels 1 to 7 take
// up 28 to 34, right up to the word list's tutorial at 35.
constexpr int kStaffUpgradedMessage = 27;
constexpr int kCardsBoughtMessage = 46;
constexpr int kPurchaseFailedMessage = 47;
constexpr int kStockFullMessage = 48;
constexpr int kWordListTutorial = 35;
constexpr int kCardShopTutorial = 45;
// Lets the call that brought the store's answer return before the outcome is handled from the
// scheduler.
constexpr float kAnswerDelay = 0.01f;
constexpr const char* kCheer = "Sounds/se_joy_cheer.mp3";
constexpr const char* kBackground = "Images/city/my_company/my_company_bg.png";
// The picture's top, above its window: nothing but the wallpaper's upright stripes.

// The first product of the catalogue that holds this many cards, or "".
std::string productWithCards(int cards) {
    // The catalogue maps a product id to its number of cards. If two products hold the same
    // number, the first one met wins.
    for (const engine::Dict::Entry& product : VeskGlobalData::sharedManager()->purchaseItems) {
        if (product.second.asInt() == cards)
            return product.first;
    }
    return "";
}

}  // namespace

engine::Ref<MyCompanyView> MyCompanyView::create(const engine::Dict& params, VeskCallBack* sink) {
    engine::Ref<MyCompanyView> view = engine::make<MyCompanyView>();
    return view->init(params, sink) ? view : nullptr;
}

bool MyCompanyView::init(const engine::Dict&, VeskCallBack* sink) {
    sink_ = sink;
    addBackground();
    addButtons();
    addCloseButton();
    addMoneyWindow();
    return true;
}

void MyCompanyView::addBackground() {
    addChild(CompanyParts::picture(kBackground, 320, 568, 0, 568));
    // The bands beside a wide window's design leave out the title in the picture's middle.
    ViewHelper::addBackgroundTopBand(this, {kBackground,
                                            ViewHelper::kBackgroundHeight,
                                            ViewHelper::kBackgroundHeight,
                                            {0, 100},
                                            {224, 320}});
}

void MyCompanyView::addButtons() {
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        const Button& board = kButtons[i];
        // Every board carries two tags. The item inside gets this number, which onButton switches
        // on; the menu around it gets 10026 plus the number, which setButtonsEnabled walks. Board
        // 3 is thus item 3 in node 10029.
        int number = static_cast<int>(i) + 1;
        engine::Ref<engine::Menu> button = CompanyParts::button(
            std::string("Images/city/my_company/powerup_") + board.key + ".png", board.name,
            [this](engine::MenuItem* sender) { onButton(sender); }, number);
        ViewHelper::setScale(button, 100, 70);
        ViewHelper::setCenter(button, board.x, board.y);
        button->setRotation(board.rotation);
        addChild(button, 0, kFirstUpgradeButtonTag + number - 1);
    }
}

void MyCompanyView::addCloseButton() {
    engine::Ref<engine::Menu> close = CompanyParts::button(
        "Images/util/button_tape/tape_button_close.png", "myCompanyCloseButton",
        [this](engine::MenuItem*) { onCloseMyCompanyView(); });
    ViewHelper::setCenter(close, 210, 100);
    addChild(close, 0, kCloseButtonTag);
}

void MyCompanyView::addMoneyWindow() {
    engine::Ref<CurrentMoneyView> money = CurrentMoneyView::create();
    ViewHelper::setOrigin(money, 128, VeskUtil::convert480HeightToScreenHeight(488));
    addChild(money, 0, kMoneyWindowTag);
}

// Looks the window up afresh on each call, so no pointer to it can go stale; the result is null
// when no such child is there.
CurrentMoneyView* MyCompanyView::moneyWindow() const {
    return dynamic_cast<CurrentMoneyView*>(childByTag(kMoneyWindowTag));
}

void MyCompanyView::setButtonsEnabled(bool enabled) {
    // Covers 10026 to 10031. The money window's 10025 lies outside, and a tag without a menu
    // behind it is passed over.
    for (int tag = kCloseButtonTag; tag <= kLastButtonTag; ++tag) {
        if (auto* button = dynamic_cast<engine::Menu*>(childByTag(tag)))
            button->setEnabled(enabled);
    }
}

// A window opened over the company has a close button of its own: the company's, dimmed behind
// it, would read as a second one.
void MyCompanyView::showCloseButton(bool shown) {
    if (engine::Node* close = childByTag(kCloseButtonTag))
        close->setVisible(shown);
}

void MyCompanyView::onButton(engine::MenuItem* sender) {
    VeskSoundManager::playCommandButtonSound();
    switch (sender->tag()) {
        case kStaffButton:
        case kSpeakerButton:
            openUpgrade(sender->tag());
            break;
        case kWordButton:
            openWordList();
            break;
        case kShopButton:
            openCardShop();
            break;
        default:
            break;
    }
}

void MyCompanyView::openUpgrade(int kind) {
    // The company's close button is hidden only once a dialog exists, because it is the dialog's
    // closing event that brings it back.
    if (engine::Ref<MyCompanyPurchaseItemView> dialog =
            MyCompanyPurchaseItemView::create({{"objId", kind}}, this)) {
        addChild(dialog);
        showCloseButton(false);
    }
}

void MyCompanyView::openWordList() {
    engine::Ref<MaterialListTableView> list =
        MaterialListTableView::create({{"parent", engine::Ref<engine::Object>(this)},
                                       {"drawType", MaterialListTableView::kPurchaseMode},
                                       {"initViewType", MaterialListTableView::kFilterAll}},
                                      this);
    if (!list)
        return;
    // Both changes are undone together when onCloseMaterialListView arrives. They come after the
    // null check, so a list that could not be made leaves the screen usable.
    setButtonsEnabled(false);
    showCloseButton(false);
    ViewHelper::setOrigin(list, 0, VeskUtil::convert480HeightToScreenHeight(480));
    addChild(list);
    // Sent through the screen's own eventFromView, which passes tutorial and message events on to
    // the sink if there is one.
    eventFromView(ViewEvent::onTutorialEvent, kWordListTutorial);
}

// The shop is laid out for a 2:3 screen and moves up on taller ones. A squatter screen has no
// room for the whole window between the banner and the top, so the shop shrinks there, keeping
// its close button clear of the banner and its card window where it is on 2:3, centred.
void MyCompanyView::placeCardShop(engine::Node* shop) {
    float screenTop = VeskUtil::convert480HeightToScreenHeight(480);
    if (screenTop >= 480) {
        ViewHelper::setOrigin(shop, 0, VeskUtil::convert480HeightToScreenHeight(300) - 300);
        return;
    }
    constexpr float kCloseFoot = 50;
    constexpr float kCardWindowTop = 487;
    // Chosen so that height 50 stays put while 487 lands 7 above the screen's top, as on 2:3. With
    // a top of 440 the scale is 397 / 437, about 0.908, and the origin about (14.6, 4.6); 487 then
    // lands at 4.6 + 442.4 = 447.
    float scale = (screenTop + kCardWindowTop - 480 - kCloseFoot) / (kCardWindowTop - kCloseFoot);
    shop->setScale(scale);
    // A point p lands at origin + p * scale, so an origin of p * (1 - scale) leaves it where it
    // was: here x = 160, the middle of the design's width, and y = 50.
    ViewHelper::setOrigin(shop, 160 * (1 - scale), kCloseFoot * (1 - scale));
}

void MyCompanyView::openCardShop() {
    engine::Ref<PurchaseItemListView> shop = PurchaseItemListView::create({}, this);
    if (!shop)
        return;
    placeCardShop(shop);
    // The tag lets onActualPurchaseDone find the shop again when the cards have arrived.
    addChild(shop, 0, kCardShopTag);
    showCloseButton(false);
    // Set before the fade starts, so the shop does not show at full strength first.
    shop->setOpacity(0);
    ViewHelper::viewFade(shop, 0.2f, true);
    eventFromView(ViewEvent::onTutorialEvent, kCardShopTutorial);
}

void MyCompanyView::onCloseMyCompanyView() {
    // The sink may let go of this view while handling the event; the local reference keeps it
    // alive for the removal below.
    engine::Ref<MyCompanyView> keep(this);
    VeskSoundManager::playCommonCategoryChangeSound();
    if (sink_)
        sink_->eventFromView(ViewEvent::onCloseMyCompanyView, engine::Value());
    removeFromParent();
}

// Receives the events of the child views and the store's answers, and is also called by this class
// to reach the sink. Names not listed here are dropped without a word.
void MyCompanyView::eventFromView(const std::string& name, const engine::Value& object) {
    if (name == ViewEvent::onTutorialEvent || name == ViewEvent::onDialogMsg) {
        if (sink_)
            sink_->eventFromView(name, object);
    } else if (name == ViewEvent::onPurchased) {
        onUpgradePaid(object);
    } else if (name == ViewEvent::onMaterialSelected) {
        onWordBought(object.asInt());
    } else if (name == ViewEvent::onCloseMaterialListView) {
        setButtonsEnabled(true);
        showCloseButton(true);
    } else if (name == ViewEvent::onCloseMyCompanyPurchaseItemView) {
        // The upgrade dialog never disabled the boards, so only the close button has to come back,
        // whether or not something was bought.
        showCloseButton(true);
    } else if (name == ViewEvent::onPurchaseItemByCash) {
        const engine::Array& item = object.asArray();
        // An empty array becomes item number 0, which execActualPurchaseEvent turns down because
        // packs count from 1.
        execActualPurchaseEvent(item.empty() ? 0 : item[0].asInt());
    } else if (name == ViewEvent::PurchaseSuccess || name == ViewEvent::FailedPurchase ||
               name == ViewEvent::PurchaseTimeOut || name == ViewEvent::CancelPurchase) {
        onStoreAnswer(name, object);
    } else if (name == ViewEvent::onClosePurchaseItemListView) {
        showCloseButton(true);
        if (sink_)
            sink_->eventFromView(ViewEvent::updatePurchaseItemInfo, engine::Value());
    }
}

void MyCompanyView::onUpgradePaid(const engine::Value& object) {
    const engine::Array& paid = object.asArray();
    // Any size but two gives kind 0, which is rejected below, so paid[1] is read only when it
    // exists.
    int kind = paid.size() == 2 ? paid[0].asInt() : 0;
    if (kind != MyCompanyPurchaseItemView::kStaffKind &&
        kind != MyCompanyPurchaseItemView::kSpeakerKind) {
        engine::Log::write("my company: an upgrade of no known kind was ignored");
        return;
    }
    // Read before the rise: both the new level and the speaker's message are worked out from the
    // old one.
    int level = VeskGlobalData::checkArchive(kind);
    {
        // The price goes and the level rises in one save.
        VeskUtil::SaveBatch batch;
        if (CurrentMoneyView* money = moneyWindow())
            money->addPrice(-paid[1].asInt());
        VeskGlobalData::setArchive(kind, level + 1);
    }
    // For the speaker the old level picks the message: going from 3 to 4 shows 27 + 3 = 30. Staff
    // upgrades show 27 at every level.
    eventFromView(ViewEvent::onDialogMsg, kind == MyCompanyPurchaseItemView::kStaffKind
                                              ? kStaffUpgradedMessage
                                              : kStaffUpgradedMessage + level);
    VeskSoundManager::playGlobalSoundDirectly(kCheer);
    // The message covers the boards: the burst goes round the money, clear of it.
    CelebrationBurst::playOn(moneyWindow());
}

void MyCompanyView::onWordBought(int wordId) {
    engine::Value row = VeskGlobalData::getMaterialInfo(wordId);
    if (row.isNull()) {
        engine::Log::write("my company: no word " + std::to_string(wordId) + " to buy");
        return;
    }
    // The price comes from the word's own row and not from the event, which carries just the
    // word's id.
    int price = VeskUtil::intFieldAt(row, 5);
    // A word held as often as it can be is not sold again: the price would buy nothing.
    if (VeskGlobalData::getMaterialStock(wordId) >= VeskGlobalData::kMaxMaterialStock) {
        eventFromView(ViewEvent::onDialogMsg, kStockFullMessage);
        return;
    }
    // Checked after the stock, so a player who is short of money and also holds the full number is
    // told about the stock. Money equal to the price is enough.
    if (VeskUtil::getIntValueUserDefault(SAVED_KEY_CURRENT_MONEY) < price) {
        eventFromView(ViewEvent::onDialogMsg, kNotEnoughMoneyMessage);
        return;
    }
    {
        // The price goes and the word is in stock in one save.
        VeskUtil::SaveBatch batch;
        if (CurrentMoneyView* money = moneyWindow())
            money->addPrice(-price);
        VeskGlobalData::addMaterialStock(wordId, 1);
    }
    showWordFlash();
    VeskSoundManager::playGlobalSoundDirectly("Sounds/se_pick_material.mp3");
}

// The money window lights up as the price goes, in front of the word list.
void MyCompanyView::showWordFlash() {
    engine::Ref<AutoFadeSpriteView> flash =
        AutoFadeSpriteView::createWithFilePath("Images/util/command_button_flash_effect_white.png");
    flash->setColor({255, 255, 128});
    ViewHelper::setScale(flash, 200, 60);
    ViewHelper::setOrigin(flash, 160, VeskUtil::convert480HeightToScreenHeight(500));
    addChild(flash);
    flash->initForDraw(nullptr, 0, 0.2f, 0.1f, 0.2f);
}

void MyCompanyView::execActualPurchaseEvent(int itemNumber) {
    // Both fields are tested because they clear at different times. Once an answer is in, the
    // product is already empty while the cards wait for the scheduled outcome; a purchase started
    // in that gap would have its count overwritten or cleared by the earlier one.
    if (!pendingProductId_.empty() || pendingCardCount_ > 0) {
        engine::Log::write("my company: a store purchase is already under way");
        return;
    }
    engine::Dict info = VeskGlobalData::getPuchaseItemByCashInfo();
    const engine::Array& packs = info.get("itemList").asArray();
    // The lower bound is tested first, so the cast never sees a negative number and the index
    // below cannot fall under 0.
    if (itemNumber < 1 || static_cast<std::size_t>(itemNumber) > packs.size()) {
        engine::Log::write("my company: the shop has no pack " + std::to_string(itemNumber));
        return;
    }
    int cards = packs[static_cast<std::size_t>(itemNumber - 1)].asInt();
    // A pack lists only its number of cards, so the product is found by that number. Zero or fewer
    // cards skip the search and end in the refusal below.
    std::string productId = cards > 0 ? productWithCards(cards) : "";
    if (productId.empty()) {
        engine::Log::write("my company: no product sells " + std::to_string(cards) + " cards");
        return;
    }
    addChild(PurchaseConnectionLoadingView::create({}, this), 0, kLoadingViewTag);
    // The pending state and the timeout are in place before the store is asked, so an answer that
    // arrives during that call already finds its purchase.
    pendingCardCount_ = cards;
    pendingProductId_ = productId;
    scheduleOnce(
        "storeSilent", [this] { onStoreSilent(); }, kStoreAnswerSeconds);
    InAppPurchase::execInAppPurchase(productId);
}

void MyCompanyView::onStoreSilent() {
    engine::Log::write("my company: the store gave no answer for " + pendingProductId_ +
                       "; taken as failed");
    // Copied before anything is cleared: the product is emptied two lines down and
    // onFailedPurchase sets the count to 0. Without the copies a late success could not be matched
    // or paid out.
    lateProductId_ = pendingProductId_;
    lateCardCount_ = pendingCardCount_;
    pendingProductId_.clear();
    onFailedPurchase();
}

// Asked only when no purchase awaits an answer. Returns true if the answer was a success matching
// the timed-out purchase; a late failure or cancel returns false, since the player has already
// been told it failed.
bool MyCompanyView::takeLateSuccess(const std::string& name, const std::string& product) {
    // An answer without a product name is the one asked for last.
    if (name != ViewEvent::PurchaseSuccess || lateProductId_.empty() ||
        (!product.empty() && product != lateProductId_))
        return false;
    engine::Log::write("my company: the store's late success for " + product + " is taken");
    // Puts the cards back where onActualPurchaseDone looks for them, which also blocks a new
    // purchase until they are handed out.
    pendingCardCount_ = lateCardCount_;
    // Cleared at once, so the same late success reported twice is paid only once.
    lateProductId_.clear();
    lateCardCount_ = 0;
    scheduleOnce(
        "storeAnswer", [this] { onActualPurchaseDone(); }, kAnswerDelay);
    return true;
}

void MyCompanyView::onStoreAnswer(const std::string& name, const engine::Value& object) {
    const engine::Array& answer = object.asArray();
    // The product is the first element of the answer, if that is a string; an empty array or
    // another type counts as an answer without a name.
    std::string product = !answer.empty() && answer[0].isString() ? answer[0].asString() : "";
    if (pendingProductId_.empty()) {
        if (!takeLateSuccess(name, product))
            engine::Log::write("my company: store answer " + name +
                               " with no purchase pending ignored");
        return;
    }
    // The host names the product it answers for; an answer without a name is the pending one's.
    if (!product.empty() && product != pendingProductId_) {
        engine::Log::write("my company: store answer " + name + " for " + product +
                           ", not the pending " + pendingProductId_ + ", ignored");
        return;
    }
    // Emptied before the outcome is scheduled, so a second answer in the meantime does not pass
    // for this purchase's. The count stays, because the scheduled method still needs it.
    pendingProductId_.clear();
    // Without this the timeout would later report an answered purchase as failed.
    unschedule("storeSilent");
    // Success and cancel have outcomes of their own; a failure and a timeout reported by the store
    // both end in onFailedPurchase.
    if (name == ViewEvent::PurchaseSuccess)
        scheduleOnce(
            "storeAnswer", [this] { onActualPurchaseDone(); }, kAnswerDelay);
    else if (name == ViewEvent::CancelPurchase)
        scheduleOnce(
            "storeAnswer", [this] { onCancelPurchase(); }, kAnswerDelay);
    else
        scheduleOnce(
            "storeAnswer", [this] { onFailedPurchase(); }, kAnswerDelay);
}

void MyCompanyView::closeLoadingView() {
    // Does nothing when the loading view is gone, as with a late success, where the timeout has
    // already closed it.
    if (auto* loading = dynamic_cast<PurchaseConnectionLoadingView*>(childByTag(kLoadingViewTag)))
        loading->onClosePurchaseConnectionLoadingView();
}

void MyCompanyView::onActualPurchaseDone() {
    closeLoadingView();
    if (pendingCardCount_ <= 0) {
        engine::Log::write("my company: a purchase was reported done with no cards pending");
        return;
    }
    // The cards are added before the shop is told to refresh, so its card window shows the new
    // total.
    VeskGlobalData::addPurchaseItemValue(pendingCardCount_);
    // From here on execActualPurchaseEvent accepts another purchase.
    pendingCardCount_ = 0;
    eventFromView(ViewEvent::onDialogMsg, kCardsBoughtMessage);
    VeskSoundManager::playGlobalSoundDirectly(kCheer);
    // The shop may have been closed by the time a late success comes in; the cards are given all
    // the same and only the refresh is left out.
    if (auto* shop = dynamic_cast<PurchaseItemListView*>(childByTag(kCardShopTag)))
        shop->onPurchaseDone();
}

// Reached from the scheduler after a store answer and directly from onStoreSilent, which has saved
// the count before it is zeroed here.
void MyCompanyView::onFailedPurchase() {
    closeLoadingView();
    pendingCardCount_ = 0;
    eventFromView(ViewEvent::onDialogMsg, kPurchaseFailedMessage);
}

// Unlike a failure, a cancel shows no message, since the player chose it.
void MyCompanyView::onCancelPurchase() {
    closeLoadingView();
    pendingCardCount_ = 0;
}
