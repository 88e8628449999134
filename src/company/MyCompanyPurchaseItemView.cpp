/*
 * Builds a dialog that quotes the next level of one of two upgrades and reports the player's
 * answer to its sink. init settles the kind, reads the saved level and derives the price first,
 * because the texts, the price row and the choice of buttons depend on them. A price of 0 stands
 * for the highest level and turns the question into a notice with one close button. The dialog
 * itself neither takes the money nor raises the level: a yes sends the kind and price to the sink,
 * which does both.
 */
#include "src/company/MyCompanyPurchaseItemView.h"

#include <algorithm>
#include <array>

#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "src/company/CompanyParts.h"
#include "src/core/SavedKeys.h"
#include "src/core/VeskGlobalData.h"
#include "src/core/VeskSoundManager.h"
#include "src/core/VeskUtil.h"
#include "src/core/ViewEvents.h"
#include "src/ui/RectPolygon.h"
#include "src/ui/ViewHelper.h"

namespace {

// Prices of going up from level 1, 2, ...; the level after the last price is the highest.
constexpr std::array<int, 4> kStaffPrices{1000, 5000, 15000, 30000};
constexpr std::array<int, 7> kSpeakerPrices{1000, 3000, 6000, 12000, 18000, 25000, 30000};
// Each highest level is one more than the number of prices of its kind (4 + 1 and 7 + 1). priceFor
// goes by the array sizes and levelLine by these constants, so a price added to one side alone
// would make the two disagree.
constexpr int kMaxStaffLevel = 5;
constexpr int kMaxSpeakerLevel = 8;

constexpr engine::Color3B kBlack{0, 0, 0};
constexpr engine::Color3B kNavy{0, 0, 80};
constexpr engine::Color3B kDarkRed{128, 0, 0};
constexpr const char* kMaxReached = "すでに最大数です";

struct KindTexts {
    const char* title;
    const char* description;
};

KindTexts textsFor(int kind) {
    if (kind == MyCompanyPurchaseItemView::kStaffKind)
        return {"採用担当の社員数を増やすかい？",
                "社員数を増やすと、\n「採用」で一度に選考可能な\n学生の数を増やす事ができるよ♪"};
    // Every kind other than staff gets the speaker's texts; init has already narrowed the kind to
    // these two.
    return {"説明会の司会者を変更するかい？",
            "司会者を変更すると、\n説明会が更に盛り上がって\n収穫可能な言霊の種類が増えるよ♪"};
}

engine::Ref<engine::Label> centredLabel(const std::string& text, engine::Color3B color, float size,
                                        float x, float y) {
    engine::Ref<engine::Label> label = ViewHelper::createTextLabel(text, 1, color, size);
    label->setAlignment(engine::TextAlign::Center);
    ViewHelper::setCenter(label, x, y);
    return label;
}

}  // namespace

engine::Ref<MyCompanyPurchaseItemView> MyCompanyPurchaseItemView::create(const engine::Dict& params,
                                                                         VeskCallBack* sink) {
    engine::Ref<MyCompanyPurchaseItemView> view = engine::make<MyCompanyPurchaseItemView>();
    return view->init(params, sink) ? view : nullptr;
}

// A level below 1 (never written by the game) is priced as level 1.
int MyCompanyPurchaseItemView::priceFor(int kind, int level) {
    // The clamp comes before the cast, so a level of 0 cannot wrap round to a huge index. Staff
    // level 3 gives index 2 and 15000; staff level 5 gives index 4, past the last price, and so 0.
    auto index = static_cast<std::size_t>(std::max(level, 1) - 1);
    if (kind == kStaffKind)
        return index < kStaffPrices.size() ? kStaffPrices[index] : 0;
    return index < kSpeakerPrices.size() ? kSpeakerPrices[index] : 0;
}

std::string MyCompanyPurchaseItemView::levelLine(int kind, int level) {
    if (kind == kStaffKind)
        return level < kMaxStaffLevel
                   ? VeskUtil::formatNumbers("(現在%d人 → %d人)", level, level + 1)
                   : kMaxReached;
    // The speaker's last step is worded differently: level 6 reads "Lv6 → Lv7", level 7 names the
    // maximum instead of a number, and level 8 has nothing left to buy.
    if (level < kMaxSpeakerLevel - 1)
        return VeskUtil::formatNumbers("(現在Lv%d → Lv%d)", level, level + 1);
    return level == kMaxSpeakerLevel - 1 ? VeskUtil::formatNumbers("(現在Lv%d → 最大Lv)", level)
                                         : kMaxReached;
}

bool MyCompanyPurchaseItemView::init(const engine::Dict& params, VeskCallBack* sink) {
    sink_ = sink;
    // Any "objId" but 1 is taken as the speaker. The kind also serves as the key under which the
    // level is saved.
    kind_ = params.get("objId").asInt() == kStaffKind ? kStaffKind : kSpeakerKind;
    int level = VeskGlobalData::checkArchive(kind_);
    price_ = priceFor(kind_, level);
    addPanel();
    addTexts(level);
    if (price_ > 0)
        addPrice();
    addButtons();
    return true;
}

void MyCompanyPurchaseItemView::addPanel() {
    engine::Ref<RectPolygon> veil = RectPolygon::create();
    veil->drawFullRect(0.4f, {255, 255, 255});
    addChild(veil);
    engine::Ref<engine::Sprite> panel =
        CompanyParts::picture("Images/util/simple_white_poly.png", 320, 160, 0, 370);
    panel->setColor({255, 255, 200});
    addChild(panel);
    // Each line is 10 high and placed by its top, so it straddles an edge of the panel: 375 to 365
    // over the top edge at 370, 215 to 205 over the bottom edge at 210.
    for (float y : {375.0f, 215.0f})
        addChild(CompanyParts::picture("Images/util/common_window_line.png", 320, 10, 0, y));
}

void MyCompanyPurchaseItemView::addTexts(int level) {
    KindTexts texts = textsFor(kind_);
    addChild(centredLabel(texts.title, kBlack, 16, 160, 350));
    addChild(centredLabel(levelLine(kind_, level), kNavy, 15, 160, 295), 0, kLevelLineTag);
    addChild(centredLabel(texts.description, kDarkRed, 15, 160, 255));
}

void MyCompanyPurchaseItemView::addPrice() {
    addChild(CompanyParts::picture("Images/common/money_icon.png", 54, 30, 90, 335));
    engine::Ref<engine::Label> price =
        ViewHelper::createTextLabel(VeskUtil::formatNumbers("%d必要", price_), 1, kBlack, 15);
    ViewHelper::setOrigin(price, 150, 328);
    addChild(price, 0, kPriceTag);
}

void MyCompanyPurchaseItemView::addButtons() {
    if (price_ == 0) {
        // Close and no share a tag and a handler, since both leave without buying.
        addButton("Images/util/button_tape/tape_button_close.png", "upgradeCloseButton", 210,
                  kNoOrCloseButtonTag,
                  &MyCompanyPurchaseItemView::onCloseMyCompanyPurchaseItemView);
        return;
    }
    addButton("Images/util/button_tape/tape_button_no.png", "upgradeNoButton", 120,
              kNoOrCloseButtonTag, &MyCompanyPurchaseItemView::onCloseMyCompanyPurchaseItemView);
    // The yes has to be a child already when the dimming below looks it up by its tag.
    addButton("Images/util/button_tape/tape_button_yes.png", "upgradeYesButton", 300, kYesButtonTag,
              &MyCompanyPurchaseItemView::onPurchaseSomething);
    // Too dear for now: the yes looks it, and still says why when pressed.
    ViewHelper::dimButton(childByTag(kYesButtonTag),
                          VeskUtil::getIntValueUserDefault(SAVED_KEY_CURRENT_MONEY) < price_);
}

void MyCompanyPurchaseItemView::addButton(const char* path, const char* name, float x, int tag,
                                          void (MyCompanyPurchaseItemView::*handler)()) {
    engine::Ref<engine::Menu> button = CompanyParts::button(
        path, name, [this, handler](engine::MenuItem*) { (this->*handler)(); });
    // The buttons are centred on the panel's bottom edge, 370 - 160 = 210.
    ViewHelper::setCenter(button, x, 210);
    addChild(button, 0, tag);
}

void MyCompanyPurchaseItemView::onPurchaseSomething() {
    // Holds the dialog until the method returns, as the sink is called and the view closed along
    // the way.
    engine::Ref<MyCompanyPurchaseItemView> keep(this);
    // The money is read afresh at the press and not taken from the dimmed look. Too little leaves
    // the dialog open; exactly the price is enough.
    if (VeskUtil::getIntValueUserDefault(SAVED_KEY_CURRENT_MONEY) < price_) {
        VeskSoundManager::playCommandButtonSound();
        tellSink(ViewEvent::onDialogMsg, 24);
        return;
    }
    // The sink settles the purchase before the dialog closes. It expects exactly these two
    // elements in this order and ignores an array of any other size.
    tellSink(ViewEvent::onPurchased, engine::Array{kind_, price_});
    closeView([&] { tellSink(ViewEvent::onCloseMyCompanyPurchaseItemView, 1); });
}

void MyCompanyPurchaseItemView::onCloseMyCompanyPurchaseItemView() {
    VeskSoundManager::playCommandButtonSound();
    closeView([&] { tellSink(ViewEvent::onCloseMyCompanyPurchaseItemView); });
}
