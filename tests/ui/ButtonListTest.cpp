/*
 * Drives a row of image buttons with simulated taps and checks which one is active, which picture
 * each shows and which events reach the recording sink. The fixture builds a five-button list with
 * button 2 active and adds it to the scene, and each test then taps or changes state through the
 * list. Button ids count from 1 while pictures count from 0, so button 4 shows picture 3. The last
 * test checks a table cell's button, which reports to the same kind of sink.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "src/ui/VeskButtonListView.h"
#include "src/ui/VeskTableViewCellButton.h"
#include "src/ui/ViewHelper.h"

using engine::Ref;

namespace {

// Builds the path from a zero-based index, which must be 0 to 4; the active picture differs only
// by "_on" before the extension.
std::string picture(int i, bool active) {
    const char* tabs[] = {"hire", "recipe", "hunt", "city", "info"};
    return std::string("Images/common/bottom_buttons/func_") + tabs[i] + (active ? "_on" : "") +
           ".png";
}

}  // namespace

// The root scene's tab bar: five buttons 64 design units apart from (0, 0).
class ButtonListTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::Array positions, normal, active;
        for (int i = 0; i < 5; ++i) {
            // Positions are "x_y" strings in design units, here "0_0", "64_0" up to "256_0".
            positions.emplace_back(std::to_string(64 * i) + "_0");
            normal.emplace_back(picture(i, false));
            active.emplace_back(picture(i, true));
        }
        engine::Dict params{{"callBackId", "onTabButton"},   {"basePos", "0_10"},
                            {"posList", positions},          {"imageNameList", normal},
                            {"imageNameListActive", active}, {"initButtonId", 2}};
        list = VeskButtonListView::create(params, &sink);
        ASSERT_TRUE(list);
        scene->addChild(list);
    }

    // Reads the normal image, since the list marks the active button by swapping that picture. The
    // id must belong to an existing button, because the casts are used unchecked.
    std::string shown(int id) const {
        auto* item = dynamic_cast<engine::MenuItemImage*>(list->childByTag(id));
        return dynamic_cast<engine::Sprite*>(item->normalImage())->texture()->path();
    }
    // A tap in the middle of button id.
    void tapButton(int id) {
        // The bounding box is in window units and tap() takes design units, hence the division by
        // scale().
        engine::Rect box = list->childByTag(id)->worldBoundingBox();
        tap((box.minX() + box.size.width / 2) / scale(),
            (box.minY() + box.size.height / 2) / scale());
    }

    RecordingSink sink;
    Ref<VeskButtonListView> list;
};

TEST_F(ButtonListTest, ButtonsSitSideBySideFromTheBasePosition) {
    EXPECT_EQ(list->position(), ViewHelper::getScalePos(0, 10));
    for (int id = 1; id <= 5; ++id) {
        engine::Rect box = list->childByTag(id)->worldBoundingBox();
        EXPECT_FLOAT_EQ(box.minX(), 64 * (id - 1) * scale()) << id;
        EXPECT_FLOAT_EQ(box.minY(), 10 * scale()) << id;
    }
    EXPECT_EQ(list->activeButtonId(), 2);
    EXPECT_EQ(shown(2), picture(1, true));
    EXPECT_EQ(shown(1), picture(0, false));
}

TEST_F(ButtonListTest, TapMakesAButtonActiveAndReportsIt) {
    tapButton(4);
    EXPECT_EQ(list->activeButtonId(), 4);
    EXPECT_EQ(shown(4), picture(3, true));
    EXPECT_EQ(shown(2), picture(1, false));
    ASSERT_EQ(sink.names(), (std::vector<std::string>{"onTabButton"}));
    EXPECT_EQ(sink.events[0].second, engine::Value(4));
}

TEST_F(ButtonListTest, TapOnTheActiveButtonIsIgnoredUnlessAllowed) {
    tapButton(2);
    EXPECT_TRUE(sink.events.empty());
    // Ignoring is on by default; once it is off, a tap on the active button is reported like any
    // other.
    list->ignoreActiveButtonTap = false;
    tapButton(2);
    ASSERT_EQ(sink.names(), (std::vector<std::string>{"onTabButton"}));
    EXPECT_EQ(sink.events[0].second, engine::Value(2));
}

TEST_F(ButtonListTest, RefusedTapsChangeNothing) {
    list->ignoreButtonTap = true;
    tapButton(5);
    tapButton(2);  // the active one stays ignored
    // The refused tap on 5 is reported under its own event name, with the id that was tapped. The
    // single entry also shows that the tap on 2 sent nothing.
    ASSERT_EQ(sink.names(), (std::vector<std::string>{"VeskButtonListViewIgnoreButtonTap"}));
    EXPECT_EQ(sink.events[0].second, engine::Value(5));
    EXPECT_EQ(list->activeButtonId(), 2);
    EXPECT_EQ(shown(5), picture(4, false));
}

TEST_F(ButtonListTest, ForcedChangeSendsNothing) {
    list->changeButtonStateForcedly(3);
    EXPECT_EQ(shown(3), picture(2, true));
    EXPECT_EQ(shown(2), picture(1, false));
    EXPECT_TRUE(sink.events.empty());
}

TEST_F(ButtonListTest, UntouchableListFadesOutAndTakesNoTaps) {
    list->changeTouchableState(false);
    // Long enough for the fade to finish, so the opacity can be compared exactly. Button 1 is not
    // the active one, so its silence comes from the untouchable state.
    seconds(0.25);
    EXPECT_EQ(list->opacity(), 0);
    EXPECT_EQ(list->childByTag(1)->opacity(), 0);
    tapButton(1);
    EXPECT_TRUE(sink.events.empty());
    list->changeTouchableState(true);
    seconds(0.25);
    EXPECT_EQ(list->childByTag(1)->opacity(), 255);
    tapButton(1);
    EXPECT_EQ(sink.names(), (std::vector<std::string>{"onTabButton"}));
}

TEST_F(ButtonListTest, ShortListsAreBuiltWithoutCrashing) {
    // Leaves out the position list, the active pictures and the initial id, and gives a base
    // position without "_y", which is read as y = 0. Both buttons are still built and the problem
    // is logged.
    engine::Dict params{{"callBackId", "onInfo"},
                        {"basePos", "10"},
                        {"imageNameList", engine::Array{"Images/a.png", "Images/b.png"}}};
    Ref<VeskButtonListView> broken = VeskButtonListView::create(params, &sink);
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->childCount(), 2u);
    EXPECT_EQ(broken->position(), ViewHelper::getScalePos(10, 0));
    EXPECT_TRUE(logged("VeskButtonListView"));
}

TEST_F(ButtonListTest, CellButtonReportsItselfToItsCell) {
    Ref<VeskTableViewCellButton> cell = VeskTableViewCellButton::create({}, &sink);
    engine::Menu* button = cell->createButton("Images/saiyou/saiyou_put_button.png", {88, 40});
    EXPECT_EQ(cell->contentSize(), (engine::Size{88 * scale(), 40 * scale()}));
    EXPECT_EQ(button->contentSize(), cell->contentSize());
    EXPECT_EQ(button->position(), ViewHelper::getScalePos(44, 40));
    ViewHelper::setOrigin(cell, 100, 300);
    scene->addChild(cell);
    engine::Rect picture = button->children().front()->worldBoundingBox();
    EXPECT_NEAR(picture.size.width, 88 * scale(), 0.01);
    // An invalid cell still reports its tap; the event carries the cell itself, so the receiver
    // can decide what to do.
    cell->setValid(false);
    tap((picture.minX() + picture.size.width / 2) / scale(),
        (picture.minY() + picture.size.height / 2) / scale());
    ASSERT_EQ(sink.names(), (std::vector<std::string>{"onCellButton"}));
    EXPECT_EQ(sink.events[0].second.as<VeskTableViewCellButton>(), cell.get());
}
