#include <gtest/gtest.h>

#include "OffscreenFrame.h"
#include "UiFixture.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "src/core/DesignSpace.h"
#include "src/core/SavedKeys.h"
#include "src/ui/BusinessCardWindow.h"
#include "src/ui/CommonDialogView.h"
#include "src/ui/CurrentMoneyView.h"
#include "src/ui/ViewHelper.h"

using engine::Ref;

// Draws the dialog and the widgets into a 640 x 1136 frame and keeps the PNGs in the temporary
// folder, so that a person can look at them; the checks read a few telling pixels.
class UiScreenshotTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        ASSERT_TRUE(OffscreenFrame::renderer().isOpen());
        engine::Director::shared().setRenderer(&OffscreenFrame::renderer());
        scene->addChild(engine::LayerColor::create({90, 140, 200, 255}));
    }
    void TearDown() override {
        // The director outlives this test, so it must give up the renderer here, before the scene
        // ends.
        engine::Director::shared().setRenderer(nullptr);
        UiFixture::TearDown();
    }

    RecordingSink sink;
};

TEST_F(UiScreenshotTest, OpenDialogShowsAWhiteWindowOverADimmedScreen) {
    Ref<CommonDialogView> dialog = CommonDialogView::create(
        {{"objId", 1},
         {"detailType", 2},
         {"mainMessage", "魔法の名刺を使いますか？"},
         {"subMessage", "名刺を使用すると、+現在進んでいる選考が+一瞬で完了します。"}},
        &sink);
    scene->addChild(dialog);
    dialog->addContextButton("Images/common/boost_checkbox_cut_off.png", {200, 40}, {160, 420});
    seconds(0.5);
    OffscreenFrame::save("ui_common_dialog.png");
    engine::Color4B dimmed = OffscreenFrame::pixelAt(5, 100);
    // The veil lets 60 % through: 200 * 0.6 = 120, inside the accepted range of 100 to 140.
    EXPECT_LT(dimmed.b, 200 * 0.7);  // the background behind the 40 % black veil
    EXPECT_GT(dimmed.b, 200 * 0.5);
    engine::Color4B window = OffscreenFrame::pixelAt(20, 300);
    EXPECT_GT(window.r, 230);
    EXPECT_GT(window.g, 230);
}

TEST_F(UiScreenshotTest, CardAndMoneyWindows) {
    // These three values must be in the store before create, because the windows are built from
    // them.
    engine::SettingsStore::shared().setInt(SAVED_KEY_BOOST_ITEM, 12);
    engine::SettingsStore::shared().setInt(SAVED_KEY_CURRENT_MONEY, 3450);
    engine::SettingsStore::shared().setInt(SAVED_KEY_PURCHASE_ITEM_TAPPED, 1);
    Ref<BusinessCardWindow> card = BusinessCardWindow::create({}, &sink);
    ViewHelper::setOrigin(card, 190, 470);
    scene->addChild(card);
    Ref<CurrentMoneyView> money = CurrentMoneyView::create();
    ViewHelper::setOrigin(money, 5, 400);
    scene->addChild(money);
    card->drawMessageWindow(1);
    // Nine frames: long enough for the result picture to be fully visible and too short for it to
    // have vanished again.
    seconds(0.15);
    OffscreenFrame::save("ui_card_window.png");
    engine::Color4B cardPixel = OffscreenFrame::pixelAt(200, 440);
    // The point lies 10 units right of and 30 below the window's top-left corner; one differing
    // channel is enough to show that something covers the layer.
    EXPECT_FALSE(cardPixel.r == 90 && cardPixel.g == 140 && cardPixel.b == 200);
    auto* count = dynamic_cast<engine::Label*>(card->childByTag(BusinessCardWindow::kCountTag));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->string(), "x12");
    auto* amount = dynamic_cast<engine::Label*>(money->childByTag(CurrentMoneyView::kAmountTag));
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->string(), "3450");
    // The tap hint asked for before shows on the card window.
    EXPECT_TRUE(card->childByTag(BusinessCardWindow::kHintTag)->isVisible());
}

namespace {

// The mean colour of the 3 x 3 window pixels around a point, y up.
engine::Color3B meanAround(float x, float y) {
    int r = 0, g = 0, b = 0;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            engine::Color4B p = OffscreenFrame::renderer().pixelAt(static_cast<int>(x) + dx,
                                                                   static_cast<int>(y) + dy);
            r += p.r;
            g += p.g;
            b += p.b;
        }
    }
    return {static_cast<uint8_t>(r / 9), static_cast<uint8_t>(g / 9), static_cast<uint8_t>(b / 9)};
}

}  // namespace

// A 640 x 680 window: the design 453 pixels wide from 93.3, with margins of 66 units. A band
// shows what lies as far in from the design's edge as it lies out, dimmed (at points where the
// picture the wrong way round would show another colour), and no pixel between the design and a
// band is left undrawn.
TEST_F(UiScreenshotTest, SideBandsShowTheBackgroundMirroredAndDimmed) {
    useWindowWidth(640, 680);
    scene->addChild(engine::LayerColor::create({90, 140, 200, 255}));
    Ref<engine::Node> screen = engine::Node::create();
    screen->setPosition(DesignSpace::margin(), 0);
    scene->addChild(screen);
    screen->addChild(ViewHelper::createPicture("Images/city/city_bg.png", {0, 568}, {320, 568}));
    ViewHelper::addSideBands(screen, {"Images/city/city_bg.png", 568, 568, {}, {}});
    OffscreenFrame::save("ui_side_bands.png");
    float s = DesignSpace::scale(), margin = DesignSpace::margin();
    struct Case {
        float inDesign;  // design units from the left edge
        float inBand;
        float y;
    };
    for (Case c :
         {Case{20, -20, 242}, Case{53, -53, 242}, Case{261, 379, 290}, Case{300, 340, 248}}) {
        engine::Color3B design = meanAround(margin + c.inDesign * s, c.y * s);
        engine::Color3B band = meanAround(margin + c.inBand * s, c.y * s);
        float dim = ViewHelper::kSideBandTint.r / 255.0f;
        EXPECT_NEAR(band.r, design.r * dim, 12) << c.inBand;
        EXPECT_NEAR(band.g, design.g * dim, 12) << c.inBand;
        EXPECT_NEAR(band.b, design.b * dim, 12) << c.inBand;
    }
    for (int column : {92, 93, 545, 546, 547}) {
        for (int y : {100, 400, 600}) {
            engine::Color4B seam = OffscreenFrame::renderer().pixelAt(column, y);
            EXPECT_FALSE(seam.r == 90 && seam.g == 140 && seam.b == 200) << column << " " << y;
        }
    }
}
