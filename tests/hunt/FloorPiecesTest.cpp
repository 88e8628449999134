/*
 * Checks the small parts of the session floor one at a time: the word plate, the panel for new
 * words and the boost balloon. The game is launched first so that the word tables and the screen
 * scale are there, but the word and the balloon are then moved on by direct frame calls, which
 * makes exact frame and second counts testable. What a part reports to its owner is read from the
 * recording sink.
 */
#include <string>
#include <vector>

#include "HuntFixture.h"
#include "engine/scene/Label.h"
#include "engine/scene/LabelBMFont.h"
#include "src/hunt/HuntBoostTimeWindow.h"
#include "src/hunt/HuntMaterialDetailView.h"
#include "src/hunt/HuntMaterialView.h"

namespace {

constexpr engine::Color3B kRed{255, 0, 0};

class FloorPiecesTest : public HuntFixture {
protected:
    // The saved player has to be written before launch(), which starts the game on that save.
    void SetUp() override {
        HuntFixture::SetUp();
        experiencedPlayer();
        launch();
    }

    // Builds a word for a fixed slot 4 and places it at (150, 200) in design units. isReborn 1
    // stands for a word restored from the save, 0 for one that has just come up. An unknown id
    // gives null, which is passed on to the test.
    engine::Ref<HuntMaterialView> word(int id, int isReborn, int category = 1) {
        engine::Ref<HuntMaterialView> view =
            HuntMaterialView::createWithParam({{"materialId", id},
                                               {"targetIndex", 4},
                                               {"isReborn", isReborn},
                                               {"materialCategory", category}},
                                              &sink);
        if (view) {
            root()->currentScene()->addChild(view);
            view->initMaterialPos({150, 200});
        }
        return view;
    }

    // The letters of a plate line drawn in red, 1-based.
    static std::vector<int> redLetters(HuntMaterialView& view, int tag) {
        // A line the plate does not have, as on a one-line word, gives an empty list.
        std::vector<int> red;
        auto* line = dynamic_cast<engine::LabelBMFont*>(view.childByTag(tag));
        for (std::size_t i = 0; line && i < line->letterCount(); ++i) {
            if (line->letter(i)->color() == kRed)
                red.push_back(static_cast<int>(i) + 1);
        }
        return red;
    }

    // Calls onFrame() directly, so n is an exact number of steps whatever the frame rate.
    void step(HuntMaterialView& view, int n) {
        for (int i = 0; i < n; ++i)
            view.onFrame(0);
    }

    RecordingSink sink;
};

TEST_F(FloorPiecesTest, PlateSizeLinesAndRedHighlightFollowTheWordMaster) {
    struct Case {
        int id;
        engine::Size size;
        int lines;
        std::vector<int> firstRed;
        std::vector<int> secondRed;
    };
    const Case cases[] = {
        {13, {52, 20}, 1, {1, 2, 3}, {}},     // 4 letters on one line, 1-3
        {22, {81, 34}, 2, {}, {1, 2}},        // 5 + 3 letters, 6-2 lies on line 2
        {15, {81, 34}, 2, {2, 3}, {}},        // 3 + 5 letters, 2-5 stops at line 1's end
        {12, {81, 34}, 2, {1, 2, 3, 4}, {}},  // equal lines of 5
    };
    for (const Case& c : cases) {
        engine::Ref<HuntMaterialView> view = word(c.id, 1);
        ASSERT_NE(view, nullptr) << c.id;
        EXPECT_EQ(view->plateSize(), c.size) << c.id;
        EXPECT_EQ(view->lineCount(), c.lines) << c.id;
        EXPECT_EQ(redLetters(*view, HuntMaterialView::kFirstLineTag), c.firstRed) << c.id;
        EXPECT_EQ(redLetters(*view, HuntMaterialView::kSecondLineTag), c.secondRed) << c.id;
    }
}

TEST_F(FloorPiecesTest, NewMarkOnlyOnAWordNeverHeldAndPlateTintBySide) {
    // A stock of 0 still counts as held: the word was owned once, so it gets no new mark. Word 31
    // has no entry at all.
    holdWord(12, 0);
    engine::Ref<HuntMaterialView> held = word(12, 1, 1);
    engine::Ref<HuntMaterialView> fresh = word(31, 1, 2);
    EXPECT_EQ(held->childByTag(HuntMaterialView::kNewMarkTag), nullptr);
    EXPECT_NE(fresh->childByTag(HuntMaterialView::kNewMarkTag), nullptr);
    EXPECT_EQ(held->childByTag(HuntMaterialView::kPlateTag)->color(),
              (engine::Color3B{230, 255, 255}));
    EXPECT_EQ(fresh->childByTag(HuntMaterialView::kPlateTag)->color(),
              (engine::Color3B{255, 255, 230}));
}

TEST_F(FloorPiecesTest, ARestoredWordWaitsAtOnceANewOneOnlyAfterItsFadeIn) {
    engine::Ref<HuntMaterialView> restored = word(12, 1);
    EXPECT_EQ(restored->opacity(), 255);
    EXPECT_TRUE(restored->onPicked());
    // A word can be picked once; the second call is refused while the first is under way.
    EXPECT_FALSE(restored->onPicked());

    engine::Ref<HuntMaterialView> fresh = word(12, 0);
    EXPECT_EQ(fresh->opacity(), 0);
    // The fade-in lasts 12 frames. After 11 a pick is still refused, and the twelfth makes the
    // word wait.
    step(*fresh, 11);
    EXPECT_FALSE(fresh->onPicked());
    step(*fresh, 1);
    EXPECT_EQ(fresh->state(), HuntMaterialView::kWaiting);
    EXPECT_TRUE(fresh->onPicked());
}

TEST_F(FloorPiecesTest, AWaitingWordFloatsUpAndDownEvery131Frames) {
    engine::Ref<HuntMaterialView> view = word(12, 1);
    // One round is 60 frames up to 3 points, 60 frames down and a rest. The 10 + 1 frames below
    // finish the 131, so the next 30 are half of a new rise, 1.5 points.
    step(*view, 60);
    EXPECT_NEAR(view->floatOffset().y, 3.0f, 1e-3);
    step(*view, 60);
    EXPECT_NEAR(view->floatOffset().y, 0.0f, 1e-3);
    step(*view, 10);
    EXPECT_NEAR(view->floatOffset().y, 0.0f, 1e-3);
    step(*view, 1);
    step(*view, 30);
    EXPECT_NEAR(view->floatOffset().y, 1.5f, 1e-3);
    float s = VeskGlobalData::sharedManager()->screenScale;
    // The float is added to the starting height of 200 before the screen scale is applied.
    EXPECT_NEAR(view->position().y, (200 + 1.5f) * s, 1e-3);
}

TEST_F(FloorPiecesTest, APickedWordReportsItsHarvestAndThen15FramesLaterThatItIsGone) {
    engine::Ref<HuntMaterialView> view = word(12, 1);
    ASSERT_TRUE(view->onPicked());
    // The harvest is reported on the second frame after the pick, not by onPicked() itself.
    step(*view, 1);
    EXPECT_TRUE(sink.events.empty());
    step(*view, 1);
    ASSERT_EQ(sink.names(), (std::vector<std::string>{"onHuntMaterialPicked"}));
    // The event carries the view itself, so the owner knows which word was harvested.
    EXPECT_EQ(sink.events[0].second.as<HuntMaterialView>(), view.get());
    // Fourteen frames bring nothing new and the fifteenth reports the end.
    step(*view, 14);
    EXPECT_EQ(sink.events.size(), 1u);
    step(*view, 1);
    EXPECT_EQ(sink.names(),
              (std::vector<std::string>{"onHuntMaterialPicked", "onHuntMaterialDisappear"}));
    EXPECT_EQ(view->state(), HuntMaterialView::kGone);
    // A word that is gone stays silent, so its owner hears of the end only once.
    step(*view, 30);
    EXPECT_EQ(sink.events.size(), 2u);
}

TEST_F(FloorPiecesTest, NewWordPanelQueuesWordsAndCountsThoseWaiting) {
    engine::Ref<HuntMaterialDetailView> panel = HuntMaterialDetailView::create({}, &sink);
    root()->currentScene()->addChild(panel);
    EXPECT_FALSE(panel->isVisible());
    auto label = [&](int tag) { return dynamic_cast<engine::Label*>(panel->childByTag(tag)); };

    // The first word is shown at once and the second waits in the queue.
    panel->addStock(12);
    panel->addStock(31);
    seconds(0.5);
    EXPECT_TRUE(panel->isVisible());
    float s = VeskGlobalData::sharedManager()->screenScale;
    // Whole above the tab bar.
    EXPECT_NEAR(panel->position().y, (106 + 150) * s, 1e-3);
    EXPECT_EQ(label(HuntMaterialDetailView::kTitleTag)->string(), "やりがい");
    EXPECT_TRUE(panel->childByTag(HuntMaterialDetailView::kRedIconTag)->isVisible());
    // One more word waits behind the one shown.
    EXPECT_EQ(label(HuntMaterialDetailView::kCountTag)->string(), "あと1");

    // Closing moves on to the next word in the queue; the panel itself hides only when nothing is
    // left. With no word behind the one shown, the count is hidden instead of reading 0.
    tapNamed("newMaterialCloseButton");
    EXPECT_EQ(label(HuntMaterialDetailView::kTitleTag)->string(), "コミュ力");
    EXPECT_EQ(label(HuntMaterialDetailView::kDescriptionTag)->string(),
              "初対面でも話せます。\n二回目からが苦手。");
    EXPECT_FALSE(panel->childByTag(HuntMaterialDetailView::kRedIconTag)->isVisible());
    EXPECT_FALSE(label(HuntMaterialDetailView::kCountTag)->isVisible());
    EXPECT_TRUE(panel->isVisible());

    tapNamed("newMaterialCloseButton");
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(soundsPlayed("Sounds/se_button2.mp3"), 2);
}

TEST_F(FloorPiecesTest, BoostBalloonCountsDownAndHidesAtTheEnd) {
    store().setString(SAVED_KEY_MATERIAL_BOOST_FINISH_TIMESTAMP, std::to_string(kStart + 10));
    engine::Ref<HuntBoostTimeWindow> balloon = HuntBoostTimeWindow::create({}, &sink);
    // A saved boost does not show by itself: the balloon appears with the first frame call that
    // brings the time.
    EXPECT_FALSE(balloon->isVisible());
    balloon->onFrameCallBack(kStart);
    EXPECT_TRUE(balloon->isBoosting());
    EXPECT_TRUE(balloon->isVisible());
    auto* text = dynamic_cast<engine::Label*>(balloon->childByTag(HuntBoostTimeWindow::kTextTag));
    EXPECT_EQ(text->string(), "あと10秒");
    balloon->onFrameCallBack(kStart + 9);
    EXPECT_EQ(text->string(), "あと1秒");
    // The end second no longer belongs to the boost: at + 9 one second is left, at + 10 it is
    // over.
    balloon->onFrameCallBack(kStart + 10);
    EXPECT_FALSE(balloon->isBoosting());
    EXPECT_FALSE(balloon->isVisible());

    // The sound plays right away, while the state and the text wait for the next frame call. At +
    // 11 that leaves 30 - 11 = 19 seconds.
    balloon->execBoost(kStart + 30);
    EXPECT_FALSE(balloon->isBoosting());  // until the next frame
    EXPECT_EQ(soundsPlayed("Sounds/se_joy_cheer.mp3"), 1);
    balloon->onFrameCallBack(kStart + 11);
    EXPECT_EQ(text->string(), "あと19秒");
}

TEST_F(FloorPiecesTest, AWordTheMasterDoesNotKnowIsNotMade) {
    // No view is made and the log names the id.
    EXPECT_EQ(word(77, 1), nullptr);
    EXPECT_TRUE(logged("no word 77"));
}

}  // namespace
