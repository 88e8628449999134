/*
 * Puts the recipe creation animation on the open recipe desk and steps it frame by frame. Its
 * callbacks go to a recording sink, so a test reads the outcome from the names recorded there,
 * besides the view's phase and labels, the sounds played and the saved stock.
 */
#include <set>

#include "RecipeFixture.h"

namespace {

class RecipeCreationAnimTest : public RecipeFixture {
protected:
    void SetUp() override {
        RecipeFixture::SetUp();
        openDesk();
    }

    // The desk takes the view as a child, and the returned Ref lets a test go on reading it after
    // it has left the desk.
    engine::Ref<RecipeCreationAnimView> start(int result, const engine::Array& words,
                                              const engine::Array& phrases) {
        engine::Ref<RecipeCreationAnimView> view =
            RecipeCreationAnimView::create({{"resultObjId", result},
                                            {"materialIds", words},
                                            {"hintStrList", phrases},
                                            {"targetRecipeId", 1}},
                                           &sink);
        desk()->addChild(view);
        return view;
    }

    RecordingSink sink;
};

TEST_F(RecipeCreationAnimTest, FifteenFloatingWordsAtMostLieOnTheBoardApart) {
    // Words 3 and 7 give a name and a phrase each, four labels in all, so the first hint phrase
    // has index 4. With 20 phrases there would be 24 labels, and the limit of 15 keeps only 11 of
    // the phrases.
    engine::Array phrases;
    for (int i = 0; i < 20; ++i)
        phrases.emplace_back("言葉" + std::to_string(i));
    engine::Ref<RecipeCreationAnimView> view = start(0, engine::Array{3, 7}, phrases);
    ASSERT_EQ(view->labels().size(), 15u);
    // The words' names and phrases come first, then the hint's phrases.
    EXPECT_EQ(view->labels()[0]->string(), "熱意");
    EXPECT_EQ(view->labels()[1]->string(), "熱意があります");
    EXPECT_EQ(view->labels()[4]->string(), "言葉0");
    std::vector<engine::Rect> boxes;
    for (engine::Label* label : view->labels()) {
        EXPECT_FALSE(label->isVisible());
        engine::Rect box = label->worldBoundingBox();
        // On the pink board, 25-305 across and 220-420 up (a 640-wide window: twice as many).
        EXPECT_GE(box.minX(), 50);
        EXPECT_LE(box.maxX(), 610);
        EXPECT_GE(box.minY(), 440);
        EXPECT_LE(box.maxY(), 840);
        for (const engine::Rect& other : boxes) {
            // Two boxes are apart when one ends before the other begins on either axis; touching
            // edges still count as apart. Each label is compared with those placed before it,
            // which covers every pair.
            bool apart = box.maxX() <= other.minX() || other.maxX() <= box.minX() ||
                         box.maxY() <= other.minY() || other.maxY() <= box.minY();
            EXPECT_TRUE(apart) << label->string();
        }
        boxes.push_back(box);
    }
}

// The animation only shows a creation: it saves nothing of its own.
TEST_F(RecipeCreationAnimTest, ShowingACreationSpendsNothing) {
    setStock(3, 2);
    setStock(7, 1);
    // Read after the two stock writes, so that only commits made while the animation runs could
    // change it.
    int commits = store().commitCount();
    start(1, engine::Array{3, 7}, {});
    // A success ends after 171 frames, so 200 run the whole animation.
    frames(200);
    EXPECT_EQ(store().commitCount(), commits);
    EXPECT_EQ(stock(3), 2);
    EXPECT_EQ(stock(7), 1);
}

TEST_F(RecipeCreationAnimTest, PhasesRunOnFrameCountsAndSwallowTouches) {
    engine::Ref<RecipeCreationAnimView> view = start(1, engine::Array{3, 7}, {});
    EXPECT_EQ(view->opacity(), 0);
    frames(20);
    EXPECT_EQ(view->phase(), RecipeCreationAnimView::kWorking);
    EXPECT_EQ(soundsPlayed("Sounds/se_recipe_creationg.mp3"), 1);
    // The first floating word shows on the first frame divisible by 8.
    frames(4);
    EXPECT_TRUE(view->labels()[0]->isVisible());
    EXPECT_FALSE(view->labels()[1]->isVisible());
    // A tap on the desk's hint button goes nowhere while the creation runs (two frames).
    tapNamed("hintButton");
    EXPECT_EQ(firstOf<RecipeHintTableView>(desk()), nullptr);
    // The 4 frames, the tap's 2 and these 143 make 149 of the 150 working frames, so nothing is
    // reported yet; the next frame reports the start of the outcome and the one after it the
    // success.
    frames(143);
    EXPECT_TRUE(sink.names().empty());
    frames(1);
    EXPECT_EQ(sink.names(), (std::vector<std::string>{"onFinishCreationAnimStart"}));
    EXPECT_EQ(soundsPlayed("Sounds/se_recipe_success.mp3"), 1);
    frames(1);
    EXPECT_EQ(sink.names(), (std::vector<std::string>{"onFinishCreationAnimStart",
                                                      "onFinishCreationAnimAsSuccess"}));
    EXPECT_EQ(view->parent(), nullptr);
    EXPECT_EQ(view->phase(), RecipeCreationAnimView::kDone);
}

}  // namespace
