/*
 * Checks the rules that turn a saved state into the next goal, the tab marks and the moment the
 * answer next changes, without launching the shell. Each case opens an empty store, writes a
 * common baseline, then its own values, and reads the result into a WaitingWork for the fixed time
 * kStart. NextGoal::choose() and NextGoal::waitsOn() then work on that snapshot. Since the time is
 * passed in, cases can sit exactly on a boundary, one second before or after it.
 */
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "src/core/SavedKeys.h"
#include "src/root/NextGoal.h"
#include "src/root/WaitingWork.h"
#include "tests/shell/ShellFixture.h"

namespace {

// The fixture cast: students 1 (3+3+7) to 3 belong to company 7, student 2's form needs 5+7,
// student 4 (word 7) belongs to company 4, whose unlock count is 8.
class NextGoalTest : public ShellFixture {
public:
    // The type held by the value decides how it is stored: an int goes through setInt(), a string
    // through setString().
    struct Saved {
        std::string key;
        std::variant<int, std::string> value;
    };

protected:
    // A returning player with 5 hires, no money, the first company's events seen, the session
    // room's words just harvested, and then the case's own values.
    static WaitingWork stateWith(const std::vector<Saved>& values) {
        // The baseline is chosen so that no rule but the hire count applies: no money for
        // upgrades, and fresh stamps so that no words are owed. The case's values are written
        // after it and may therefore replace any of it, such as the money or company 7's state.
        store().setInt("SAVED_KEY_TUTORIAL0", 1);
        store().setInt(SAVED_KEY_TOTAL_HIRE_COUNT, 5);
        store().setInt(SAVED_KEY_CURRENT_MONEY, 0);
        store().setInt("SAVED_KEY_ARCHIVE1", 1);
        store().setInt("SAVED_KEY_ARCHIVE2", 1);
        store().setInt("SAVED_KEY_COMPANY_STATES7", 3);
        std::string now = std::to_string(kStart);
        store().setString(SAVED_KEY_LAST_COMPANY_MATERIAL_APPEAR_DATE, now);
        store().setString(SAVED_KEY_LAST_STUDENT_MATERIAL_APPEAR_DATE, now);
        for (const Saved& saved : values) {
            if (const int* number = std::get_if<int>(&saved.value))
                store().setInt(saved.key, *number);
            else
                store().setString(saved.key, std::get<std::string>(saved.value));
        }
        // Reads for kStart instead of the running clock, so the times in the cases keep their
        // exact distance from "now".
        return WaitingWork::read(kStart);
    }
    // Each case starts on an empty store of its own.
    void freshStore() {
        // The process id keeps parallel runs apart and the counter keeps the stores of one test
        // apart. A file left by an earlier run with the same id is removed before opening, or its
        // values would leak into the case.
        std::string path = ::testing::TempDir() + "/next_goal_" + std::to_string(::getpid()) + "_" +
                           std::to_string(++stores_) + ".sqlite";
        store().close();
        std::filesystem::remove(path);
        ASSERT_TRUE(store().open(path));
    }
    // The end time is the middle field. One second before kStart counts as ended; kStart itself
    // does not, as a case below shows.
    static std::string ended() { return "1_" + std::to_string(kStart - 1) + "_0@"; }
    static std::string running() { return "1_" + std::to_string(kStart + 30) + "_0@"; }

    int stores_ = 0;
};

// Company 7 is not listed because the baseline already sets it to 3. Together they leave no
// company to unlock, which is what the last goal needs.
const std::vector<NextGoalTest::Saved> kCompaniesOpen = {
    {"SAVED_KEY_COMPANY_STATES1", 3}, {"SAVED_KEY_COMPANY_STATES2", 3},
    {"SAVED_KEY_COMPANY_STATES3", 3}, {"SAVED_KEY_COMPANY_STATES4", 3},
    {"SAVED_KEY_COMPANY_STATES5", 3}, {"SAVED_KEY_COMPANY_STATES6", 3},
    {"SAVED_KEY_COMPANY_STATES8", 3}};

// Each case is a saved state and the one goal it gives: the first rule that applies wins.
TEST_F(NextGoalTest, TheFirstStepThatAppliesIsTheGoal) {
    struct Case {
        const char* name;
        std::vector<Saved> values;
        std::string text;
        int tab;
    };
    // The trailing 2 is the student: the form in question needs words 5 and 7, which is why the
    // form cases stock just those two.
    const std::string hint = "SAVED_KEY_FOUND_RECIPE_HINT_LIST2";
    // The cases that combine two states fix the order: a waiting student beats a report, a report
    // beats a form to make, putting a form up beats an upgrade, and staff beats the speaker. The
    // hire count comes after these, and gathering words is left when every company is open.
    // Boundaries are tested from both sides: 1000 buys staff and 999 does not. The count is the
    // difference to the next unlock, so 12 hires of 30 leave 18.
    const Case cases[] = {
        {"nothing waits", {}, "ライブゲーム解放まで あと3人 (5/8)", 1},
        {"a student stands on the floor",
         {{SAVED_KEY_ACTIVE_CHARA_LISTS, "1_3@"}},
         "学生が待っています",
         1},
        {"a selection has ended",
         {{SAVED_KEY_ACTIVE_SELECTION_LIST, ended()}},
         "学生が待っています",
         1},
        {"a selection ending this second",
         {{SAVED_KEY_ACTIVE_SELECTION_LIST, "1_" + std::to_string(kStart) + "_0@"}},
         "ライブゲーム解放まで あと3人 (5/8)",
         1},
        {"a selection still runs",
         {{SAVED_KEY_ACTIVE_SELECTION_LIST, running()}},
         "ライブゲーム解放まで あと3人 (5/8)",
         1},
        {"the first company's report waits",
         {{"SAVED_KEY_COMPANY_STATES7", 5}},
         "洋民フードに報告しよう",
         4},
        {"two companies wait: the first in company order",
         {{"SAVED_KEY_COMPANY_STATES7", 9}, {"SAVED_KEY_COMPANY_STATES4", 1}},
         "ライブゲームに報告しよう",
         4},
        {"a company whose second script waits shows no mark",
         {{"SAVED_KEY_COMPANY_STATES7", 7}},
         "ライブゲーム解放まで あと3人 (5/8)",
         1},
        {"a student waits before a report",
         {{SAVED_KEY_ACTIVE_CHARA_LISTS, "1_3@"}, {"SAVED_KEY_COMPANY_STATES7", 5}},
         "学生が待っています",
         1},
        {"a found hint with its words in stock",
         {{hint, std::to_string(kStart)},
          {"SAVED_KEY_MATERIAL_STATE5", 1},
          {"SAVED_KEY_MATERIAL_STATE7", 1}},
         "作れる募集要項があります",
         2},
        {"a report before a form",
         {{hint, std::to_string(kStart)},
          {"SAVED_KEY_MATERIAL_STATE5", 1},
          {"SAVED_KEY_MATERIAL_STATE7", 1},
          {"SAVED_KEY_COMPANY_STATES7", 5}},
         "洋民フードに報告しよう",
         4},
        {"a found hint lacking a word",
         {{hint, std::to_string(kStart)}, {"SAVED_KEY_MATERIAL_STATE5", 1}},
         "ライブゲーム解放まで あと3人 (5/8)",
         1},
        {"a hint not found",
         {{"SAVED_KEY_MATERIAL_STATE5", 1}, {"SAVED_KEY_MATERIAL_STATE7", 1}},
         "ライブゲーム解放まで あと3人 (5/8)",
         1},
        {"a made form with its words and a free place",
         {{hint, std::to_string(kStart)},
          {"SAVED_KEY_CHARA_STATE2", 1},
          {"SAVED_KEY_MATERIAL_STATE5", 1},
          {"SAVED_KEY_MATERIAL_STATE7", 1}},
         "募集要項を選考に出そう",
         1},
        {"a made form already under selection",
         {{"SAVED_KEY_CHARA_STATE2", 1},
          {"SAVED_KEY_MATERIAL_STATE5", 1},
          {"SAVED_KEY_MATERIAL_STATE7", 1},
          {SAVED_KEY_ACTIVE_SELECTION_LIST, "2_" + std::to_string(kStart + 30) + "_0@"}},
         "ライブゲーム解放まで あと3人 (5/8)",
         1},
        {"a made form and every place taken",
         {{"SAVED_KEY_CHARA_STATE2", 1},
          {"SAVED_KEY_MATERIAL_STATE5", 1},
          {"SAVED_KEY_MATERIAL_STATE7", 1},
          {SAVED_KEY_ACTIVE_SELECTION_LIST, running() + running() + running()}},
         "ライブゲーム解放まで あと3人 (5/8)",
         1},
        {"a hired student's form is no new step",
         {{"SAVED_KEY_CHARA_STATE2", 2},
          {"SAVED_KEY_MATERIAL_STATE5", 1},
          {"SAVED_KEY_MATERIAL_STATE7", 1}},
         "ライブゲーム解放まで あと3人 (5/8)",
         1},
        {"money for more staff", {{SAVED_KEY_CURRENT_MONEY, 1000}}, "スタッフを増やせます", 4},
        {"a form to put before an upgrade",
         {{SAVED_KEY_CURRENT_MONEY, 1000},
          {"SAVED_KEY_CHARA_STATE2", 1},
          {"SAVED_KEY_MATERIAL_STATE5", 1},
          {"SAVED_KEY_MATERIAL_STATE7", 1}},
         "募集要項を選考に出そう",
         1},
        {"all the staff there is: the speaker",
         {{SAVED_KEY_CURRENT_MONEY, 1000}, {"SAVED_KEY_ARCHIVE1", 5}},
         "講師をレベルアップできます",
         4},
        {"one short of the price",
         {{SAVED_KEY_CURRENT_MONEY, 999}},
         "ライブゲーム解放まで あと3人 (5/8)",
         1},
        {"the next company after company 4",
         {{"SAVED_KEY_COMPANY_STATES4", 3}, {SAVED_KEY_TOTAL_HIRE_COUNT, 12}},
         "フジネット解放まで あと18人 (12/30)",
         1},
        {"every company open", kCompaniesOpen, "説明会で言霊を集めよう", 3},
    };
    for (const Case& c : cases) {
        // Needed for every case, since stateWith() resets only the baseline keys. A student list
        // or hint from the case before would otherwise still apply and win.
        freshStore();
        std::optional<NextGoal> goal = NextGoal::choose(stateWith(c.values));
        // An empty goal ends the test here, because the lines after it dereference the result.
        ASSERT_TRUE(goal) << c.name;
        EXPECT_EQ(goal->text, c.text) << c.name;
        EXPECT_EQ(goal->tab, c.tab) << c.name;
    }
}

TEST_F(NextGoalTest, NothingDuringTheFirstTutorialAndAProgressFigureForTheNextCompany) {
    freshStore();
    WaitingWork work = stateWith({{SAVED_KEY_ACTIVE_CHARA_LISTS, "1_3@"}});
    // The flag is turned off by hand in a state where a student waits. That state would otherwise
    // give the top goal, so the empty result can only come from the tutorial.
    work.firstTutorialDone = false;
    EXPECT_FALSE(NextGoal::choose(work));
    freshStore();
    std::optional<NextGoal> goal = NextGoal::choose(stateWith({}));
    ASSERT_TRUE(goal);
    // The figures behind the text: 8 needed less 5 done gives the 3 still missing.
    EXPECT_EQ(goal->done, 5);
    EXPECT_EQ(goal->needed, 8);
    freshStore();
    goal = NextGoal::choose(stateWith({{SAVED_KEY_ACTIVE_CHARA_LISTS, "1_3@"}}));
    EXPECT_EQ(goal->needed, 0) << "a step without a figure";
}

// The marks of the hiring, recipe and session tabs.
TEST_F(NextGoalTest, MarksShowWhereSomethingWaits) {
    struct Case {
        const char* name;
        std::vector<Saved> values;
        std::vector<int> marked;
    };
    // Twenty minutes is far more than the room needs to fill up with words, whereas justNow leaves
    // none owed.
    const std::string longAgo = std::to_string(kStart - 1200);
    const std::string justNow = std::to_string(kStart);
    // For speaker 1 the company side alone decides, and three words are enough for the mark. Two
    // lying there plus one owed also make three: at 17 seconds the third is due, at 16 it is not.
    // For speaker 3 both sides have to be full, so an old company stamp with a fresh student stamp
    // gives no mark.
    const Case cases[] = {
        {"nothing waits", {}, {}},
        {"a student on the floor", {{SAVED_KEY_ACTIVE_CHARA_LISTS, "1_3@"}}, {1}},
        {"a form to make",
         {{"SAVED_KEY_FOUND_RECIPE_HINT_LIST2", justNow},
          {"SAVED_KEY_MATERIAL_STATE5", 1},
          {"SAVED_KEY_MATERIAL_STATE7", 1}},
         {2}},
        {"words piled up while away",
         {{SAVED_KEY_LAST_COMPANY_MATERIAL_APPEAR_DATE, longAgo}},
         {3}},
        {"three words on a speaker-1 floor",
         {{SAVED_KEY_ACTIVE_COMPANY_MATERIAL_LIST, "3_0@5_1@7_2@"}},
         {3}},
        {"two words and 17 seconds: one more is due",
         {{SAVED_KEY_ACTIVE_COMPANY_MATERIAL_LIST, "3_0@5_1@"},
          {SAVED_KEY_LAST_COMPANY_MATERIAL_APPEAR_DATE, std::to_string(kStart - 17)}},
         {3}},
        {"two words and 16 seconds: not yet",
         {{SAVED_KEY_ACTIVE_COMPANY_MATERIAL_LIST, "3_0@5_1@"},
          {SAVED_KEY_LAST_COMPANY_MATERIAL_APPEAR_DATE, std::to_string(kStart - 16)}},
         {}},
        {"speaker 3: the student side still has room",
         {{"SAVED_KEY_ARCHIVE2", 3}, {SAVED_KEY_LAST_COMPANY_MATERIAL_APPEAR_DATE, longAgo}},
         {}},
        {"speaker 3, both sides piled up",
         {{"SAVED_KEY_ARCHIVE2", 3},
          {SAVED_KEY_LAST_COMPANY_MATERIAL_APPEAR_DATE, longAgo},
          {SAVED_KEY_LAST_STUDENT_MATERIAL_APPEAR_DATE, longAgo}},
         {3}},
    };
    for (const Case& c : cases) {
        freshStore();
        WaitingWork work = stateWith(c.values);
        std::vector<int> marked;
        // Asks about all five tabs, not only the expected ones, so a mark that appears where it
        // should not fails the case too.
        for (int tab = 1; tab <= 5; ++tab) {
            if (NextGoal::waitsOn(work, tab))
                marked.push_back(tab);
        }
        EXPECT_EQ(marked, c.marked) << c.name;
    }
}

}  // namespace

// What waits is read again when time alone changes it: the running selection's end, or the next
// word the session room owes, whichever comes first.
TEST_F(NextGoalTest, TimeAloneChangesWhatWaitsAtTheNextEndOrWord) {
    freshStore();
    // A word is owed only once more than 16 seconds have passed since the stamp, so the first
    // second that differs is kStart + 17.
    EXPECT_EQ(stateWith({}).changesAt, kStart + 17) << "one word owed 16 s after the last";
    freshStore();
    std::string soon = "1_" + std::to_string(kStart + 5) + "_0@";
    // A selection counts as ended one second after its end time: ending at kStart + 5, it changes
    // things at kStart + 6, ahead of the word at kStart + 17.
    EXPECT_EQ(stateWith({{SAVED_KEY_ACTIVE_SELECTION_LIST, soon}}).changesAt, kStart + 6);
    freshStore();
    // This selection ends at kStart + 30, so the word due at kStart + 17 comes first and is the
    // time reported.
    EXPECT_EQ(stateWith({{SAVED_KEY_ACTIVE_SELECTION_LIST, running()}}).changesAt, kStart + 17);
}
