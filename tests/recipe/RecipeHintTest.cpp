/*
 * Checks how a hint's text turns into lines, coloured letters and slots, and how the found hints
 * are ordered and drawn in the list. The span rules are tested on plain strings, without the game
 * running. The view tests open the desk and draw hints from the fixture's tables with drawInit().
 * The list tests first write found times and student states to the store, then read either the
 * rows of calcData() or the cells on the screen.
 */
#include "RecipeFixture.h"
#include "src/recipe/RecipeHintTableViewCell.h"

namespace {

using RecipeHintTest = RecipeFixture;
using Span = RecipeHintDetailView::Span;

// A span is written "start_length", its start counted in characters over all lines put together.
// The expected spans are grouped by line, and their starts count from the beginning of that line.
struct SpanCase {
    std::vector<std::string> lines;
    std::vector<std::string> spans;
    std::vector<std::vector<Span>> expected;
};

engine::Array arrayOf(const std::vector<std::string>& texts) {
    engine::Array values;
    for (const std::string& text : texts)
        values.emplace_back(text);
    return values;
}

TEST(RecipeHintSpans, EachSpanBelongsToTheLineItEndsInsideOf) {
    // In the third case 3_2 passes the three characters of the first line and becomes {0, 2} on
    // the second. In the second case 4_2 ends at 6, the full length of the line, and is dropped.
    // The unreadable "bad" is skipped without disturbing the span after it.
    const std::vector<SpanCase> cases = {
        {{"あいうえおか"}, {"0_2", "3_2"}, {{{0, 2}, {3, 2}}}},
        // Reaching the last character of a line is already too far.
        {{"あいうえおか"}, {"4_2"}, {{}}},
        {{"あいう", "えおかき"}, {"1_1", "3_2"}, {{{1, 1}}, {{0, 2}}}},
        // Running from one line into the next belongs to neither.
        {{"あいう", "えおかき"}, {"2_2"}, {{}, {}}},
        {{"あいう", "えおかき"}, {"bad", "4_1"}, {{}, {{1, 1}}}},
    };
    for (const SpanCase& c : cases) {
        EXPECT_EQ(RecipeHintDetailView::assignSpans(arrayOf(c.spans), arrayOf(c.lines)), c.expected)
            << c.spans.front();
    }
}

class RecipeHintViewTest : public RecipeFixture {
protected:
    void SetUp() override {
        RecipeFixture::SetUp();
        openDesk();
    }
    // Node positions are twice the units these tests count in, hence the halving.
    static float lineTop(int i) { return hintView()->line(i)->position().y / 2; }
};

TEST_F(RecipeHintViewTest, EverySpanGetsASlotUnderItsPhraseInReadingOrder) {
    hintView()->drawInit(4);
    EXPECT_EQ(hintView()->targetRecipeId(), 4);
    EXPECT_EQ(hintView()->hintStrList(), (engine::Array{"熱意", "協調性", "向上心"}));
    // Slots count from 1 and lines from 0, so with one phrase on each line slot k belongs to line
    // k - 1.
    for (int k = 1; k <= 3; ++k) {
        RecipeMaterialImageView* slot = hintView()->slot(k);
        EXPECT_TRUE(slot->isVisible()) << k;
        EXPECT_EQ(slot->label()->string(), "↑検討する");
        // Under its own line: lines step 65 units down when they hold a phrase.
        EXPECT_LT(slot->position().y / 2, lineTop(k - 1)) << k;
        EXPECT_GT(slot->position().y / 2, lineTop(k - 1) - 65) << k;
        EXPECT_GE(slot->position().x / 2, 60) << k;
    }
    EXPECT_FALSE(hintView()->slot(4)->isVisible());
    EXPECT_FALSE(hintView()->line(3)->isVisible());
    // The phrase 協調性 opens this line and takes letters 0 to 2, so letter 3 is the first one
    // outside it.
    engine::Sprite* red = hintView()->line(1)->letter(0);
    engine::Sprite* black = hintView()->line(1)->letter(3);
    EXPECT_EQ(red->color(), (engine::Color3B{180, 0, 0}));
    EXPECT_EQ(black->color(), (engine::Color3B{0, 0, 0}));

    // The desk's own hint view reports to the desk. A second view with a recording sink lets the
    // test see the event itself: the slot number, then the phrase above it.
    RecordingSink sink;
    engine::Ref<RecipeHintDetailView> view = RecipeHintDetailView::create(&sink);
    view->drawInit(4);
    view->slot(2)->onButton();
    ASSERT_EQ(sink.events.size(), 1u);
    EXPECT_EQ(sink.events[0].first, "onRecipeMaterialButton");
    EXPECT_EQ(sink.events[0].second, (engine::Value(engine::Array{2, "協調性"})));
}

TEST_F(RecipeHintViewTest, TheTextStartsLowerForEveryLineWithoutAPhrase) {
    struct Case {
        int hint;
        float top;
    };
    // Hint 2 has a phrase on both of its lines, hint 3 on its first only, hint 4 on all three.
    for (Case c : {Case{2, 345}, Case{3, 335}, Case{4, 365}}) {
        hintView()->drawInit(c.hint);
        EXPECT_FLOAT_EQ(lineTop(0), c.top) << c.hint;
    }
    // The loop ended on hint 4, so hint 3 is drawn again. Its first line holds a phrase, which
    // puts the second line the full 65 units lower, at 270.
    hintView()->drawInit(3);
    EXPECT_FLOAT_EQ(lineTop(1), 335 - 65);
}

TEST_F(RecipeHintViewTest, ThinkingFreezesTheSlotsAndItsEndEmptiesThem) {
    hintView()->drawInit(1);
    // The word comes first, then the slot. A filled slot shows the word's name in place of the
    // prompt, which returns once finishThinking() has emptied it.
    hintView()->setMaterial(7, 2);
    EXPECT_EQ(hintView()->slot(2)->label()->string(), "向上心");
    hintView()->execThinking();
    EXPECT_FALSE(hintView()->slot(1)->button()->isEnabled());
    hintView()->finishThinking();
    EXPECT_TRUE(hintView()->slot(1)->button()->isEnabled());
    EXPECT_TRUE(hintView()->getValidMaterialIds().empty());
    EXPECT_EQ(hintView()->slot(2)->label()->string(), "↑検討する");
}

TEST_F(RecipeHintTest, ListOrdersFoundHintsByModeAndLeavesMadeFormsToAll) {
    findHint(1, kStart);
    findHint(2, kStart + 5);
    findHint(3, kStart - 10);
    setCharaState(2, 1);
    auto ids = [](const engine::Array& rows) {
        std::vector<int> out;
        for (const engine::Value& row : rows)
            out.push_back(VeskUtil::intFieldAt(row, 0));
        return out;
    };
    launch();
    // Mode 1 lists the forms still to be made, so student 2 drops out with state 1; mode 2 lists
    // them all. Both run from the oldest find to the newest: 3 at -10, 1 at 0, 2 at +5.
    engine::Array toMake = RecipeHintTableView::calcData(1);
    EXPECT_EQ(ids(toMake), (std::vector<int>{3, 1}));
    EXPECT_EQ(VeskUtil::fieldAt(toMake[1], 4), "2");
    // Field 5 differs between the rows checked: under mode 1 hint 1 has its found time plus 19999,
    // under mode 2 hint 2 has its bare found time.
    EXPECT_EQ(VeskUtil::fieldAt(toMake[1], 5), std::to_string(kStart - 1 + 20000));
    engine::Array all = RecipeHintTableView::calcData(2);
    EXPECT_EQ(ids(all), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(VeskUtil::fieldAt(all[2], 5), std::to_string(kStart + 5));
}

TEST_F(RecipeHintTest, AtTheSameMomentTheHigherStudentComesFirst) {
    // Row 0 is the lowest on the screen, so of hints found together the lowest student number ends
    // up at the top.
    for (int id : {1, 2, 4})
        findHint(id, kStart);
    launch();
    std::vector<int> order;
    for (const engine::Value& row : RecipeHintTableView::calcData(1))
        order.push_back(VeskUtil::intFieldAt(row, 0));
    EXPECT_EQ(order, (std::vector<int>{4, 2, 1}));
}

TEST_F(RecipeHintTest, NoHintFoundMeansAnEmptyListInBothModes) {
    openDesk();
    tapNamed("hintButton");
    seconds(0.3);
    auto* list = firstOf<RecipeHintTableView>(desk());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->table()->numberOfCells(), 0);
    // Changing the mode must also work with no rows to show.
    tapNamed("hintSortAllButton");
    EXPECT_EQ(list->sortMode(), 2);
    EXPECT_EQ(list->table()->numberOfCells(), 0);
}

TEST_F(RecipeHintTest, CellsShowTheirPresidentTintSizeAndDoneMark) {
    // Found one second earlier, hint 1 becomes row 0. Its form is made, so it appears only after
    // the switch to "all".
    findHint(1, kStart - 1);
    findHint(4, kStart);
    setCharaState(1, 2);
    openDesk();
    tapNamed("hintButton");
    seconds(0.3);
    tapNamed("hintSortAllButton");
    auto* list = firstOf<RecipeHintTableView>(desk());
    engine::TableView* table = list->table();
    // Row 0, the lowest, is hint 1 (two lines): 110 units, times 2.5; hint 4 has three lines.
    EXPECT_FLOAT_EQ(list->cellSize(*table, 0).height, 275 * 2);
    // The third line adds 25 units to the 110 of a two-line hint, and this row has no factor of
    // 2.5. Both heights are doubled into node units.
    EXPECT_FLOAT_EQ(list->cellSize(*table, 1).height, 135 * 2);
    auto* made = dynamic_cast<RecipeHintTableViewCell*>(findNamed("hintRow1"));
    auto* open = dynamic_cast<RecipeHintTableViewCell*>(findNamed("hintRow4"));
    ASSERT_NE(made, nullptr);
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(made->childByTag(RecipeHintTableViewCell::kDoneTag)->isVisible());
    EXPECT_FALSE(open->childByTag(RecipeHintTableViewCell::kDoneTag)->isVisible());
    EXPECT_FALSE(made->childByTag(RecipeHintTableViewCell::kSeparatorTag)->isVisible());
    EXPECT_EQ(open->childByTag(RecipeHintTableViewCell::kBalloonTag)->color(),
              (engine::Color3B{200, 200, 200}));
    EXPECT_EQ(made->childByTag(RecipeHintTableViewCell::kBalloonTag)->color(),
              (engine::Color3B{255, 230, 200}));
    auto* icon = dynamic_cast<engine::Sprite*>(open->childByTag(RecipeHintTableViewCell::kIconTag));
    EXPECT_EQ(icon->texture()->path(), "Images/presidents/president_icon_" +
                                           VeskGlobalData::getCompanyImagePrefix(4) + ".png");

    // Back in the mode for unmade forms, hint 1 loses its row and hint 4 is left alone.
    tapNamed("hintSortNewButton");
    EXPECT_EQ(list->table()->numberOfCells(), 1);
    EXPECT_EQ(findNamed("hintRow1"), nullptr);
}

}  // namespace
