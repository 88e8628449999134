/*
 * Checks how a tutorial step travels from a row of the tutorial table to the screen and back. Some
 * tests build a dialog or paged view straight from a row and read the events it reports from the
 * recording sink; others send an event or message to the running root scene and look at the views,
 * sounds and stored marks that result. A step is marked in the store under its number, so tests
 * that need an earlier step again first set its mark back to 0. The last two tests check, without
 * a scene, where the text panel goes and which node names a pattern fits.
 */
#include "ShellFixture.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "src/city/CityScene.h"
#include "src/shell/DialogTutorialView.h"
#include "src/shell/TextTutorialView.h"
#include "src/shell/TutorialGameFlowView.h"
#include "src/shell/TutorialTarget.h"

namespace {

constexpr const char* kMessageSound = "Sounds/se_mother.mp3";

class TutorialTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        returningPlayer();
        launch();
    }

    // Looks a row up by its id, so a test can build a view itself and hand it the sink instead of
    // going through the root scene.
    static engine::Value row(int id) {
        return VeskUtil::getArrayFromMasteArrayById(
            id, VeskUtil::loadSomeCSV("csv/tutorial_master.csv"));
    }

    // Counts and finds views by type among the root scene's children. Views that a step adds
    // deeper down, such as the game-flow picture on the city's second view, have to be looked up
    // on their own parent.
    template <class T>
    static std::vector<T*> shown() {
        return childrenOf<T>(root());
    }

    // Taps the middle of a one-button menu's picture.
    void tapButton(engine::Node* menu) {
        // The picture's box is measured, not the menu's, because touches land on the picture. The
        // box is in window pixels and tap takes design units, two pixels each, hence the outer
        // halving: a picture from 200 to 400 is tapped at 150.
        engine::Rect box = menu->children().front()->worldBoundingBox();
        tap((box.origin.x + box.size.width / 2) / 2, (box.origin.y + box.size.height / 2) / 2);
    }

    // The picture of a one-button menu.
    static std::string pictureOf(engine::Node* menu) {
        // The menu must hold an image item as its first child, with a sprite as its normal
        // picture. Neither cast is checked.
        auto* item = dynamic_cast<engine::MenuItemImage*>(menu->children().front().get());
        auto* sprite = dynamic_cast<engine::Sprite*>(item->normalImage());
        // Without a texture the path is empty, so a search for a file name in it finds nothing and
        // the expectation fails.
        return sprite->texture() ? sprite->texture()->path() : "";
    }

    // Keeps events in the order they arrive, for the whole test; a test that runs several cases
    // clears it between them.
    RecordingSink sink;
};

// The expected height is in design units. The window node itself is measured in pixels, twice as
// many.
struct HeightCase {
    int id;
    float height;
};

// Row 11 needs a window 40 units higher than rows 7 and 12. Both the reported height and the real
// node are checked, so for row 11 the node must be 380 pixels high.
TEST_F(TutorialTest, DialogWindowGrowsWithItsLines) {
    for (HeightCase c : {HeightCase{7, 150}, HeightCase{11, 190}, HeightCase{12, 150}}) {
        engine::Ref<DialogTutorialView> view =
            DialogTutorialView::createWithParamParent(row(c.id), &sink);
        // Stops here if no view was made, since the next lines use it.
        ASSERT_TRUE(view) << c.id;
        EXPECT_FLOAT_EQ(view->windowHeight(), c.height) << c.id;
        EXPECT_EQ(view->childByTag(DialogTutorialView::kWindowTag)->contentSize().height,
                  c.height * 2)
            << c.id;
    }
}

TEST_F(TutorialTest, ReviewRequestAsksNoOrYesAndOtherMessagesHaveOneOk) {
    engine::Ref<DialogTutorialView> review =
        DialogTutorialView::createWithParamParent(row(41), &sink);
    // The search matches the file name anywhere in the path, so the folder of the picture does not
    // matter. With two buttons, tag 10026 carries the refusal and 10027 the consent.
    EXPECT_NE(pictureOf(review->childByTag(10026)).find("tape_button_no.png"), std::string::npos);
    EXPECT_NE(pictureOf(review->childByTag(10027)).find("tape_button_ok.png"), std::string::npos);
    engine::Ref<DialogTutorialView> notice =
        DialogTutorialView::createWithParamParent(row(43), &sink);
    EXPECT_NE(pictureOf(notice->childByTag(10026)).find("tape_button_ok.png"), std::string::npos);
    // With a single button the second one is not created at all, as opposed to being hidden.
    EXPECT_EQ(notice->childByTag(10027), nullptr);
    auto* title = dynamic_cast<engine::Label*>(notice->childByTag(10028));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->string(), "お知らせ");
    EXPECT_EQ(title->color(), (engine::Color3B{80, 0, 0}));
    auto* line = dynamic_cast<engine::Label*>(notice->childByTag(10029));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->string(), "一行だけ");
}

TEST_F(TutorialTest, OnlyTheThreeReviewRequestsAskNoOrYes) {
    // Rows 39 and 43 lie just outside the range 40 to 42, so a range one too wide at either end
    // fails.
    for (int id : {39, 40, 41, 42, 43}) {
        engine::Ref<DialogTutorialView> view =
            DialogTutorialView::createWithParamParent(row(id), &sink);
        ASSERT_TRUE(view) << id;
        bool asks = id >= 40 && id <= 42;
        EXPECT_EQ(view->childByTag(DialogTutorialView::kYesButtonTag) != nullptr, asks) << id;
        // The same tag holds the refusal in a review request and the plain OK elsewhere, so the
        // picture has to change with the row.
        EXPECT_NE(pictureOf(view->childByTag(DialogTutorialView::kOkOrNoButtonTag))
                      .find(asks ? "tape_button_no.png" : "tape_button_ok.png"),
                  std::string::npos)
            << id;
    }
}

TEST_F(TutorialTest, DialogButtonsReportAndCloseTheDialog) {
    struct Case {
        int id;
        int tag;
        const char* event;
    };
    // Row 41 has two ways out and each has its own event. The refusal reports the same event as
    // the OK of an ordinary message, so a listener tells consent apart by the event name alone.
    for (Case c :
         {Case{41, 10027, "onTutorialDialogDoneWithYes"}, Case{41, 10026, "onTutorialDialogDone"},
          Case{43, 10026, "onTutorialDialogDone"}}) {
        // The sink is shared by the three cases; without this the count of one event below would
        // fail from the second case on.
        sink.events.clear();
        engine::Ref<DialogTutorialView> view =
            DialogTutorialView::createWithParamParent(row(c.id), &sink);
        root()->addChild(view, 1);
        // Nothing behind the dialog takes the touch, and its buttons show only after the fade.
        tapTab(2);
        EXPECT_EQ(root()->currentSceneNumber(), 0);
        EXPECT_FALSE(view->childByTag(c.tag)->isVisible());
        // Half a second lets the fade finish; the buttons are hidden until then.
        seconds(0.5);
        EXPECT_TRUE(view->childByTag(c.tag)->isVisible());
        tapButton(view->childByTag(c.tag));
        // Asserted because the next lines read the first event.
        ASSERT_EQ(sink.events.size(), 1u) << c.id << " " << c.tag;
        EXPECT_EQ(sink.events[0].first, c.event);
        EXPECT_EQ(sink.events[0].second.asInt(), c.id);
        // The dialog has taken itself off the screen. The reference held here keeps it alive, so
        // its parent can still be read.
        EXPECT_EQ(view->parent(), nullptr);
    }
}

TEST_F(TutorialTest, DialogMessageShowsDialogRowsAndAlwaysPlaysTheSound) {
    root()->onDialogMsg(7);
    auto dialogs = shown<DialogTutorialView>();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->zOrder(), 1);
    // The sound is counted over the whole test: one here, and three at the end for the three
    // messages, including the paged row that shows no dialog.
    EXPECT_EQ(soundsPlayed(kMessageSound), 1);
    // Shown again: a dialog message is not a step.
    root()->onDialogMsg(7);
    EXPECT_EQ(shown<DialogTutorialView>().size(), 2u);
    // A paged row is not shown as a dialog, but the sound still plays.
    root()->onDialogMsg(60);
    EXPECT_EQ(shown<DialogTutorialView>().size(), 2u);
    EXPECT_TRUE(shown<TextTutorialView>().empty());
    EXPECT_EQ(soundsPlayed(kMessageSound), 3);
}

TEST_F(TutorialTest, UnknownOrEmptyRowsShowNothingAndPlayNothing) {
    for (int id : {99, -1, 13}) {
        // Row 13 is tried as a tutorial event alone; the dialog message gets the unknown id 99 in
        // its place.
        root()->onDialogMsg(id == 13 ? 99 : id);
        root()->onTutorialEvent(id);
    }
    EXPECT_TRUE(shown<DialogTutorialView>().empty());
    EXPECT_TRUE(shown<TextTutorialView>().empty());
    EXPECT_EQ(soundsPlayed(kMessageSound), 0);
    // Reading back the default of -1 shows that nothing was stored: a step above two whose row is
    // unknown is not marked as seen.
    EXPECT_EQ(store().getInt("SAVED_KEY_TUTORIAL99", -1), -1);
}

TEST_F(TutorialTest, StepsAboveTwoAreMarkedWhenShown) {
    root()->onTutorialEvent(3);
    EXPECT_EQ(store().getInt("SAVED_KEY_TUTORIAL3", -1), 1);
    EXPECT_EQ(shown<TextTutorialView>().size(), 1u);
    // The mark stored by the first call holds the second one back, so the number of views stays at
    // one.
    root()->onTutorialEvent(3);
    EXPECT_EQ(shown<TextTutorialView>().size(), 1u);

    // Step 2 is not marked, so both calls show it: one view from step 3 and two from step 2 make
    // three.
    root()->onTutorialEvent(2);
    root()->onTutorialEvent(2);
    EXPECT_EQ(shown<TextTutorialView>().size(), 3u);
    EXPECT_EQ(store().getInt("SAVED_KEY_TUTORIAL2", -1), -1);
    // One sound for step 3 and two for step 2. The repeated step 3 was silent as well as unseen.
    EXPECT_EQ(soundsPlayed(kMessageSound), 3);

    // A tutorial event picks the kind of view from the row: this one opens a dialog, and the step
    // is marked just like a paged one.
    root()->onTutorialEvent(43);
    EXPECT_EQ(shown<DialogTutorialView>().size(), 1u);
    EXPECT_EQ(store().getInt("SAVED_KEY_TUTORIAL43", -1), 1);
}

TEST_F(TutorialTest, PagedTextOfThreePagesReportsEveryPageThenCloses) {
    engine::Ref<TextTutorialView> view = TextTutorialView::createWithParamParent(row(3), &sink);
    root()->addChild(view, 1);
    // Lets the view finish appearing before the first tap.
    seconds(0.5);
    // The label is fetched once and read again after each page, so a page change must set new text
    // on the same label.
    auto* text = dynamic_cast<engine::Label*>(view->childByTag(TextTutorialView::kTextTag));
    EXPECT_EQ(text->string(), "一ページ目");
    tap(10, 10);
    // While a page changes, taps are taken and do nothing.
    tap(10, 10);
    seconds(0.5);
    EXPECT_EQ(text->string(), "二ページ目");
    tap(10, 10);
    seconds(0.5);
    // Pages change inside the window; the last tap fades the window out with its text.
    engine::Node* window = view->childByTag(TextTutorialView::kWindowTag);
    EXPECT_EQ(window->opacity(), 255);
    tap(10, 10);
    seconds(0.1);
    EXPECT_GT(window->opacity(), 0);
    EXPECT_LT(window->opacity(), 200);
    seconds(0.4);
    // Each page is reported as it is left, the last one included. The prepare event then comes
    // before the final one, which closes the sequence.
    std::vector<std::string> expected = {"onTextTutorialPaged", "onTextTutorialPaged",
                                         "onTextTutorialPaged", "onTextTutorialDonePrepare",
                                         "onTextTutorialDone"};
    EXPECT_EQ(sink.names(), expected);
    EXPECT_EQ(sink.events[0].second.asInt(), 1);
    EXPECT_EQ(sink.events[1].second.asInt(), 2);
    EXPECT_EQ(sink.events[2].second.asInt(), 3);
    EXPECT_EQ(sink.events[4].second.asInt(), 3);
    EXPECT_EQ(view->parent(), nullptr);
    // Four taps but three sounds: the tap during the page change makes none.
    EXPECT_EQ(soundsPlayed("Sounds/se_button.mp3"), 3);
}

TEST_F(TutorialTest, PagedTextSlidesInFromTheLeftAsItFadesIn) {
    root()->onTutorialEvent(3);
    auto texts = shown<TextTutorialView>();
    ASSERT_EQ(texts.size(), 1u);
    // Read before any time has passed, so this is the starting state: far off to the left and
    // fully transparent.
    EXPECT_FLOAT_EQ(texts[0]->position().x, -1600);
    EXPECT_EQ(texts[0]->opacity(), 0);
    // Partway through, the view must lie strictly between its start and its resting place, which
    // rules out a jump. By 0.3 seconds it has to be at rest and opaque.
    seconds(0.1);
    EXPECT_GT(texts[0]->position().x, -1600);
    EXPECT_LT(texts[0]->position().x, 0);
    seconds(0.2);
    EXPECT_FLOAT_EQ(texts[0]->position().x, 0);
    EXPECT_FLOAT_EQ(texts[0]->position().y, 0);
    EXPECT_EQ(texts[0]->opacity(), 255);
}

TEST_F(TutorialTest, PagedTextWindowFollowsItsTopEdge) {
    struct Case {
        int id;
        float height;
        float top;
    };
    // Heights and top edges are in design units, the boxes in pixels. For row 3 the window is 320
    // pixels high with its top at 400, so it reaches down to 80.
    for (Case c : {Case{3, 160, 200}, Case{0, 100, 430}, Case{62, 160, 239}, Case{61, 100, 240}}) {
        engine::Ref<TextTutorialView> view =
            TextTutorialView::createWithParamParent(row(c.id), &sink);
        root()->addChild(view, 1);
        engine::Rect box = view->childByTag(TextTutorialView::kWindowTag)->worldBoundingBox();
        EXPECT_FLOAT_EQ(box.size.height, c.height * 2) << c.id;
        EXPECT_FLOAT_EQ(box.origin.y + box.size.height, c.top * 2) << c.id;
        EXPECT_EQ(view->pageCount(), 3) << c.id;
    }
}

// A page's lines sit as one block in the middle of the window, whatever their number.
TEST_F(TutorialTest, PagedTextSitsInTheMiddleOfItsWindow) {
    // The two rows have windows of different heights, 100 and 160 units, so a fixed text position
    // could not suit both.
    for (int id : {0, 3}) {
        engine::Ref<TextTutorialView> view =
            TextTutorialView::createWithParamParent(row(id), &sink);
        root()->addChild(view, 1);
        seconds(0.5);
        engine::Rect window = view->childByTag(TextTutorialView::kWindowTag)->worldBoundingBox();
        engine::Rect text = view->childByTag(TextTutorialView::kTextTag)->worldBoundingBox();
        EXPECT_NEAR(text.origin.y + text.size.height / 2, window.origin.y + window.size.height / 2,
                    1)
            << id;
        // 320 is the middle of the 640 pixel window, and the next check keeps at least 30 pixels
        // free at the left.
        EXPECT_NEAR(text.origin.x + text.size.width / 2, 320, 1) << id;
        EXPECT_GE(text.origin.x, 30) << id;
        view->removeFromParent();
    }
}

TEST_F(TutorialTest, AStepAboutAViewNamesItAndLeavesItInSightWithThePointerOnIt) {
    root()->changeSceneFromChild(1);
    // Steps above two are not shown again once marked with 1, so the mark is cleared first.
    store().setInt("SAVED_KEY_TUTORIAL6", 0);
    root()->onTutorialEvent(6);
    auto views = shown<TextTutorialView>();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0]->explainedNodeName(), "hintButton");
    engine::Node* button = root()->currentScene()->getObject("hintButton");
    // Measures the button's picture, since that is what the player sees and what the panel must
    // not cover.
    engine::Rect target = button->children().front()->worldBoundingBox();
    engine::Rect panel = views[0]->childByTag(TextTutorialView::kWindowTag)->worldBoundingBox();
    // The panel has to lie wholly below or wholly above the button; touching edges are allowed.
    EXPECT_TRUE(panel.maxY() <= target.minY() || panel.minY() >= target.maxY());
    // The desk points at its button itself; a step about the floor's put button gets the pointer.
    EXPECT_FALSE(root()->childByTag(RootScene::TAG_TUTORIAL_POINTER));
    root()->eventFromView("onTextTutorialDone", 6);
    root()->changeSceneFromChild(0);
    store().setInt("SAVED_KEY_TUTORIAL14", 0);
    root()->onTutorialEvent(14);
    engine::Node* pointer = root()->childByTag(RootScene::TAG_TUTORIAL_POINTER);
    ASSERT_TRUE(pointer);
    engine::Node* put = root()->currentScene()->getObject("execButton");
    engine::Rect putBox = put->children().front()->worldBoundingBox();
    engine::Rect pointerBox = pointer->worldBoundingBox();
    // The pointer is centred across the button and its top edge sits at half the button's height,
    // both to within half a pixel.
    EXPECT_NEAR(pointerBox.origin.x + pointerBox.size.width / 2,
                putBox.origin.x + putBox.size.width / 2, 0.5);
    EXPECT_NEAR(pointerBox.maxY(), putBox.origin.y + putBox.size.height / 2, 0.5);
    // Finishing the step must take the pointer away along with the explanation.
    root()->eventFromView("onTextTutorialDone", 14);
    EXPECT_FALSE(root()->childByTag(RootScene::TAG_TUTORIAL_POINTER));
}

TEST_F(TutorialTest, TextTutorialDoneReachesTheScene) {
    root()->changeSceneFromChild(3);
    auto* city = dynamic_cast<CityScene*>(root()->currentScene());
    ASSERT_NE(city, nullptr);
    // Step 0 goes back to not done, so the first tutorial is running again; the loop at the end
    // expects 1 for steps 0, 1 and 2.
    store().setInt("SAVED_KEY_TUTORIAL0", 0);
    // Step 1 done: the game-flow picture, and its OK leads to step 2.
    root()->eventFromView("onTextTutorialDone", 1);
    // The game-flow picture hangs on the city's second view, while the text of step 2 that follows
    // it is looked for on the root scene.
    engine::Node* secondView = city->getObject("secondView");
    auto flows = childrenOf<TutorialGameFlowView>(secondView);
    ASSERT_EQ(flows.size(), 1u);
    seconds(0.5);
    tapButton(childrenOf<engine::Menu>(flows[0]).front());
    EXPECT_TRUE(childrenOf<TutorialGameFlowView>(secondView).empty());
    auto texts = shown<TextTutorialView>();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->messageId(), 2);
    // Step 2 done ends the first tutorial.
    root()->eventFromView("onTextTutorialDone", 2);
    for (int step : {0, 1, 2})
        EXPECT_EQ(VeskGlobalData::getTutorialState(step), 1) << step;
}

}  // namespace

namespace {

TEST(TutorialTargetTest, ThePanelGoesToThePartOfTheScreenThatLeavesTheTargetInSight) {
    struct Case {
        engine::Rect target;
        float screen;
        float top;
    };
    // The two possible places for the top of a panel 100 units high: standing on the bottom edge,
    // or hanging a fixed gap below the top of the screen. The high place moves up with a taller
    // screen.
    float low = TutorialTarget::kBottomEdge + 100;
    float high = 568 - TutorialTarget::kTopGap;
    float tallHigh = 711 - TutorialTarget::kTopGap;
    for (Case c : {
             Case{{{233, 130}, {88, 40}}, 568, high},  // the floor's put button, low on the screen
             Case{{{60, 310}, {200, 60}}, 568, low},   // the desk's hint button, above the middle
             Case{{{60, 310}, {200, 60}}, 711, tallHigh},  // the same button, a taller screen
             Case{{{0, 500}, {120, 45}}, 568, low},        // the card window at the top
             Case{{{0, 180}, {320, 250}},
                  568,
                  high},  // above the middle, but the low place covers it
             Case{{{0, 150}, {320, 400}}, 568, high},  // covered either way: the second choice
         }) {
        // A target whose centre is above the middle asks for the low place first. The hint
        // button's centre is at 340: above the middle of a 568 screen (284), but below that of a
        // 711 screen (355.5), so the panel changes sides. The target from 180 to 430 has its
        // centre at 305 and asks for the low place, is covered there, and gets the high one.
        EXPECT_FLOAT_EQ(TutorialTarget::panelTopFor(c.target, 100, c.screen), c.top)
            << c.target.origin.y;
    }
}

// The # stands for a number that must follow directly; whatever comes after its first digits is
// free, so material_1_0 fits material_#. A pattern without # has to equal the whole name.
TEST(TutorialTargetTest, ANumberedPatternFitsOnlyNamesGoingOnWithANumber) {
    EXPECT_TRUE(TutorialTarget::nameFits("chara3", "chara#"));
    EXPECT_FALSE(TutorialTarget::nameFits("charaLayer", "chara#"));
    EXPECT_TRUE(TutorialTarget::nameFits("material_1_0", "material_#"));
    EXPECT_TRUE(TutorialTarget::nameFits("hintButton", "hintButton"));
    EXPECT_FALSE(TutorialTarget::nameFits("hintButton2", "hintButton"));
    EXPECT_FALSE(TutorialTarget::nameFits("", ""));
}

}  // namespace
