/*
 * Opens message dialogs of various detail types and checks their layout, opening animation, events
 * and hold on touches. A helper creates each dialog with object id 7 and adds it to the scene;
 * positions are then compared in design units and buttons tapped through the dispatcher. Tests
 * that expect a button to respond first let half a second pass, because buttons stay hidden while
 * the window unfolds and then fade in. A closing button sends its event and takes the dialog out
 * of the scene, so tests that look at it afterwards hold their own reference.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "UiFixture.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Menu.h"
#include "src/ui/CommonDialogView.h"
#include "src/ui/RectPolygon.h"
#include "src/ui/ViewHelper.h"
#include "src/ui/WhiteFrameWindowView.h"

using engine::Ref;

namespace {

constexpr engine::Color3B kDarkRed{80, 0, 0};
constexpr engine::Color3B kRed{128, 0, 0};

}  // namespace

class CommonDialogViewTest : public UiFixture {
protected:
    // Returns a plain pointer: the local reference ends here and the scene keeps the dialog alive.
    // A caller that lets the dialog close must hold a Ref of its own. Empty messages are left out
    // of the parameters instead of being passed as empty strings.
    CommonDialogView* open(int detailType, const std::string& main, const std::string& sub = "") {
        engine::Dict params{{"objId", 7}, {"detailType", detailType}};
        if (!main.empty())
            params.set("mainMessage", main);
        if (!sub.empty())
            params.set("subMessage", sub);
        Ref<CommonDialogView> dialog = CommonDialogView::create(params, &sink);
        // ASSERT_TRUE cannot be used in a function that returns a value, so this only records the
        // failure.
        EXPECT_TRUE(dialog);
        scene->addChild(dialog);
        return dialog.get();
    }

    // Lines are numbered through, main lines first: after two main lines, k = 2 is the first sub
    // line.
    static engine::LabelBMFont* line(CommonDialogView* dialog, int k) {
        return dynamic_cast<engine::LabelBMFont*>(
            dialog->childByTag(CommonDialogView::kFirstLineTag + k));
    }
    // The window's height in design units, from its content size.
    static float windowHeight(CommonDialogView* dialog) {
        return dialog->childByTag(CommonDialogView::kWindowTag)->contentSize().height / scale();
    }
    // Where a button's box is centred, in design units.
    static engine::Vec2 buttonCentre(CommonDialogView* dialog, int tag) {
        engine::Node* button = dialog->childByTag(tag);
        // The position is the upper-left corner of the box, so the centre lies half a width to the
        // right and half a height down.
        engine::Vec2 p = button->position();
        engine::Size size = button->contentSize();
        return {(p.x + size.width / 2) / scale(), (p.y - size.height / 2) / scale()};
    }
    // A tap on the picture of a button (drawn centred on its box's lower-left corner).
    void tapButton(CommonDialogView* dialog, int tag) {
        engine::Node* button = dialog->childByTag(tag);
        engine::Vec2 corner = button->convertToWorldSpace({0, 0});
        tap(corner.x / scale(), corner.y / scale());
    }

    RecordingSink sink;
};

TEST_F(CommonDialogViewTest, TwoMainLinesWithAButtonPair) {
    // A '+' in the message starts a new line and is not shown itself.
    CommonDialogView* dialog = open(2, "魔法の名刺を+使いますか？");
    EXPECT_EQ(dialog->lineCount(), 2);
    EXPECT_FLOAT_EQ(windowHeight(dialog), 150);
    EXPECT_EQ(line(dialog, 0)->string(), "魔法の名刺を");
    // The first line sits at half the window height plus 270: 75 + 270 = 345. The next is 25
    // lower.
    EXPECT_EQ(line(dialog, 0)->position(), ViewHelper::getScalePos(160, 345));
    EXPECT_EQ(line(dialog, 1)->position(), ViewHelper::getScalePos(160, 320));
    EXPECT_EQ(line(dialog, 0)->anchorPoint(), (engine::Vec2{0.5f, 1}));
    EXPECT_FLOAT_EQ(line(dialog, 0)->scaleX(), 1.4f);
    EXPECT_EQ(line(dialog, 0)->color(), (engine::Color3B{0, 0, 0}));
    EXPECT_EQ(line(dialog, 0)->alignment(), engine::TextAlign::Center);
    // The buttons sit on the window's bottom edge: its centre is at 280, and 280 - 150 / 2 = 205.
    EXPECT_EQ(buttonCentre(dialog, CommonDialogView::kSingleOrLeftButtonTag),
              (engine::Vec2{130, 205}));
    EXPECT_EQ(buttonCentre(dialog, CommonDialogView::kRightButtonTag), (engine::Vec2{300, 205}));
    // The polygon is the first child, so it is drawn behind the window, the lines and the buttons.
    EXPECT_NE(dynamic_cast<RectPolygon*>(dialog->children().front().get()), nullptr);
    EXPECT_NE(dynamic_cast<WhiteFrameWindowView*>(dialog->childByTag(10025)), nullptr);
    EXPECT_EQ(dialog->childByTag(10025)->position(), ViewHelper::getScalePos(160, 280));
}

TEST_F(CommonDialogViewTest, DetailTypesPickButtonsHeightAndSubLineColour) {
    struct Case {
        int type;
        bool pair;
        float height;  // two main lines and one sub line: 150, or 100 for types 3 and 4
        engine::Color3B sub;
    };
    // Height, number of buttons and sub-line colour vary independently: 3 and 4 share the low
    // window but not the button pair, and 6 and 8 have the red sub line with a single button.
    const Case cases[] = {
        {0, false, 150, kDarkRed},  {2, true, 150, kDarkRed}, {3, true, 100, kDarkRed},
        {4, false, 100, kDarkRed},  {5, true, 150, kRed},     {6, false, 150, kRed},
        {7, false, 150, kDarkRed},  {8, false, 150, kRed},    {9, true, 150, kRed},
        {10, false, 150, kDarkRed}, {11, true, 150, kRed},    {12, true, 150, kRed},
        {13, false, 150, kDarkRed},
    };
    for (const Case& c : cases) {
        CommonDialogView* dialog = open(c.type, "一+二", "三");
        EXPECT_FLOAT_EQ(windowHeight(dialog), c.height) << c.type;
        // A single button uses the same tag as the left one of a pair, so the right tag alone
        // tells the two layouts apart.
        EXPECT_EQ(dialog->childByTag(CommonDialogView::kRightButtonTag) != nullptr, c.pair)
            << c.type;
        EXPECT_NE(dialog->childByTag(CommonDialogView::kSingleOrLeftButtonTag), nullptr);
        if (!c.pair) {
            EXPECT_EQ(buttonCentre(dialog, CommonDialogView::kSingleOrLeftButtonTag).x, 210);
        }
        EXPECT_EQ(line(dialog, 2)->color(), c.sub) << c.type;
        EXPECT_EQ(line(dialog, 2)->alignment(), engine::TextAlign::Left);
        EXPECT_FLOAT_EQ(line(dialog, 2)->scaleX(), 1.3f);
        // Clears the scene so that the dialogs of earlier cases do not pile up under the next one.
        dialog->removeFromParent();
    }
}

TEST_F(CommonDialogViewTest, FourLinesMakeATallerWindow) {
    CommonDialogView* dialog = open(2, "一+二", "三+四");
    EXPECT_FLOAT_EQ(windowHeight(dialog), 170);
    // Main lines from int(85 + 270) = 355, then the sub lines 10 lower.
    EXPECT_EQ(line(dialog, 1)->position(), ViewHelper::getScalePos(160, 330));
    // One line step of 25 and the extra 10 below the last main line: 330 - 25 - 10 = 295.
    EXPECT_EQ(line(dialog, 2)->position(), ViewHelper::getScalePos(160, 295));
    EXPECT_EQ(line(dialog, 3)->position(), ViewHelper::getScalePos(160, 270));
    // The taller window moves its bottom edge, and the buttons with it: 280 - 170 / 2 = 195.
    EXPECT_EQ(buttonCentre(dialog, CommonDialogView::kRightButtonTag), (engine::Vec2{300, 195}));
}

TEST_F(CommonDialogViewTest, TypeFourWithThreeMainLines) {
    CommonDialogView* dialog = open(4, "人事力を300使用しますか？+※推奨+現在Lv2");
    EXPECT_FLOAT_EQ(windowHeight(dialog), 100);
    // Each further main line is 0.25 smaller than the one before, and the lines after the first
    // are dark blue. The window stays 100 high, which puts the button at 280 - 50 = 230.
    const float scales[] = {1.4f, 1.15f, 0.9f};
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(line(dialog, k)->scaleX(), scales[k], 1e-5) << k;
    EXPECT_EQ(line(dialog, 0)->color(), (engine::Color3B{0, 0, 0}));
    EXPECT_EQ(line(dialog, 1)->color(), (engine::Color3B{0, 0, 100}));
    EXPECT_EQ(line(dialog, 2)->color(), (engine::Color3B{0, 0, 100}));
    EXPECT_EQ(dialog->childByTag(CommonDialogView::kRightButtonTag), nullptr);
    EXPECT_EQ(buttonCentre(dialog, CommonDialogView::kSingleOrLeftButtonTag),
              (engine::Vec2{210, 230}));
}

TEST_F(CommonDialogViewTest, OpensFromAFlatLineAndThenShowsButtonsAndLines) {
    CommonDialogView* dialog = open(2, "一+二");
    engine::Node* window = dialog->childByTag(CommonDialogView::kWindowTag);
    engine::Node* ok = dialog->childByTag(CommonDialogView::kRightButtonTag);
    EXPECT_EQ(window->scaleY(), 0);
    EXPECT_EQ(dialog->opacity(), 0);
    EXPECT_FALSE(ok->isVisible());
    EXPECT_FALSE(line(dialog, 0)->isVisible());
    EXPECT_EQ(engine::AudioEngine::shared().requests().back(), "play Sounds/se_mother.mp3");

    // The first quarter second unfolds the window and makes the buttons and lines visible; the
    // second one brings them to full opacity.
    seconds(0.25);
    EXPECT_EQ(window->scaleY(), 1);
    EXPECT_EQ(dialog->opacity(), 255);
    EXPECT_TRUE(ok->isVisible());
    EXPECT_TRUE(line(dialog, 1)->isVisible());
    seconds(0.25);
    EXPECT_EQ(ok->opacity(), 255);
    EXPECT_EQ(line(dialog, 1)->opacity(), 255);
}

TEST_F(CommonDialogViewTest, ButtonsReportTheirEventAndClose) {
    struct Case {
        int type;
        int tag;
        const char* event;
    };
    for (Case c : {Case{2, CommonDialogView::kSingleOrLeftButtonTag, "onCommonDialogLeftButton"},
                   Case{2, CommonDialogView::kRightButtonTag, "onCommonDialogRightButton"},
                   Case{6, CommonDialogView::kSingleOrLeftButtonTag, "onCloseCommonDialogView"}}) {
        // All cases share one sink, so the event of the previous case has to go before names() is
        // compared.
        sink.events.clear();
        // Keeps the dialog alive after it has left the scene, since its parent is read below.
        Ref<CommonDialogView> dialog(open(c.type, "一+二"));
        seconds(0.5);
        tapButton(dialog, c.tag);
        ASSERT_EQ(sink.names(), (std::vector<std::string>{c.event})) << c.event;
        // The closing events carry the object id and the detail type, in that order.
        EXPECT_EQ(sink.events[0].second, (engine::Value(engine::Array{7, c.type})));
        EXPECT_EQ(dialog->parent(), nullptr);
        EXPECT_FALSE(engine::TouchDispatcher::shared().contains(dialog));
        EXPECT_EQ(engine::AudioEngine::shared().requests().back(), "play Sounds/se_button.mp3");
    }
}

TEST_F(CommonDialogViewTest, NothingBehindAnOpenDialogReacts) {
    int taps = 0;
    Ref<engine::Menu> behind = ViewHelper::createImageButtonAsSingle(
        "Images/util/button_tape/tape_button_ok.png", [&taps](engine::MenuItem*) { ++taps; });
    ViewHelper::setOrigin(behind, 60, 440);  // its picture is centred on (60, 400)
    scene->addChild(behind);
    // Proves first that the button reacts at this point, so the later silence must come from the
    // dialog.
    tap(60, 400);
    ASSERT_EQ(taps, 1);

    Ref<CommonDialogView> dialog(open(2, "一+二"));
    seconds(0.5);
    tap(60, 400);
    // Together these taps hit a point over the button, one near the screen corner and the middle
    // of the window; none may pass through or close the dialog.
    tap(5, 5);
    tap(160, 280);
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(sink.events.empty());
    EXPECT_EQ(dialog->parent(), scene.get());

    tapButton(dialog, CommonDialogView::kRightButtonTag);
    tap(60, 400);
    EXPECT_EQ(taps, 2);
}

TEST_F(CommonDialogViewTest, ButtonsDoNothingBeforeTheyAreShown) {
    Ref<CommonDialogView> dialog(open(6, "一"));
    // No time has passed since opening, so the button is still hidden and the tap must have no
    // effect.
    tapButton(dialog, CommonDialogView::kSingleOrLeftButtonTag);
    EXPECT_TRUE(sink.events.empty());
    EXPECT_EQ(dialog->parent(), scene.get());
}

TEST_F(CommonDialogViewTest, ContextButtonReportsAndLeavesTheDialogOpen) {
    CommonDialogView* dialog = open(2, "魔法の名刺を使いますか？", "名刺を使用すると、");
    engine::Menu* check =
        dialog->addContextButton("Images/common/boost_checkbox_cut_off.png", {200, 40}, {160, 420});
    EXPECT_EQ(dialog->childByTag(CommonDialogView::kContextButtonTag), check);
    // The picture is stretched to the requested width by scaling, so the scale times the content
    // size gives 200 design units.
    EXPECT_FLOAT_EQ(check->scaleX() * check->contentSize().width, 200 * scale());
    seconds(0.5);
    // Tapped twice to show that the first tap neither closes the dialog nor uses up the button.
    tapButton(dialog, CommonDialogView::kContextButtonTag);
    tapButton(dialog, CommonDialogView::kContextButtonTag);
    ASSERT_EQ(sink.names(), (std::vector<std::string>{"onCommonDialogViewContextButton",
                                                      "onCommonDialogViewContextButton"}));
    const engine::Array& object = sink.events[0].second.asArray();
    // Unlike the closing events, this one puts the button itself in front of the object id and the
    // detail type.
    ASSERT_EQ(object.size(), 3u);
    EXPECT_EQ(object[0].as<engine::Menu>(), check);
    EXPECT_EQ(object[1], engine::Value(7));
    EXPECT_EQ(object[2], engine::Value(2));
    EXPECT_EQ(dialog->parent(), scene.get());
    EXPECT_NE(dialog->childByTag(CommonDialogView::kWindowTag), nullptr);
}

TEST_F(CommonDialogViewTest, NoMessagesStillOpensWithItsButton) {
    CommonDialogView* dialog = open(0, "");
    EXPECT_EQ(dialog->lineCount(), 0);
    // Without lines the window keeps the height it has for two or three.
    EXPECT_FLOAT_EQ(windowHeight(dialog), 150);
    seconds(0.5);
    EXPECT_TRUE(dialog->childByTag(CommonDialogView::kSingleOrLeftButtonTag)->isVisible());
}
