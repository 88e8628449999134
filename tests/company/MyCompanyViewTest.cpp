/*
 * Checks the company screen: its boards, the staff and speaker upgrades, and the buying of words.
 * The tests write money, levels and stock into the saved store, open the screen, act by tapping
 * named buttons or by sending it the event a word choice produces, and then compare the store, the
 * messages in the sink, the sounds and the nodes on screen. Money and levels live in the store and
 * outlast a screen, so tests that loop over cases set them again, clear the sink and remove the
 * old screen each round.
 */
#include <cmath>

#include "CompanyFixture.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "src/company/MyCompanyPurchaseItemView.h"
#include "src/hunt/MaterialListTableView.h"
#include "src/ui/AutoFadeSpriteView.h"
#include "src/ui/CurrentMoneyView.h"

namespace {

using MyCompanyViewTest = CompanyFixture;

// Null when no dialog is open, which the tests also use to check that one has closed.
MyCompanyPurchaseItemView* upgradeDialog(MyCompanyView* view) {
    auto dialogs = ShellFixture::childrenOf<MyCompanyPurchaseItemView>(view);
    return dialogs.empty() ? nullptr : dialogs.back();
}

std::string labelText(engine::Node* parent, int tag) {
    auto* label = dynamic_cast<engine::Label*>(parent->childByTag(tag));
    return label ? label->string() : "<none>";
}

TEST_F(MyCompanyViewTest, ShowsItsFourBoardsTheCloseButtonAndTheMoney) {
    store().setInt(SAVED_KEY_CURRENT_MONEY, 4321);
    MyCompanyView* view = openCompany();
    struct Board {
        const char* name;
        const char* picture;
        float rotation;
        engine::Vec2 centre;  // where the picture is drawn, design units
    } boards[] = {
        {"staffUpgradeButton", "Images/city/my_company/powerup_company.png", 3, {120, 290}},
        {"speakerUpgradeButton", "Images/city/my_company/powerup_material.png", -5, {250, 290}},
        {"wordPurchaseButton",
         "Images/city/my_company/powerup_purchase_material.png",
         4,
         {100, 206}},
        {"cardShopButton", "Images/city/my_company/powerup_kakin.png", -3, {240, 203}},
    };
    // The boards are found by position: board i has the menu tag kFirstUpgradeButtonTag + i, and
    // its item is tagged i + 1. A new order in the view needs the same order in this table.
    for (std::size_t i = 0; i < 4; ++i) {
        const Board& board = boards[i];
        auto* menu = dynamic_cast<engine::Menu*>(
            view->childByTag(MyCompanyView::kFirstUpgradeButtonTag + static_cast<int>(i)));
        ASSERT_NE(menu, nullptr) << board.name;
        EXPECT_EQ(menu->rotation(), board.rotation) << board.name;
        auto* item = dynamic_cast<engine::MenuItemImage*>(menu->children().front().get());
        EXPECT_EQ(item->tag(), static_cast<int>(i) + 1);
        EXPECT_EQ(item->name(), board.name);
        EXPECT_EQ(dynamic_cast<engine::Sprite*>(item->normalImage())->texture()->path(),
                  board.picture);
        engine::Rect box = item->worldBoundingBox();
        // The boards are turned by 3 to 5 degrees, and the upright box around a turned picture is
        // larger than the picture, so position and width get a margin of 8 units.
        EXPECT_NEAR(middle(box).x, board.centre.x, 8) << board.name;
        EXPECT_NEAR(middle(box).y, board.centre.y, 8) << board.name;
        EXPECT_NEAR(box.size.width / 2, 100, 8) << board.name;
    }
    ASSERT_NE(findNamed("myCompanyCloseButton"), nullptr);
    EXPECT_GT(findNamed("myCompanyCloseButton")->worldBoundingBox().minY() / 2, 50)
        << "the close button sits above the banner";
    auto* money = dynamic_cast<CurrentMoneyView*>(view->childByTag(MyCompanyView::kMoneyWindowTag));
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(labelText(money, CurrentMoneyView::kAmountTag), "4321");
}

TEST_F(MyCompanyViewTest, CloseButtonTellsTheSinkAndLeaves) {
    openCompany();
    tapNamed("myCompanyCloseButton");
    EXPECT_EQ(sink.names(), std::vector<std::string>{"onCloseMyCompanyView"});
    EXPECT_EQ(findNamed("myCompanyCloseButton"), nullptr);
    EXPECT_EQ(soundsPlayed("Sounds/se_button2.mp3"), 1);
}

// Staff ends at level 5 and the speaker at level 8. The step from 7 is worded as going to the
// highest level instead of to Lv8. A price of 0 stands for no further step.
TEST_F(MyCompanyViewTest, UpgradeDialogShowsLevelAndPriceOfEachStep) {
    struct Case {
        int kind, level;
        const char* line;
        int price;  // 0: the highest level, only a close button
    } cases[] = {
        {1, 1, "(現在1人 → 2人)", 1000},  {1, 4, "(現在4人 → 5人)", 30000},
        {1, 5, "すでに最大数です", 0},    {2, 1, "(現在Lv1 → Lv2)", 1000},
        {2, 6, "(現在Lv6 → Lv7)", 25000}, {2, 7, "(現在Lv7 → 最大Lv)", 30000},
        {2, 8, "すでに最大数です", 0},
    };
    MyCompanyView* view = openCompany();
    for (const Case& c : cases) {
        // Written while the screen is already open, so the dialog has to read the level each time
        // it is opened.
        store().setInt(VeskUtil::numberedKey(SAVED_KEY_ARCHIVE, c.kind), c.level);
        tapNamed(c.kind == 1 ? "staffUpgradeButton" : "speakerUpgradeButton");
        MyCompanyPurchaseItemView* dialog = upgradeDialog(view);
        ASSERT_NE(dialog, nullptr) << c.line;
        EXPECT_EQ(labelText(dialog, MyCompanyPurchaseItemView::kLevelLineTag), c.line);
        EXPECT_EQ(dialog->price(), c.price) << c.line;
        if (c.price > 0) {
            EXPECT_EQ(labelText(dialog, MyCompanyPurchaseItemView::kPriceTag),
                      std::to_string(c.price) + "必要");
            EXPECT_NE(findNamed("upgradeYesButton"), nullptr);
            tapNamed("upgradeNoButton");
        } else {
            // At the highest level there is neither a yes button nor a price label, and the dialog
            // is left by a close button with another name.
            EXPECT_EQ(findNamed("upgradeYesButton"), nullptr) << c.line;
            EXPECT_EQ(dialog->childByTag(MyCompanyPurchaseItemView::kPriceTag), nullptr);
            tapNamed("upgradeCloseButton");
        }
        EXPECT_EQ(upgradeDialog(view), nullptr) << c.line;
    }
    // Opening and declining dialogs must send no message.
    EXPECT_TRUE(messages().empty());
}

// Also false when there is no yes button at all, so a false result alone does not prove that the
// button is there.
bool yesIsDimmed() {
    auto* yes = dynamic_cast<engine::MenuItemImage*>(ShellFixture::findNamed("upgradeYesButton"));
    return yes && yes->normalImage()->color() != engine::Color3B{255, 255, 255};
}

// 999 is one short of the first step's price of 1000. The refusal is message 24, and money, level
// and dialog all stay as they were.
TEST_F(MyCompanyViewTest, StaffAtLevelOneWithTooLittleMoneyStaysAndSaysSo) {
    store().setInt(SAVED_KEY_CURRENT_MONEY, 999);
    MyCompanyView* view = openCompany();
    tapNamed("staffUpgradeButton");
    // Too dear: the yes is dimmed and still answers.
    EXPECT_TRUE(yesIsDimmed());
    tapNamed("upgradeYesButton");
    EXPECT_EQ(messages(), std::vector<int>{24});
    EXPECT_EQ(VeskGlobalData::checkArchive(1), 1);
    EXPECT_EQ(money(), 999);
    EXPECT_NE(upgradeDialog(view), nullptr) << "the dialog stays open";
}

// Two cases hold exactly the price, 30000, and end with 0, which shows that the exact amount is
// enough; the third goes from 1500 to 500. The message depends on the upgrade: 27 for staff, 34
// when the speaker reaches its highest level and 28 for its first step.
TEST_F(MyCompanyViewTest, UpgradesSpendTheExactPriceAndRaiseTheLevel) {
    struct Case {
        const char* button;
        int archive, level, money;
        int message;
    } cases[] = {
        {"staffUpgradeButton", 1, 4, 30000, 27},
        {"speakerUpgradeButton", 2, 7, 30000, 34},
        {"speakerUpgradeButton", 2, 1, 1500, 28},
    };
    for (const Case& c : cases) {
        sink.events.clear();
        store().setInt(VeskUtil::numberedKey(SAVED_KEY_ARCHIVE, c.archive), c.level);
        store().setInt(SAVED_KEY_CURRENT_MONEY, c.money);
        MyCompanyView* view = openCompany();
        // Sounds add up over the rounds, so the count is taken before the purchase and compared
        // with one more.
        int cheers = soundsPlayed("Sounds/se_joy_cheer.mp3");
        tapNamed(c.button);
        EXPECT_FALSE(yesIsDimmed());
        tapNamed("upgradeYesButton");
        // Takes the level before the upgrade, since the price belongs to the step that leaves it.
        int price = MyCompanyPurchaseItemView::priceFor(c.archive, c.level);
        EXPECT_EQ(money(), c.money - price) << c.button << " " << c.level;
        // The amount on screen must follow the store at once, without the screen being opened
        // again.
        EXPECT_EQ(labelText(view->moneyWindow(), CurrentMoneyView::kAmountTag),
                  std::to_string(c.money - price));
        EXPECT_EQ(VeskGlobalData::checkArchive(c.archive), c.level + 1);
        EXPECT_EQ(messages(), std::vector<int>{c.message});
        EXPECT_EQ(soundsPlayed("Sounds/se_joy_cheer.mp3"), cheers + 1);
        EXPECT_NE(findNamed("celebrationBurst"), nullptr);
        EXPECT_EQ(upgradeDialog(view), nullptr);
        // Without this the next round would have two company screens with the same button names.
        view->removeFromParent();
    }
    // At the top the dialog only says so.
    MyCompanyView* view = openCompany();
    // Staff is still at level 5 from the first case. With plenty of money, only the level can be
    // the reason for the missing yes button.
    store().setInt(SAVED_KEY_CURRENT_MONEY, 100000);
    tapNamed("staffUpgradeButton");
    EXPECT_EQ(labelText(upgradeDialog(view), MyCompanyPurchaseItemView::kLevelLineTag),
              "すでに最大数です");
    EXPECT_EQ(findNamed("upgradeYesButton"), nullptr);
}

// The dialog must swallow taps meant for the screen under it: no second dialog opens, the first
// stays the staff one, and the close button reports nothing.
TEST_F(MyCompanyViewTest, TheBoardsBehindAnOpenDialogDoNotRespond) {
    MyCompanyView* view = openCompany();
    tapNamed("staffUpgradeButton");
    ASSERT_EQ(childrenOf<MyCompanyPurchaseItemView>(view).size(), 1u);
    tapNamed("speakerUpgradeButton");
    tapNamed("myCompanyCloseButton");
    EXPECT_EQ(childrenOf<MyCompanyPurchaseItemView>(view).size(), 1u);
    EXPECT_EQ(upgradeDialog(view)->kind(), 1);
    EXPECT_TRUE(sink.events.empty());
}

// Word 3 costs 50. With 40 it is refused with message 24, with 50 it is sold and leaves 0, and
// with 60 it leaves 10. Holding 998 still allows one more, while 999 is refused with message 48
// and no money is taken.
TEST_F(MyCompanyViewTest, AWordCostsItsValueOrIsRefused) {
    // A word held 999 times is refused as well: the price would buy nothing.
    struct Case {
        int money;
        int held;  // -1: never held
        int left, stock;
        std::vector<int> messages;
    } cases[] = {{40, -1, 40, 0, {24}},
                 {60, -1, 10, 1, {}},
                 {50, -1, 0, 1, {}},
                 {60, 999, 60, 999, {48}},
                 {60, 998, 10, 999, {}}};
    for (const Case& c : cases) {
        sink.events.clear();
        store().setInt(SAVED_KEY_CURRENT_MONEY, c.money);
        std::string key = VeskUtil::numberedKey(SAVED_KEY_MATERIAL_STATE, 3);
        // Removing the key differs from storing 0: it sets up a word with no saved entry, whose
        // first purchase must still give a stock of 1.
        if (c.held < 0)
            VeskUtil::removeValueFromUserDefault(key, VeskUtil::kIntValue);
        else
            store().setInt(key, c.held);
        MyCompanyView* view = openCompany();
        int picks = soundsPlayed("Sounds/se_pick_material.mp3");
        // Sends the event straight to the screen, so the word list need not be open.
        view->eventFromView("onMaterialSelected", 3);
        EXPECT_EQ(money(), c.left) << c.money;
        EXPECT_EQ(VeskGlobalData::getMaterialStock(3), c.stock) << c.money;
        EXPECT_EQ(messages(), c.messages) << c.money;
        // A purchase shows as a change in money. Only then may the flash and the pick sound
        // appear; a refusal gives neither.
        bool bought = c.left != c.money;
        EXPECT_EQ(childrenOf<AutoFadeSpriteView>(view).size(), bought ? 1u : 0u);
        EXPECT_EQ(soundsPlayed("Sounds/se_pick_material.mp3"), picks + (bought ? 1 : 0));
        view->removeFromParent();
        seconds(0.6);
    }
}

// A purchase saves the price and what it bought in one commit: a crash never keeps the one
// without the other.
TEST_F(MyCompanyViewTest, AWordOrAnUpgradeIsPaidAndGivenInOneCommit) {
    // Enough for both purchases: the word takes 50 and leaves 29950, then the staff step from
    // level 1 takes 1000.
    store().setInt(SAVED_KEY_CURRENT_MONEY, 30000);
    MyCompanyView* view = openCompany();
    int commits = store().commitCount();
    view->eventFromView("onMaterialSelected", 3);
    EXPECT_EQ(store().commitCount(), commits + 1) << "a word";
    EXPECT_EQ(VeskGlobalData::getMaterialStock(3), 1);

    tapNamed("staffUpgradeButton");
    // Counted again once the dialog is open, so that anything saved by opening it is not charged
    // to the purchase.
    commits = store().commitCount();
    tapNamed("upgradeYesButton");
    EXPECT_EQ(store().commitCount(), commits + 1) << "an upgrade";
    EXPECT_EQ(VeskGlobalData::checkArchive(1), 2);
    EXPECT_LT(money(), 29950);
}

// An unknown word number must leave the money alone and write one log line, without a message to
// the player. The log is cleared after opening so that only this event's line is counted.
TEST_F(MyCompanyViewTest, AWordThatIsNotInTheTablesIsNotSold) {
    store().setInt(SAVED_KEY_CURRENT_MONEY, 500);
    MyCompanyView* view = openCompany();
    clearLog();
    view->eventFromView("onMaterialSelected", 999);
    EXPECT_EQ(money(), 500);
    EXPECT_EQ(log().size(), 1u);
    EXPECT_TRUE(messages().empty());
}

// The flash starts at 160 and is 200 wide, so it runs to 360, past the right edge of the 320 unit
// screen. It must remove itself within 0.6 seconds.
TEST_F(MyCompanyViewTest, TheWordFlashLightsTheMoneyAndGoes) {
    store().setInt(SAVED_KEY_CURRENT_MONEY, 100);
    MyCompanyView* view = openCompany();
    view->eventFromView("onMaterialSelected", 5);
    auto flashes = childrenOf<AutoFadeSpriteView>(view);
    ASSERT_EQ(flashes.size(), 1u);
    EXPECT_EQ(flashes[0]->texture()->path(), "Images/util/command_button_flash_effect_white.png");
    EXPECT_EQ(flashes[0]->color(), (engine::Color3B{255, 255, 128}));
    engine::Rect box = flashes[0]->worldBoundingBox();
    EXPECT_NEAR(box.minX() / 2, 160, 0.5);
    EXPECT_NEAR(box.size.width / 2, 200, 0.5);
    EXPECT_NEAR(box.maxY() / 2, VeskUtil::convert480HeightToScreenHeight(500), 0.5);
    seconds(0.6);
    EXPECT_TRUE(childrenOf<AutoFadeSpriteView>(view).empty());
}

// Word 5 costs 20, so 75 pays for three: 55, 35, then 15 left. The fourth tap is refused with
// message 24 and the stock stays at 3. The list stays open after each purchase and goes only on
// cancel.
TEST_F(MyCompanyViewTest, TheWordListSellsWordsUntilCancelled) {
    store().setInt(SAVED_KEY_CURRENT_MONEY, 75);
    store().setInt(VeskUtil::numberedKey(SAVED_KEY_MATERIAL_STATE, 5), 0);
    MyCompanyView* view = openCompany();
    tapNamed("wordPurchaseButton");
    auto lists = childrenOf<MaterialListTableView>(view);
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(sink.events.back(), (std::pair<std::string, engine::Value>{"onTutorialEvent", 35}));
    // Five menus with consecutive tags, starting at the close button's, must be disabled while the
    // list is open.
    for (int tag = MyCompanyView::kCloseButtonTag; tag <= MyCompanyView::kCloseButtonTag + 4; ++tag)
        EXPECT_FALSE(dynamic_cast<engine::Menu*>(view->childByTag(tag))->isEnabled()) << tag;

    tapNamed("materialButton5");
    tapNamed("materialButton5");
    tapNamed("materialButton5");
    EXPECT_EQ(VeskGlobalData::getMaterialStock(5), 3);
    EXPECT_EQ(money(), 15);
    tapNamed("materialButton5");
    EXPECT_EQ(messages(), std::vector<int>{24});
    EXPECT_EQ(VeskGlobalData::getMaterialStock(5), 3);

    tapNamed("materialListCancelButton");
    EXPECT_TRUE(childrenOf<MaterialListTableView>(view).empty());
    // Opening a dialog proves that cancelling the list has enabled the boards again.
    tapNamed("staffUpgradeButton");
    EXPECT_EQ(childrenOf<MyCompanyPurchaseItemView>(view).size(), 1u) << "the boards work again";
}

}  // namespace
