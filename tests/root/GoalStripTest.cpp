/*
 * Drives the launched shell through saved values, taps and shell events, then reads back what the
 * goal strip and the tab marks show. The fixture writes a known state before launching; each test
 * then changes one saved key or sends one event and steps frames so that the views catch up. Texts
 * are found by node name, and positions are compared in design units, so the checks cover layout
 * as well as wording.
 */
#include <string>

#include "engine/base/Clock.h"
#include "engine/platform/AdNetwork.h"
#include "engine/scene/Label.h"
#include "src/core/DesignSpace.h"
#include "src/core/SavedKeys.h"
#include "src/root/GoalStripView.h"
#include "src/shell/DialogTutorialView.h"
#include "src/ui/VeskButtonListView.h"
#include "tests/shell/ShellFixture.h"

namespace {

// The next goal in the banner area and the tab marks, on the real shell without a banner.
class GoalStripTest : public ShellFixture {
protected:
    // A returning player on the hiring floor with 5 hires and nothing else waiting.
    void start() {
        // These values have to be in the store before launch(). Stamping both word dates with
        // kStart means the session room owes nothing yet, so the hire count is the goal that is
        // left.
        returningPlayer();
        store().setInt(SAVED_KEY_TOTAL_HIRE_COUNT, 5);
        store().setInt("SAVED_KEY_COMPANY_STATES7", 3);
        std::string now = std::to_string(kStart);
        store().setString(SAVED_KEY_LAST_COMPANY_MATERIAL_APPEAR_DATE, now);
        store().setString(SAVED_KEY_LAST_STUDENT_MATERIAL_APPEAR_DATE, now);
        launch();
        frames(1);
    }
    static GoalStripView* strip() { return dynamic_cast<GoalStripView*>(findNamed("goalStrip")); }
    static std::string shownText() {
        GoalStripView* view = strip();
        // A missing strip and a hidden one both read as "", so a test that needs the strip to
        // exist has to check strip() itself.
        if (!view || !view->isShown())
            return "";
        return dynamic_cast<engine::Label*>(findNamed("goalText", view))->string();
    }
    static bool markShown(int tab) {
        engine::Node* mark = findNamed("tabBadge" + std::to_string(tab));
        return mark && mark->isShown();
    }
};

TEST_F(GoalStripTest, TheBannerAreaShowsTheNextGoalAndFollowsTheState) {
    start();
    EXPECT_EQ(shownText(), "ライブゲーム解放まで あと3人 (5/8)");
    engine::Rect box = DesignSpace::toDesign(strip()->worldBoundingBox());
    EXPECT_EQ(box, (engine::Rect{{0, 0}, {320, 50}})) << "the band below the tab bar";
    EXPECT_TRUE(findNamed("goalBarFill")->isShown());
    // The fill is proportional to the hires: 5 of the 8 needed gives five eighths of kBarWidth.
    EXPECT_FLOAT_EQ(DesignSpace::toDesign(findNamed("goalBarFill")->worldBoundingBox()).size.width,
                    GoalStripView::kBarWidth * 5 / 8);

    store().setInt(SAVED_KEY_TOTAL_HIRE_COUNT, 6);
    frames(1);
    EXPECT_EQ(shownText(), "ライブゲーム解放まで あと2人 (6/8)");
    store().setString(SAVED_KEY_ACTIVE_CHARA_LISTS, "1_3@");
    frames(1);
    // A waiting student outranks the hire count and carries no figure, so the bar goes along with
    // the old text.
    EXPECT_EQ(shownText(), "学生が待っています");
    EXPECT_FALSE(findNamed("goalBarFill")->isShown());
}

// Away from the floor, a selection that ends changes the goal though nothing is saved.
TEST_F(GoalStripTest, ASelectionEndingElsewhereShowsTheStudentWaiting) {
    start();
    tapTab(5);
    frames(1);
    store().setString(SAVED_KEY_ACTIVE_SELECTION_LIST,
                      "1_" + std::to_string(engine::Clock::now() + 2) + "_0@");
    frames(1);
    ASSERT_EQ(shownText(), "ライブゲーム解放まで あと3人 (5/8)");
    // An unchanged commit count proves that the new text comes from the clock passing the
    // selection's end, not from a save that triggered a refresh.
    int commits = store().commitCount();
    seconds(4);
    ASSERT_EQ(store().commitCount(), commits) << "the info tab saves nothing meanwhile";
    EXPECT_EQ(shownText(), "学生が待っています");
}

// A far company's count is the longest text: it is set smaller to stay between the strip's flag
// and its chevron, and a short text keeps its size.
TEST_F(GoalStripTest, ALongGoalStaysBetweenTheFlagAndTheChevron) {
    start();
    NextGoal far{"パイナップル解放まで あと12人 (388/400)", NextGoal::kHireTab, 388, 400};
    // The goal is handed straight to the strip, past the choosing rules, so that the text length
    // is under the test's control.
    strip()->show(far);
    engine::Rect text = DesignSpace::toDesign(findNamed("goalText")->worldBoundingBox());
    EXPECT_GE(text.minX(), 52);
    EXPECT_LE(text.maxX(), 288);
    strip()->show(NextGoal{"学生が待っています", NextGoal::kHireTab});
    EXPECT_FLOAT_EQ(findNamed("goalText")->scale(), 1);
}

// With the stand-ins' banner up, the area is the banner's.
TEST_F(GoalStripTest, NoStripUnderABanner) {
    // Has to come before start(), because launching decides between the banner and the strip. The
    // strip is then not built at all, rather than hidden.
    engine::AdNetwork::shared().setStandIns(true);
    start();
    EXPECT_EQ(strip(), nullptr);
}

TEST_F(GoalStripTest, ATapOpensTheTabTheGoalIsAbout) {
    start();
    store().setInt("SAVED_KEY_COMPANY_STATES7", 5);
    frames(1);
    ASSERT_EQ(shownText(), "洋民フードに報告しよう");
    ASSERT_TRUE(tapNamed("goalStrip"));
    // Scenes count from 0 and tabs from 1, so the company report's tab 4 is scene 3.
    EXPECT_EQ(root()->currentSceneNumber(), 3);
    EXPECT_EQ(root()->bottomTabBar()->activeButtonId(), 4);
    EXPECT_EQ(soundsPlayed("Sounds/se_button.mp3"), 1);
}

TEST_F(GoalStripTest, NeverOverADialogALockedTabBarOrTheFirstTutorial) {
    start();
    ASSERT_FALSE(shownText().empty());
    root()->onDialogMsg(43);
    frames(1);
    EXPECT_EQ(shownText(), "") << "a message is up";
    // The dialog is taken out directly instead of being answered, which shows that its presence
    // alone holds the strip back.
    for (auto* view : childrenOf<DialogTutorialView>(root()))
        view->removeFromParent();
    frames(1);
    EXPECT_FALSE(shownText().empty());

    root()->eventFromView("lockBottomTab", {});
    frames(1);
    EXPECT_EQ(shownText(), "");
    root()->eventFromView("unLockBottomTab", {});
    frames(1);
    EXPECT_FALSE(shownText().empty());
}

TEST_F(GoalStripTest, NothingWhileTheFirstTutorialRuns) {
    launch();
    frames(1);
    ASSERT_NE(strip(), nullptr);
    EXPECT_EQ(shownText(), "");
    for (int tab = 1; tab <= 3; ++tab)
        EXPECT_FALSE(markShown(tab)) << tab;
}

TEST_F(GoalStripTest, AMarkShowsOnAnotherTabWhereSomethingWaits) {
    start();
    EXPECT_FALSE(markShown(1));
    store().setString(SAVED_KEY_ACTIVE_CHARA_LISTS, "1_3@");
    frames(1);
    EXPECT_FALSE(markShown(1)) << "the floor is in sight already";
    tapTab(2);
    EXPECT_TRUE(markShown(1));
    // On the tab, clear of the next one.
    engine::Rect mark = DesignSpace::toDesign(findNamed("tabBadge1")->worldBoundingBox());
    // Tabs are 64 design units wide, so the first one spans x 0 to 64.
    EXPECT_GE(mark.minX(), 0);
    EXPECT_LE(mark.maxX(), 64);
    EXPECT_GE(mark.minY(), 50);
    EXPECT_LE(mark.maxY(), 106);
    root()->eventFromView("lockBottomTab", {});
    frames(1);
    EXPECT_FALSE(markShown(1));
    root()->eventFromView("unLockBottomTab", {});
    // The student goes as the bar is unlocked, so the mark must stay away because nothing waits,
    // no longer because of the lock.
    store().setString(SAVED_KEY_ACTIVE_CHARA_LISTS, "");
    frames(1);
    EXPECT_FALSE(markShown(1));
}

}  // namespace
