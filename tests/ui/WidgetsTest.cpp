/*
 * Drives the money and card windows through their public calls and taps, and checks the labels on
 * screen together with the values in the settings store. Both windows work from the store, so the
 * tests set a saved number, build or refresh a window and read the label back. The tap hint is a
 * small state kept in the store as well: 1 when asked for, 2 once a newly built window has shown
 * it, 3 after the tap. What a card window does depends on that number at the time it is built.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/scene/Label.h"
#include "src/core/SavedKeys.h"
#include "src/ui/AutoFadeSpriteView.h"
#include "src/ui/BusinessCardWindow.h"
#include "src/ui/CurrentMoneyView.h"
#include "src/ui/ViewHelper.h"

using engine::Ref;

class WidgetsTest : public UiFixture {
protected:
    // The tag must belong to a Label, because the result of the cast is used at once.
    static std::string text(engine::Node* view, int tag) {
        return dynamic_cast<engine::Label*>(view->childByTag(tag))->string();
    }

    BusinessCardWindow* cardWindow() {
        Ref<BusinessCardWindow> window = BusinessCardWindow::create({}, &sink);
        EXPECT_TRUE(window);
        ViewHelper::setOrigin(window, 100, 200);
        // The scene's child list keeps the window alive after the local Ref is gone, so the plain
        // pointer stays good while the window is in the scene. Each window goes to the same spot,
        // so a newer one covers the older ones.
        scene->addChild(window);
        return window.get();
    }
    static bool hintShown(BusinessCardWindow* window) {
        return window->childByTag(BusinessCardWindow::kHintTag)->isVisible();
    }
    // The card picture is drawn centred on its button box's lower-left corner.
    static void tapCard(BusinessCardWindow* window) {
        engine::Vec2 centre =
            window->childByTag(BusinessCardWindow::kButtonTag)->convertToWorldSpace({0, 0});
        // The world point is in pixels and tap multiplies by the scale, so it is divided out
        // first.
        tap(centre.x / scale(), centre.y / scale());
    }

    RecordingSink sink;
};

TEST_F(WidgetsTest, MoneyViewShowsTheSavedAmountCentredOnItsWindow) {
    Ref<CurrentMoneyView> money = CurrentMoneyView::create();
    ASSERT_TRUE(money);
    EXPECT_EQ(money->texture()->path(), "Images/common/money_window.png");
    EXPECT_EQ(text(money, CurrentMoneyView::kAmountTag), "0");
    auto* label = dynamic_cast<engine::Label*>(money->childByTag(CurrentMoneyView::kAmountTag));
    EXPECT_EQ(label->fontName(), "ArialRoundedMTBold");
    EXPECT_EQ(label->fontSize(), 40);
    EXPECT_EQ(label->color(), (engine::Color3B{0, 0, 0}));
    engine::Rect box = label->boundingBox();
    // The label's middle is fixed at (120, 21) units, so a longer amount grows equally to both
    // sides.
    EXPECT_FLOAT_EQ(box.minX() + box.size.width / 2, 120 * scale());
    EXPECT_FLOAT_EQ(box.minY() + box.size.height / 2, 21 * scale());
}

TEST_F(WidgetsTest, MoneyCountsUpAndNeverBelowZero) {
    Ref<CurrentMoneyView> money = CurrentMoneyView::create();
    money->addPrice(300);
    EXPECT_EQ(storedInt(SAVED_KEY_CURRENT_MONEY), 300);
    money->addPrice(1200);
    EXPECT_EQ(text(money, CurrentMoneyView::kAmountTag), "1500");

    // The store is changed without the view knowing; updatePrice reads it again.
    storeInt(SAVED_KEY_CURRENT_MONEY, 120);
    money->updatePrice();
    EXPECT_EQ(text(money, CurrentMoneyView::kAmountTag), "120");
    // 120 - 500 would be negative, and the amount stops at 0 in the store and on the label.
    money->addPrice(-500);
    EXPECT_EQ(storedInt(SAVED_KEY_CURRENT_MONEY), 0);
    EXPECT_EQ(text(money, CurrentMoneyView::kAmountTag), "0");

    storeInt(SAVED_KEY_CURRENT_MONEY, 2147483000);
    // Only 647 are left up to the largest int, so adding 1000 has to stop there and not wrap to a
    // negative amount. The sum starts from the store, as the label still showed 0.
    money->addPrice(1000);
    EXPECT_EQ(storedInt(SAVED_KEY_CURRENT_MONEY), 2147483647);
}

TEST_F(WidgetsTest, CardCountReadsTheSavedCards) {
    struct Case {
        int cards;
        const char* shown;
    };
    // The case with 1 card must stay last: the window built after the loop starts from it.
    for (Case c : {Case{0, "0"}, Case{12, "x12"}, Case{1, "x1"}}) {
        storeInt(SAVED_KEY_BOOST_ITEM, c.cards);
        BusinessCardWindow* window = cardWindow();
        EXPECT_EQ(text(window, BusinessCardWindow::kCountTag), c.shown);
    }
    BusinessCardWindow* window = cardWindow();
    EXPECT_EQ(window->contentSize(), (engine::Size{120 * scale(), 45 * scale()}));
    window->addValue(-1);
    // The first call uses up the one saved card; the second finds none and leaves the count at 0.
    window->addValue(-1);
    EXPECT_EQ(storedInt(SAVED_KEY_BOOST_ITEM), 0);
    EXPECT_EQ(text(window, BusinessCardWindow::kCountTag), "0");
    window->addValue(3);
    EXPECT_EQ(text(window, BusinessCardWindow::kCountTag), "x3");
}

TEST_F(WidgetsTest, CardTapReportsToTheSceneUnlessDisabled) {
    BusinessCardWindow* window = cardWindow();
    tapCard(window);
    EXPECT_EQ(sink.names(), (std::vector<std::string>{"onBusinessCardTouch"}));
    EXPECT_TRUE(sink.events[0].second.isNull());
    // A disabled button swallows the tap without an event, and enabling it again brings the events
    // back.
    window->setButtonState(false);
    tapCard(window);
    EXPECT_EQ(sink.events.size(), 1u);
    window->setButtonState(true);
    tapCard(window);
    EXPECT_EQ(sink.events.size(), 2u);
}

TEST_F(WidgetsTest, TapHintShowsOnceAndGoesOnTheFirstTap) {
    BusinessCardWindow* first = cardWindow();
    EXPECT_FALSE(hintShown(first));
    // Asking for the hint shows it at once on this window and saves 1, so that the next window
    // built shows it too.
    first->enableTapHelp();
    EXPECT_TRUE(hintShown(first));
    EXPECT_EQ(storedInt(SAVED_KEY_PURCHASE_ITEM_TAPPED), 1);
    seconds(0.25);
    EXPECT_EQ(first->childByTag(BusinessCardWindow::kHintTag)->opacity(), 255);

    BusinessCardWindow* second = cardWindow();
    EXPECT_TRUE(hintShown(second));
    EXPECT_EQ(storedInt(SAVED_KEY_PURCHASE_ITEM_TAPPED), 2);
    // The saved value is 2 by now, so a third window is built without the hint.
    BusinessCardWindow* third = cardWindow();
    EXPECT_FALSE(hintShown(third));

    third->removeFromParent();  // it lies over the second one
    tapCard(second);
    EXPECT_FALSE(hintShown(second));
    EXPECT_EQ(storedInt(SAVED_KEY_PURCHASE_ITEM_TAPPED), 3);
    // With 3 saved, a new window no longer offers the hint.
    EXPECT_FALSE(cardWindow()->childByTag(BusinessCardWindow::kHintTag)->isVisible());
}

TEST_F(WidgetsTest, TapOnAWindowBuiltWhileTheHintShowsElsewhereCountsAsTheTap) {
    // With 2 saved, the window shows no hint of its own, yet its tap still moves the state on to
    // 3.
    storeInt(SAVED_KEY_PURCHASE_ITEM_TAPPED, 2);
    BusinessCardWindow* window = cardWindow();
    EXPECT_FALSE(hintShown(window));
    tapCard(window);
    EXPECT_EQ(storedInt(SAVED_KEY_PURCHASE_ITEM_TAPPED), 3);
}

TEST_F(WidgetsTest, TapOnAWindowBuiltAfterTheHintWasTappedKeepsTheProgress) {
    storeInt(SAVED_KEY_PURCHASE_ITEM_TAPPED, 3);
    BusinessCardWindow* window = cardWindow();
    window->enableTapHelp();  // asked again by a later tutorial
    tapCard(window);
    // This window was built with 3 saved, so its tap neither hides the hint nor advances the
    // state: enableTapHelp wrote 1, and 1 is what stays.
    EXPECT_TRUE(hintShown(window));
    EXPECT_EQ(storedInt(SAVED_KEY_PURCHASE_ITEM_TAPPED), 1);
}

TEST_F(WidgetsTest, ResultPicturePopsUpBelowTheCardAndVanishes) {
    BusinessCardWindow* window = cardWindow();
    std::size_t before = window->childCount();
    window->drawMessageWindow(1);
    ASSERT_EQ(window->childCount(), before + 1);
    // The picture is appended as the newest child, so it is found at the back of the list.
    auto* message = dynamic_cast<AutoFadeSpriteView*>(window->children().back().get());
    ASSERT_TRUE(message);
    EXPECT_EQ(message->texture()->path(), "Images/saiyou/hire_boost_msg.png");
    EXPECT_EQ(message->opacity(), 0);
    engine::Rect box = message->boundingBox();
    // The size on screen is set to 90 x 65 units, whatever size the picture file has.
    EXPECT_NEAR(box.size.width, 90 * scale(), 0.01);
    EXPECT_NEAR(box.size.height, 65 * scale(), 0.01);
    seconds(0.15);
    EXPECT_EQ(message->opacity(), 255);
    // The picture removes itself when its fade is over, and the child count returns to the earlier
    // one.
    seconds(0.5);
    EXPECT_EQ(window->childCount(), before);

    // An unknown type adds no child and is only logged.
    window->drawMessageWindow(9);
    EXPECT_EQ(window->childCount(), before);
    EXPECT_TRUE(logged("type 9"));
}

TEST_F(WidgetsTest, FadingTheCardWindowFadesItsParts) {
    BusinessCardWindow* window = cardWindow();
    window->pauseTimer();
    // The window hands its opacity on to the button and the count; otherwise they would stay
    // visible while it fades.
    window->setOpacity(0);
    EXPECT_EQ(window->childByTag(BusinessCardWindow::kButtonTag)->opacity(), 0);
    EXPECT_EQ(window->childByTag(BusinessCardWindow::kCountTag)->opacity(), 0);
    frames(2);
}
