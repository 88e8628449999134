/*
 * Takes a MyAdButton through its appear and disappear calls and checks what the player would see
 * and what is saved. Each test puts the button into the fixture's scene, moves time on with
 * seconds(), then reads back its position, picture, log lines and stored count. The skip count
 * lives in the store and so outlasts a single button, which lets a test write it before onAppear()
 * to decide whether that call slides the button in.
 */
#include <gtest/gtest.h>

#include "HireFixture.h"
#include "engine/platform/AppConfig.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "src/hire/MyAdButton.h"

using engine::Ref;

class MyAdButtonTest : public HireFixture {
protected:
    // The scene keeps the view alive once the local Ref is gone, so the pointer is good only until
    // the view is removed.
    MyAdButton* button() {
        Ref<MyAdButton> view = MyAdButton::create({}, &sink);
        EXPECT_TRUE(view);
        scene->addChild(view);
        return view.get();
    }
    static float left(engine::Node* view) { return view->worldBoundingBox().minX() / scale(); }
    static std::string icon(MyAdButton* view) {
        auto* sprite = dynamic_cast<engine::Sprite*>(view->childByTag(MyAdButton::kIconTag));
        return sprite->texture()->path();
    }
    // The button's picture is drawn centred on its box's lower-left corner.
    static void tapButton(MyAdButton* view) {
        engine::Vec2 at = view->childByTag(MyAdButton::kButtonTag)->convertToWorldSpace({0, 0});
        tap(at.x / scale(), at.y / scale());
    }
};

TEST_F(MyAdButtonTest, SlidesInOnEveryThirdEmptyFloorCountedInTheStore) {
    MyAdButton* view = button();
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(icon(view), "Images/saiyou/my_ad_icon_image_dummy.png");
    EXPECT_NEAR(view->worldBoundingBox().maxY() / scale(), 190, 0.01);
    view->onAppear();
    EXPECT_EQ(storedInt(SAVED_KEY_MY_AD_SKIP_COUNT), 1);
    view->onAppear();
    EXPECT_EQ(storedInt(SAVED_KEY_MY_AD_SKIP_COUNT), 2);
    EXPECT_FALSE(view->isVisible());

    // A new floor (a restart) carries the count on.
    view->removeFromParent();
    view = button();
    // The count of 2 left by the first button makes this the third call, which shows the button
    // and starts again at 0.
    view->onAppear();
    EXPECT_EQ(storedInt(SAVED_KEY_MY_AD_SKIP_COUNT), 0);
    EXPECT_TRUE(view->isVisible());
    EXPECT_NEAR(left(view), -200, 0.01);
    EXPECT_EQ(icon(view), std::string("Images/saiyou/my_ad_icons/my_ad_promo") +
                              static_cast<char>('a' + view->appIndex()) + ".png");
    // Of the 200 points to travel 100 are done after 0.1 s, and a further 0.15 s is more than the
    // rest needs.
    seconds(0.1);
    EXPECT_NEAR(left(view), -100, 5);
    seconds(0.15);
    EXPECT_NEAR(left(view), 0, 0.01);
}

// An edited count at the largest number slides the button in and starts again, rather than
// wrapping round to a negative count that would keep it away for good.
TEST_F(MyAdButtonTest, ACountAtTheLargestNumberStillShowsTheButton) {
    storeInt(SAVED_KEY_MY_AD_SKIP_COUNT, 2147483647);
    MyAdButton* view = button();
    view->onAppear();
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(storedInt(SAVED_KEY_MY_AD_SKIP_COUNT), 0);
}

TEST_F(MyAdButtonTest, SlidesOutOnlyWhenShown) {
    MyAdButton* view = button();
    view->onDisappear();
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(view->numberOfRunningActions(), 0u);

    // With 2 stored, a single onAppear() is the third one and shows the button.
    storeInt(SAVED_KEY_MY_AD_SKIP_COUNT, 2);
    view->onAppear();
    seconds(0.3);
    view->onDisappear();
    seconds(0.1);
    // Partway out the button is still visible; it hides only when the slide has ended.
    EXPECT_TRUE(view->isVisible());
    EXPECT_LT(left(view), 0);
    seconds(0.15);
    EXPECT_FALSE(view->isVisible());
    EXPECT_NEAR(left(view), -200, 0.01);
}

TEST_F(MyAdButtonTest, PressOpensTheStorePageOfTheAppShownUnlessTurnedOff) {
    // The links are numbered from 1 and appIndex() from 0, hence the + 1 in the check below.
    for (int i = 1; i <= MyAdButton::kAppCount; ++i)
        engine::AppConfig::shared().set("store.promo_link_" + std::to_string(i),
                                        "https://example.test/app" + std::to_string(i));
    storeInt(SAVED_KEY_MY_AD_SKIP_COUNT, 2);
    MyAdButton* view = button();
    view->onAppear();
    seconds(0.3);
    engine::Log::takeRecent();
    tapButton(view);
    EXPECT_TRUE(logged("host: execOpenURL https://example.test/app" +
                       std::to_string(view->appIndex() + 1)));
    view->setTouchState(false);
    tapButton(view);
    EXPECT_FALSE(logged("execOpenURL"));
    view->setTouchState(true);
    tapButton(view);
    EXPECT_TRUE(logged("execOpenURL"));
    // AppConfig is shared by the whole process, so links left in it would reach later tests.
    engine::AppConfig::shared().clear();
}
