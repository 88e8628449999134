/*
 * Checks the student, form and staff views one by one, without the scene that normally drives
 * them. Each test builds views from a parameter map, adds them to the fixture's scene and steps
 * them itself, handing in the time. What a view reports arrives in the shared sink, and its look
 * is read from its child nodes by tag. Positions are compared in design points, so world boxes are
 * divided by scale() first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "HireFixture.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Sprite.h"
#include "src/hire/HireCharaView.h"
#include "src/hire/HireDocIconView.h"
#include "src/hire/HireWorkerView.h"

using engine::Ref;

class HireFloorPiecesTest : public HireFixture {
protected:
    // A reborn student stands there opaque and can be picked at once; otherwise it starts
    // transparent and has to fade in. The scene keeps the view alive once the local Ref is gone,
    // so the returned pointer is good while the view stays in the scene.
    HireCharaView* student(int charaId, int slot, bool reborn) {
        Ref<HireCharaView> view = HireCharaView::createWithParam(
            {{"charaId", charaId}, {"charaIndexNumber", slot}, {"isReborn", reborn ? 1 : 0}},
            &sink);
        // Fatal assertions only work in functions returning void, so a failed creation is reported
        // here without ending the test.
        EXPECT_TRUE(view);
        scene->addChild(view);
        return view.get();
    }
    HireDocIconView* icon(int charaId, int posIndex, uint32_t endTime) {
        // The end time travels as decimal text, unlike the other two parameters, which are
        // numbers.
        Ref<HireDocIconView> view =
            HireDocIconView::createWithParam({{"charaId", charaId},
                                              {"posIndex", posIndex},
                                              {"purchaseTimeStr", std::to_string(endTime)}},
                                             &sink);
        EXPECT_TRUE(view);
        scene->addChild(view);
        return view.get();
    }
    // One frame of the floor: the view's own step, then the engine's actions.
    template <class View>
    static void floorFrames(View* view, int n, unsigned now = kStart) {
        // The time stays the same for all n steps; a test moves it on only by passing another
        // value.
        for (int i = 0; i < n; ++i) {
            view->onFrame(now);
            frames(1);
        }
    }
    static engine::Vec2 centreInDesign(engine::Node* node) {
        engine::Rect box = node->worldBoundingBox();
        return {(box.minX() + box.size.width / 2) / scale(),
                (box.minY() + box.size.height / 2) / scale()};
    }
    static float pictureScale(HireCharaView* view) {
        return view->childByTag(HireCharaView::kPictureTag)->scale();
    }
};

TEST_F(HireFloorPiecesTest, SlotsStandInFiveColumnsAndLowerStudentsStandInFront) {
    struct Case {
        int slot;
        float x, y;
    };
    // Columns are 60 apart from x = 40, the second and fourth stand 15 lower, and each further row
    // is 30 lower. Slot 12 is column 2 of the third row: x = 40 + 60 = 100, y = 420 - 15 - 2 * 30
    // = 345.
    for (Case c : {Case{1, 40, 420}, Case{2, 100, 405}, Case{3, 160, 420}, Case{4, 220, 405},
                   Case{5, 280, 420}, Case{6, 40, 390}, Case{12, 100, 345}, Case{30, 280, 270},
                   Case{31, 40, 240}, Case{32, 100, 225}, Case{33, 160, 240}}) {
        HireCharaView* view = student(1, c.slot, true);
        EXPECT_EQ(view->floorPosition(), (engine::Vec2{c.x, c.y})) << "slot " << c.slot;
        engine::Vec2 centre = centreInDesign(view);
        EXPECT_NEAR(centre.x, c.x, 0.01) << "slot " << c.slot;
        EXPECT_NEAR(centre.y, c.y, 0.01) << "slot " << c.slot;
        // The drawing order is the negated height: a student at y 225 gets -225, above the -420 of
        // one at y 420, and so covers it.
        EXPECT_EQ(view->zOrder(), -static_cast<int>(c.y)) << "slot " << c.slot;
        EXPECT_EQ(view->name(), "chara" + std::to_string(c.slot));
    }
}

TEST_F(HireFloorPiecesTest, StudentShowsPictureShadowAndAHiddenHireValueInItsBand) {
    struct Case {
        int charaId;
        const char* text;
        engine::Color3B color;
    };
    // The five hire values fall into five different colour bands, one case for each. The label
    // exists from the start but stays hidden until the student is picked.
    for (Case c : {Case{1, "+120", {128, 128, 255}}, Case{2, "+300", {128, 255, 255}},
                   Case{3, "+800", {128, 255, 100}}, Case{4, "+1500", {255, 255, 128}},
                   Case{5, "+3000", {255, 255, 255}}}) {
        HireCharaView* view = student(c.charaId, 1, true);
        auto* value =
            dynamic_cast<engine::LabelBMFont*>(view->childByTag(HireCharaView::kValueTag));
        ASSERT_TRUE(value);
        EXPECT_EQ(value->string(), c.text);
        EXPECT_EQ(value->color(), c.color) << c.text;
        EXPECT_FALSE(value->isVisible());
    }
    HireCharaView* view = student(1, 1, true);
    auto* picture = dynamic_cast<engine::Sprite*>(view->childByTag(HireCharaView::kPictureTag));
    EXPECT_EQ(picture->texture()->path(), "Images/charas/c_asakura.png");
    EXPECT_NEAR(picture->worldBoundingBox().size.width / scale(), 150, 0.01);
    engine::Node* shadow = view->childByTag(HireCharaView::kShadowTag);
    // The picture is 150 wide and centred on y 420, so its lower edge is at 345; the shadow's
    // centre lies 9 above that, at 354.
    EXPECT_NEAR(centreInDesign(shadow).y, 420 - 75 + 9, 0.01);
    EXPECT_NEAR(shadow->worldBoundingBox().size.width / scale(), 120, 0.01);
}

TEST_F(HireFloorPiecesTest, OnlyAStudentMetForTheFirstTimeCarriesTheNewMark) {
    // State 1 is a student not hired yet, state 2 one hired before; only the first gets the mark.
    setCharaState(1, 1);
    setCharaState(2, 2);
    HireCharaView* first = student(1, 1, true);
    HireCharaView* again = student(2, 2, true);
    EXPECT_TRUE(first->isNew());
    ASSERT_TRUE(first->childByTag(HireCharaView::kNewMarkTag));
    engine::Rect mark = first->childByTag(HireCharaView::kNewMarkTag)->worldBoundingBox();
    // The mark starts 40 to the right of the picture's left edge (40 - 75 + 40 = 5), and its top
    // is level with the picture's top (495).
    EXPECT_NEAR(mark.minX() / scale(), 40 - 75 + 40, 0.01);
    EXPECT_NEAR(mark.maxY() / scale(), 420 - 75 + 150, 0.01);
    EXPECT_FALSE(again->isNew());
    EXPECT_FALSE(again->childByTag(HireCharaView::kNewMarkTag));
}

TEST_F(HireFloorPiecesTest, NewStudentFadesInForTwelveFramesBeforeItCanBePicked) {
    HireCharaView* view = student(1, 7, false);
    EXPECT_EQ(view->opacity(), 0);
    // Picking is tried after each of the first eleven frames; the refused tries must not disturb
    // the fade, which ends on the twelfth.
    for (int frame = 1; frame <= 11; ++frame) {
        floorFrames(view, 1);
        EXPECT_FALSE(view->onPicked()) << "frame " << frame;
    }
    floorFrames(view, 1);
    EXPECT_EQ(view->opacity(), 255);
    EXPECT_TRUE(view->onPicked());
    EXPECT_FALSE(view->onPicked());  // a second touch on a picked student does nothing
}

TEST_F(HireFloorPiecesTest, PickReportsOnTheFirstAndTwentyFifthFrameOfLeaving) {
    HireCharaView* view = student(3, 12, true);
    ASSERT_TRUE(view->onPicked());
    floorFrames(view, 1);  // the animations start
    EXPECT_TRUE(sink.events.empty());
    EXPECT_TRUE(view->childByTag(HireCharaView::kValueTag)->isVisible());
    // The second frame after the pick is the first of leaving. With 23 more that makes 25 frames
    // and still one event; the next frame is the twenty-fifth of leaving and brings
    // onCharaDisappear.
    floorFrames(view, 1);
    ASSERT_EQ(sink.names(), (std::vector<std::string>{"onCharaPicked"}));
    EXPECT_EQ(sink.events[0].second.as<HireCharaView>(), view);
    floorFrames(view, 23);
    EXPECT_EQ(sink.events.size(), 1u);
    floorFrames(view, 1);
    ASSERT_EQ(sink.names(), (std::vector<std::string>{"onCharaPicked", "onCharaDisappear"}));
    EXPECT_EQ(view->state(), HireCharaView::kGone);
    // A student that is gone must stay silent however long it is stepped, or the floor would free
    // its slot twice.
    floorFrames(view, 60);
    EXPECT_EQ(sink.events.size(), 2u);

    // The hire value has risen 30 points and faded; the picture sank 20 and faded.
    engine::Node* value = view->childByTag(HireCharaView::kValueTag);
    EXPECT_NEAR(centreInDesign(value).y, 345 + 30, 0.5);
    EXPECT_EQ(value->opacity(), 0);
    engine::Node* picture = view->childByTag(HireCharaView::kPictureTag);
    EXPECT_EQ(picture->opacity(), 0);
    EXPECT_NEAR(centreInDesign(picture).y, 345 + 20, 0.5);
    EXPECT_EQ(view->childByTag(HireCharaView::kShadowTag)->opacity(), 0);
}

TEST_F(HireFloorPiecesTest, IdleStudentBreathesInACycleOfOneHundredFiftyFrames) {
    HireCharaView* view = student(1, 1, true);
    float base = pictureScale(view);
    // The picture grows by 0.06 % of its base scale a frame for 60 frames, up to 3.6 %, shrinks
    // back over the next 60 and rests for 30, which makes the 150.
    float step = base * 0.0006f;
    floorFrames(view, 60);
    EXPECT_NEAR(pictureScale(view), base + 60 * step, 1e-5);
    floorFrames(view, 60);
    EXPECT_NEAR(pictureScale(view), base, 1e-5);
    floorFrames(view, 30);
    EXPECT_NEAR(pictureScale(view), base, 1e-5);
    // Frame 151 is the first step of the next cycle, so the rest lasts exactly 30 frames.
    floorFrames(view, 1);
    EXPECT_NEAR(pictureScale(view), base + step, 1e-5);
    floorFrames(view, 59);
    EXPECT_NEAR(pictureScale(view), base + 60 * step, 1e-5);
}

TEST_F(HireFloorPiecesTest, SecondCopyPickedAfterTheFirstHireLosesItsNewMark) {
    setCharaState(1, 1);
    HireCharaView* early = student(1, 1, true);
    HireCharaView* late = student(1, 2, true);
    // The mark is settled at the moment of the pick: early is picked while the state is still 1
    // and keeps its mark, while late reads state 2 when its turn comes.
    ASSERT_TRUE(early->onPicked());
    EXPECT_TRUE(early->isNew());
    setCharaState(1, 2);  // the first hire is booked
    ASSERT_TRUE(late->onPicked());
    EXPECT_FALSE(late->isNew());
    EXPECT_TRUE(early->isNew());
}

TEST_F(HireFloorPiecesTest, FormLiesOnTheTableByPositionAndStudent) {
    struct Case {
        int charaId, posIndex;
        float x, y;
        int z;
    };
    // The position is the form's upper left corner. The drawing order is listed separately because
    // it is not just the negated height: the form at y 48 in position 12 has -47.
    for (Case c : {Case{1, 0, -9.5f, 52, -52}, Case{3, 12, 7.5f, 48, -47}, Case{4, 9, 64, 52, -45},
                   Case{5, 10, -7.5f, 48, -48}}) {
        HireDocIconView* view = icon(c.charaId, c.posIndex, kStart + 18);
        EXPECT_EQ(view->iconPosition(), (engine::Vec2{c.x, c.y})) << c.posIndex;
        engine::Rect box = view->worldBoundingBox();
        EXPECT_NEAR(box.minX() / scale(), c.x, 0.01);
        EXPECT_NEAR(box.maxY() / scale(), c.y, 0.01);
        EXPECT_NEAR(box.size.width / scale(), 50, 0.01);
        EXPECT_EQ(view->zOrder(), c.z) << c.posIndex;
    }
}

TEST_F(HireFloorPiecesTest, FormWaitsThroughItsEndTimeThenFadesThirtyOneFramesAndReports) {
    // The test holds its own Ref because the form leaves its parent when done, and its state is
    // still read after that.
    Ref<HireDocIconView> view = icon(2, 1, kStart + 36);
    EXPECT_EQ(view->endTime(), kStart + 36);
    // A form waits while the time equals its end time, even for 100 frames; it needs a later
    // second to start ending.
    floorFrames(view.get(), 100, kStart + 36);
    EXPECT_EQ(view->state(), HireDocIconView::kWaiting);
    EXPECT_EQ(view->opacity(), 255);
    // Thirty frames make the form transparent, but the report waits for the thirty-first step,
    // which also takes it out of the scene.
    floorFrames(view.get(), 30, kStart + 37);
    EXPECT_EQ(view->state(), HireDocIconView::kEnding);
    EXPECT_EQ(view->opacity(), 0);
    EXPECT_TRUE(sink.events.empty());
    view->onFrame(kStart + 37);
    ASSERT_EQ(sink.names(), (std::vector<std::string>{"onDocSelected"}));
    EXPECT_EQ(sink.events[0].second.as<HireDocIconView>(), view.get());
    EXPECT_EQ(view->state(), HireDocIconView::kDone);
    EXPECT_FALSE(view->parent());
    // A further step after the report must not send a second onDocSelected, which would bring the
    // student twice.
    view->onFrame(kStart + 38);
    EXPECT_EQ(sink.events.size(), 1u);
}

TEST_F(HireFloorPiecesTest, FormSeesTheTimeItIsGivenSoAnHourAheadEndsItAtOnce) {
    HireDocIconView* view = icon(1, 0, kStart + 54);
    view->onFrame(kStart + 3600);
    EXPECT_EQ(view->state(), HireDocIconView::kEnding);
    // An end time that is no number reads as 0: that form ends at once rather than never.
    Ref<HireDocIconView> broken = HireDocIconView::createWithParam(
        {{"charaId", 1}, {"posIndex", 0}, {"purchaseTimeStr", "soon"}}, &sink);
    EXPECT_EQ(broken->endTime(), 0u);
}

TEST_F(HireFloorPiecesTest, StaffSitInTheirSeatsWithSixPicturesInTurn) {
    struct Case {
        int index;
        float x, y;
        const char* picture;
    };
    // Six pictures go round by index: 7 starts again at 1, and 10 uses number 4. As with the
    // forms, the seat position is the upper left corner of the view.
    for (Case c : {Case{1, 100, 215, "1"}, Case{2, 0, 215, "2"}, Case{4, 130, 205, "4"},
                   Case{5, -30, 205, "5"}, Case{7, 30, 180, "1"}, Case{10, -10, 170, "4"}}) {
        Ref<HireWorkerView> view =
            HireWorkerView::createWithParam({{"indexNumber", c.index}}, &sink);
        scene->addChild(view);
        EXPECT_EQ(view->seatPosition(), (engine::Vec2{c.x, c.y}));
        engine::Rect box = view->worldBoundingBox();
        EXPECT_NEAR(box.minX() / scale(), c.x, 0.01);
        EXPECT_NEAR(box.maxY() / scale(), c.y, 0.01);
        auto* sprite = dynamic_cast<engine::Sprite*>(view->childByTag(HireWorkerView::kPictureTag));
        EXPECT_EQ(sprite->texture()->path(),
                  std::string("Images/saiyou/saiyou_checker_") + c.picture + ".png");
        EXPECT_NEAR(sprite->worldBoundingBox().size.height / scale(), 172, 0.01);
    }
}
