/*
 * Plays the recipe desk in the launched game: a hint is picked from the list, words go into its
 * slots, and exec either refuses or starts the creation animation, which ends in the student's
 * form or back at the hint. The tests follow this by node names and exact frame counts, and check
 * the saved stock and form states along with what is shown and enabled. Saved hints and tutorial
 * flags that the desk should open with are written before openDesk, which launches the game.
 */
#include "../core/FullDisk.h"
#include "RecipeFixture.h"
#include "src/hire/DocDetailView.h"
#include "src/shell/TextTutorialView.h"
#include "src/ui/VeskButtonListView.h"

namespace {

using RecipeSceneTest = RecipeFixture;

constexpr const char* kCheerSound = "Sounds/se_joy_cheer.mp3";
constexpr const char* kFailSound = "Sounds/se_recipe_fail.mp3";
// Frames after the exec button's tap (which runs one) until the animation's end: 20 of fade-in,
// 150 of work, and the frame that shows the outcome.
constexpr int kCreationFrames = 170;

// Has the hints of students 1, 2, 4 and 5 saved with one and the same time before the desk opens.
class RecipeCreationTest : public RecipeFixture {
protected:
    void SetUp() override {
        RecipeFixture::SetUp();
        for (int id : {1, 2, 4, 5})
            findHint(id, kStart);
        openDesk();
    }

    // Picks the hint, fills the slots (0 leaves one empty) and presses exec.
    void create(int hint, const std::vector<int>& words, bool fromAll = false) {
        chooseHint(hint, fromAll);
        // Slots are numbered from 1, so entry k goes to slot k + 1: {3, 0, 7} fills slots 1 and 3
        // and leaves slot 2 empty.
        for (std::size_t k = 0; k < words.size(); ++k) {
            if (words[k] != 0)
                putWord(static_cast<int>(k) + 1, words[k]);
        }
        // An ASSERT inside a helper ends only that helper, so a test runs on even if the button
        // was not found; tests that go on to use the animation check creation() for null first.
        tapNamed("execButton");
    }
};

// Recipe 1 has two blanks. With one word the press is refused before anything starts, and the word
// stays in its slot so that the player can add the second.
TEST_F(RecipeCreationTest, TooFewWordsBringMessage11AndSpendNothing) {
    create(1, {3});
    EXPECT_EQ(dialogsShown(), std::vector<int>{11});
    EXPECT_EQ(creation(), nullptr);
    EXPECT_EQ(stock(3), 2);
    EXPECT_TRUE(isEnabled("execButton"));
    EXPECT_EQ(hintView()->getValidMaterialIds(), (engine::Array{3}));
}

TEST_F(RecipeCreationTest, RightWordsInTheWrongOrderFailAndAreSpent) {
    create(1, {7, 3});
    ASSERT_NE(creation(), nullptr);
    // Both words belong to the recipe 3+7 but neither is in its own place, so the result is 0, the
    // value for a failure. Each word still goes from 2 to 1.
    EXPECT_EQ(desk()->resultObjId(), 0);
    EXPECT_EQ(stock(3), 1);
    EXPECT_EQ(stock(7), 1);
    // The tab bar, exec and the slots are off while the animation runs, so the player can neither
    // leave the desk nor change the words of a creation already decided.
    EXPECT_FALSE(root()->bottomTabBar()->isEnabled());
    EXPECT_FALSE(isEnabled("execButton"));
    EXPECT_FALSE(isEnabled("recipeSlotButton1"));

    // The outcome shows after kCreationFrames, and the failure note then stays for 60 more frames
    // before the view goes.
    frames(kCreationFrames + 60);
    EXPECT_EQ(creation(), nullptr);
    EXPECT_EQ(soundsPlayed(kFailSound), 1);
    EXPECT_EQ(soundsPlayed(kCheerSound), 0);
    // The fixture reads a missing key as -1, so this means that no state was ever saved for the
    // student.
    EXPECT_EQ(charaState(1), -1);
    // Back at the hint with empty slots, ready for another try.
    EXPECT_TRUE(hintView()->getValidMaterialIds().empty());
    EXPECT_TRUE(isEnabled("execButton"));
    EXPECT_TRUE(isEnabled("recipeSlotButton1"));
    EXPECT_TRUE(root()->bottomTabBar()->isEnabled());
}

TEST_F(RecipeCreationTest, OneWordInStockFillsBothBlanksOfADoubleRecipe) {
    // Word 3 stands in both slots with only one in stock. The creation is accepted and the stock
    // ends at 0, not at -1.
    setStock(3, 1);
    create(2, {3, 3});
    EXPECT_EQ(desk()->resultObjId(), 2);
    EXPECT_EQ(stock(3), 0);
    frames(kCreationFrames);
    EXPECT_EQ(charaState(2), 1);
    EXPECT_EQ(soundsPlayed(kCheerSound), 1);
    // A success swaps the hint for the new student's form, and the tab bar stays off until that
    // form is closed.
    EXPECT_FALSE(isShown("detailView"));
    auto* form = firstOf<DocDetailView>(desk());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->charaId(), 2);
    EXPECT_EQ(form->drawType(), 0);
    EXPECT_FALSE(root()->bottomTabBar()->isEnabled());

    tapNamed("closeButton");
    EXPECT_EQ(firstOf<DocDetailView>(desk()), nullptr);
    EXPECT_TRUE(root()->bottomTabBar()->isEnabled());
    // Closing the form leads to the desk's starting state, where a new hint has to be picked,
    // unlike a failure, which returns to the same hint.
    EXPECT_FALSE(isShown("execButton"));
    EXPECT_FALSE(isShown("cancelButton"));
    EXPECT_TRUE(isEnabled("hintButton"));
}

TEST_F(RecipeCreationTest, FilledSlotsAroundAnEmptyOneCountAsAdjacent) {
    // Hint 4 shows three blanks while its recipe is 3+7. The empty slot 2 is skipped, so 3 and 7
    // are compared as first and second word and both are right.
    create(4, {3, 0, 7});
    EXPECT_TRUE(dialogsShown().empty());
    EXPECT_EQ(desk()->resultObjId(), 4);
    frames(kCreationFrames);
    EXPECT_EQ(charaState(4), 1);
}

// A form made again must not undo the hire: the dictionary and the company groups read state 2.
TEST_F(RecipeCreationTest, SuccessMarksTheFormDiscoveredAndKeepsAHire) {
    struct Case {
        int before;
        int after;
    };
    for (Case c : {Case{-1, 1}, Case{0, 1}, Case{2, 2}}) {
        // A before of -1 stands for a form with no saved state, so nothing is written for it.
        if (c.before >= 0)
            setCharaState(1, c.before);
        // The stock is refilled each round because the creation before it spent one of each word;
        // otherwise the 1 expected below would hold for the first round only.
        setStock(3, 2);
        setStock(7, 2);
        // Made forms are listed under "all" only.
        create(1, {3, 7}, c.before >= 0);
        frames(kCreationFrames);
        EXPECT_EQ(charaState(1), c.after) << c.before;
        EXPECT_EQ(stock(3), 1) << c.before;
        EXPECT_EQ(stock(7), 1) << c.before;
        // The form has to be closed before the next round can press the hint button again.
        tapNamed("closeButton");
    }
}

// The words go and the form is found in one commit the moment the creation is decided, so a
// kill during the animation loses neither; a failure spends its words the same way.
TEST_F(RecipeCreationTest, ACreationIsSavedWholeWhenItIsDecided) {
    struct Case {
        std::vector<int> words;
        int state;
    };
    // The failure has to come first: once the form is made, hint 1 is listed under "all" only, and
    // create looks in the default list here.
    for (const Case& c : {Case{{7, 3}, -1}, Case{{3, 7}, 1}}) {
        setStock(3, 2);
        setStock(7, 2);
        // Taken after the stock writes, so the single commit counted below has to hold both words
        // and, on success, the form's state.
        int commits = store().commitCount();
        create(1, c.words);
        ASSERT_NE(creation(), nullptr);
        // These checks run with the animation still on the desk, long before its outcome shows, so
        // they prove that the save does not wait for the end.
        EXPECT_EQ(store().commitCount(), commits + 1) << c.state;
        EXPECT_EQ(stock(3), 1);
        EXPECT_EQ(stock(7), 1);
        EXPECT_EQ(charaState(1), c.state);
        frames(kCreationFrames + 60);
        // A success ends with the form open and a failure with the hint still on the desk, so each
        // needs its own button to get back to the start.
        tapNamed(c.state == 1 ? "closeButton" : "cancelButton");
        seconds(0.3);
    }
}

// On a full disk nothing of a creation can be kept, so none starts: the words stay in stock and
// in their slots, and a try once space is back goes through.
TEST_F(RecipeCreationTest, ACreationThatCannotBeSavedDoesNotStart) {
    chooseHint(1);
    putWord(1, 3);
    putWord(2, 7);
    {
        // The disk is full only as long as this object lives; the end of the block gives the space
        // back for the second try.
        FullDisk full;
        desk()->onExec();
    }
    EXPECT_EQ(creation(), nullptr);
    EXPECT_EQ(stock(3), 2);
    EXPECT_EQ(stock(7), 2);
    EXPECT_EQ(charaState(1), -1);
    EXPECT_EQ(hintView()->getValidMaterialIds(), (engine::Array{3, 7}));
    EXPECT_TRUE(isEnabled("execButton"));
    EXPECT_TRUE(root()->bottomTabBar()->isEnabled());
    // The slots still hold 3 and 7, so the second try needs no refilling.
    desk()->onExec();
    ASSERT_NE(creation(), nullptr);
    EXPECT_EQ(charaState(1), 1);
}

TEST_F(RecipeCreationTest, AFailureWaitsLongerWhenARecipeWordWasNeverHeld) {
    struct Case {
        int hint;
        std::vector<int> words;
        int wait;
        bool note;
        const char* said;
    };
    // Hint 5 found last, so that it opens at the top of the list.
    findHint(5, kStart + 10);
    // In the first case 7, 3 against 3+7 has no word in place, and both recipe words have been
    // held, so the wait is 60 frames. In the second, 3, 3 against 3+9 has the first word right,
    // and 9 was never held, which doubles the wait to 120. The first case leaves one word 3 in
    // stock, enough for both slots of the second.
    for (const Case& c : {Case{1, {7, 3}, 60, false, "どれも合っていなかったようだ…"},
                          Case{5, {3, 3}, 120, true, "1つは合っていたようだ…"}}) {
        create(c.hint, c.words);
        ASSERT_NE(creation(), nullptr);
        EXPECT_EQ(creation()->missingWord(), c.note) << c.hint;
        frames(kCreationFrames);
        ASSERT_NE(creation(), nullptr) << c.hint;
        EXPECT_EQ(creation()->phase(), RecipeCreationAnimView::kFailureWait);
        // The failure says how near the try came.
        auto* said = dynamic_cast<engine::Label*>(findNamed("creationFailureNote"));
        ASSERT_NE(said, nullptr);
        EXPECT_EQ(said->string(), c.said);
        // Stopping one frame short and then running the last one pins the wait exactly: a shorter
        // wait fails the first check and a longer one the second.
        frames(c.wait - 1);
        EXPECT_NE(creation(), nullptr) << c.hint;
        frames(1);
        EXPECT_EQ(creation(), nullptr) << c.hint;
        tapNamed("cancelButton");
        seconds(0.3);
    }
}

TEST_F(RecipeCreationTest, ListReopensWhereItWasClosedUntilASuccess) {
    for (int id = 6; id < 10; ++id)
        store().setString(VeskUtil::numberedKey(SAVED_KEY_FOUND_RECIPE_HINT_LIST, id), "1");
    tapNamed("hintButton");
    seconds(0.3);
    auto* list = firstOf<RecipeHintTableView>(desk());
    ASSERT_NE(list, nullptr);
    engine::Vec2 top = list->table()->contentOffset();
    // Moves the list 100 away from where it opened, so that a remembered position can be told from
    // a fresh opening.
    list->table()->setContentOffset({0, top.y + 100}, false);
    tapNamed("hintListCloseButton");
    EXPECT_EQ(firstOf<RecipeHintTableView>(desk()), nullptr);
    EXPECT_TRUE(desk()->hasHintListOffset());
    EXPECT_TRUE(isEnabled("hintButton"));

    tapNamed("hintButton");
    seconds(0.3);
    // The list is looked up again because closing removed the earlier view from the desk; the old
    // pointer must not be used here.
    EXPECT_FLOAT_EQ(firstOf<RecipeHintTableView>(desk())->table()->contentOffset().y, top.y + 100);
    tapNamed("hintRowButton2");
    seconds(0.3);
    putWord(1, 3);
    putWord(2, 3);
    tapNamed("execButton");
    frames(kCreationFrames);
    tapNamed("closeButton");
    // A success drops the remembered position, so the next opening starts at the top again.
    EXPECT_FALSE(desk()->hasHintListOffset());
    EXPECT_TRUE(isEnabled("hintButton"));
    EXPECT_FALSE(isShown("execButton"));

    tapNamed("hintButton");
    seconds(0.3);
    // Open at the top end, one hint fewer now that student 2's form exists.
    auto* reopened = firstOf<RecipeHintTableView>(desk());
    EXPECT_EQ(reopened->rows().size(), 3u);
    EXPECT_FLOAT_EQ(reopened->table()->contentOffset().y,
                    reopened->table()->minContainerOffset().y);
}

// Walks through the desk's states in one go: start, hint list, chosen hint, word chooser, back to
// the hint and back to the start. Each block relies on the state that the taps before it left.
TEST_F(RecipeCreationTest, DeskStatesFollowTheHintTheChooserAndCancel) {
    EXPECT_TRUE(isShown("hintButton"));
    EXPECT_FALSE(isShown("execButton"));
    EXPECT_FALSE(isShown("detailView"));
    tapNamed("hintButton");
    EXPECT_FALSE(root()->bottomTabBar()->isEnabled());
    EXPECT_FALSE(isEnabled("hintButton"));
    seconds(0.3);
    tapNamed("hintRowButton1");
    seconds(0.3);
    EXPECT_TRUE(root()->bottomTabBar()->isEnabled());
    EXPECT_TRUE(isShown("detailView"));
    EXPECT_TRUE(isShown("execButton"));
    EXPECT_TRUE(isShown("cancelButton"));
    // The tab bar comes back once a hint is chosen, but the hint button stays off until the hint
    // is cancelled.
    EXPECT_FALSE(isEnabled("hintButton"));

    tapNamed("recipeSlotButton2");
    auto* chooser = firstOf<RecipeMaterialListView>(desk());
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->indexNumber(), 2);
    EXPECT_FALSE(isShown("detailView"));
    EXPECT_FALSE(isShown("execButton"));
    EXPECT_FALSE(root()->bottomTabBar()->isEnabled());
    // Cancelling the chooser brings the hint back with slot 2 still empty.
    tapNamed("chooserCancelButton");
    EXPECT_EQ(firstOf<RecipeMaterialListView>(desk()), nullptr);
    EXPECT_TRUE(isShown("detailView"));
    EXPECT_TRUE(hintView()->getValidMaterialIds().empty());

    tapNamed("cancelButton");
    seconds(0.3);
    EXPECT_FALSE(isShown("detailView"));
    EXPECT_FALSE(isShown("execButton"));
    EXPECT_TRUE(isEnabled("hintButton"));
}

TEST_F(RecipeCreationTest, ChooserPutsTheTappedWordInItsSlotAndRefusesAnEmptyStock) {
    setStock(5, 0);
    chooseHint(1);
    // Slot 2 is filled before slot 1, so the slots need not be filled in order.
    for (int slot : {2, 1}) {
        tapNamed("recipeSlotButton" + std::to_string(slot));
        EXPECT_NE(firstOf<RecipeMaterialListView>(desk()), nullptr) << slot;
        tapNamed("materialButton3");
        EXPECT_EQ(firstOf<RecipeMaterialListView>(desk()), nullptr);
    }
    // One word 3 may stand in both slots; a later choice replaces an earlier one.
    EXPECT_EQ(hintView()->getValidMaterialIds(), (engine::Array{3, 3}));
    EXPECT_EQ(hintView()->slot(2)->label()->string(), "熱意");
    tapNamed("recipeSlotButton2");
    tapNamed("materialButton7");
    EXPECT_EQ(hintView()->getValidMaterialIds(), (engine::Array{3, 7}));

    // Word 5 has no stock: message 25 appears and the chooser stays open for another pick.
    tapNamed("recipeSlotButton1");
    tapNamed("materialButton5");
    EXPECT_EQ(dialogsShown(), std::vector<int>{25});
    EXPECT_NE(firstOf<RecipeMaterialListView>(desk()), nullptr);
    // Choosing reserves nothing. Word 3 stood in both slots for a while and its stock is still 2;
    // only exec spends words.
    EXPECT_EQ(stock(3), 2);
}

TEST_F(RecipeSceneTest, HintButtonBeforeAnyHarvestOnlyAsksForWords) {
    // Only the tutorial flags are taken back. The fixture's words remain in stock, so message 7
    // depends on the flags and not on the stock.
    store().setInt("SAVED_KEY_TUTORIAL5", 0);
    store().setInt("SAVED_KEY_TUTORIAL6", 0);
    openDesk();
    ASSERT_EQ(dialogsShown(), std::vector<int>{7});
    seconds(0.5);
    tapCentre(childrenOf<DialogTutorialView>(root()).front()->childByTag(
        DialogTutorialView::kOkOrNoButtonTag));
    ASSERT_TRUE(dialogsShown().empty());
    // With the opening message closed, the press brings message 7 again in place of the hint list,
    // and the tab bar stays usable.
    tapNamed("hintButton");
    EXPECT_EQ(dialogsShown(), std::vector<int>{7});
    EXPECT_EQ(firstOf<RecipeHintTableView>(desk()), nullptr);
    EXPECT_TRUE(root()->bottomTabBar()->isEnabled());
}

TEST_F(RecipeSceneTest, FirstVisitPointsAtTheHintButtonUntilItIsPressed) {
    // Step 5 stays done and only step 6 is open, which brings the pointer at the hint button
    // instead of message 7.
    store().setInt("SAVED_KEY_TUTORIAL6", 0);
    openDesk();
    EXPECT_NE(findNamed("helpTapIcon"), nullptr);
    EXPECT_EQ(childrenOf<TextTutorialView>(root()).size(), 1u);
    EXPECT_EQ(charaState(0), -1);
    // The message is tapped away, then the button pressed.
    tap(160, 300);
    seconds(0.5);
    tapNamed("hintButton");
    // The press both removes the pointer and saves step 6 as done.
    EXPECT_EQ(findNamed("helpTapIcon"), nullptr);
    EXPECT_EQ(store().getInt("SAVED_KEY_TUTORIAL6", 0), 1);
}

}  // namespace
