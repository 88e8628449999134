/*
 * Checks the summary shown to a returning player. AwayNews::read works it out from the saved floor
 * lists and two times, the moment the player left and now, without the game being launched. The
 * rules below it, for words due, the wording of the time away and whether there is anything to
 * tell, are tested on plain values without the store.
 */
#include <string>
#include <vector>

#include "src/core/SavedKeys.h"
#include "src/root/AwayNews.h"
#include "tests/shell/ShellFixture.h"

namespace {

using AwayNewsTest = ShellFixture;

// One hour lies between leaving and coming back, hence the 3600 seconds expected in every case.
constexpr uint32_t kLeft = ShellFixture::kStart - 3600;
constexpr uint32_t kNow = ShellFixture::kStart;

std::string at(uint32_t time) {
    return std::to_string(time);
}

// The floors as saved when the player comes back, and what the panel should count.
struct AwayCase {
    const char* what;
    // Entries end in "@" and the middle part of a selection is its end time.
    std::string selections;
    std::string students;
    int speakerLevel;
    std::string companyWords;
    // A time of kNow means that no word is due, which keeps the words at 0 in the cases about
    // selections and students.
    uint32_t companyAppear;
    std::string studentWords;
    uint32_t studentAppear;
    int finished;
    int waiting;
    int words;
};

TEST_F(AwayNewsTest, CountsWhatTheFloorsHoldFromTheSavedState) {
    // A selection counts as finished only if it ended after kLeft, but its student waits even if
    // it ended earlier. Level 1 has three company slots: with slots 0 and 2 taken, one word fits.
    // Level 3 has four and four, and one taken student slot leaves 4 + 3 = 7.
    const std::vector<AwayCase> cases = {
        {"a selection ended while away", "1_" + at(kNow - 60) + "_0@", "", 1, "", kNow, "", kNow, 1,
         1, 0},
        {"one ended before leaving, one still runs",
         "1_" + at(kLeft - 5) + "_0@2_" + at(kNow + 5) + "_1@", "", 1, "", kNow, "", kNow, 0, 1, 0},
        {"one ended the moment the player left", "1_" + at(kLeft) + "_0@", "", 1, "", kNow, "",
         kNow, 0, 1, 0},
        {"students on the floor and a broken entry", "x_1_0@", "1_4@2_9@", 1, "", kNow, "", kNow, 0,
         2, 0},
        {"the company slots fill, level 1 has no student slots", "", "", 1, "", kLeft, "", kLeft, 0,
         0, 3},
        {"taken slots stay taken, a slot out of range frees none", "", "", 1, "5_0@6_2@7_9@", kLeft,
         "", kLeft, 0, 0, 1},
        {"level 3 holds four of each", "", "", 3, "", kLeft, "8_1@", kLeft, 0, 0, 7},
        {"40 s since the last word brings two", "", "", 1, "", kNow - 40, "", kNow, 0, 0, 2},
    };
    for (const AwayCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Every round writes all seven keys, so nothing is left over from the case before.
        store().setString(SAVED_KEY_ACTIVE_SELECTION_LIST, c.selections);
        store().setString(SAVED_KEY_ACTIVE_CHARA_LISTS, c.students);
        store().setInt("SAVED_KEY_ARCHIVE2", c.speakerLevel);
        store().setString(SAVED_KEY_ACTIVE_COMPANY_MATERIAL_LIST, c.companyWords);
        store().setString(SAVED_KEY_LAST_COMPANY_MATERIAL_APPEAR_DATE, at(c.companyAppear));
        store().setString(SAVED_KEY_ACTIVE_STUDENT_MATERIAL_LIST, c.studentWords);
        store().setString(SAVED_KEY_LAST_STUDENT_MATERIAL_APPEAR_DATE, at(c.studentAppear));
        AwayNews news = AwayNews::read(kLeft, kNow);
        EXPECT_EQ(news.awaySeconds, 3600u);
        EXPECT_EQ(news.finishedSelections, c.finished);
        EXPECT_EQ(news.studentsWaiting, c.waiting);
        EXPECT_EQ(news.wordsWaiting, c.words);
    }
}

TEST(AwayNewsRules, WordsComeOneForEveryFullSixteenSecondsUpToTheFreeSlots) {
    struct Case {
        uint32_t elapsed;
        int free;
        int due;
    };
    // Exactly 16 seconds bring nothing yet, 17 bring one word and 33 two. An hour would bring far
    // more than 3, so the free slots cap it, and a negative count of free slots gives 0.
    for (Case c : {Case{0, 3, 0}, Case{16, 3, 0}, Case{17, 3, 1}, Case{33, 3, 2}, Case{3600, 3, 3},
                   Case{3600, 0, 0}, Case{3600, -1, 0}}) {
        SCOPED_TRACE(c.elapsed);
        EXPECT_EQ(AwayNews::wordsDue(1000, 1000 + c.elapsed, c.free), c.due);
    }
}

TEST(AwayNewsRules, TimeAwayIsSaidInTheLargestUnitsThatFit) {
    // Units are rounded down, so 3599 seconds are 59 minutes. Next to days only hours are named:
    // three days and 59 minutes are just three days.
    const std::vector<std::pair<uint32_t, std::string>> cases = {{600, "10分"},
                                                                 {3599, "59分"},
                                                                 {3600, "1時間"},
                                                                 {3720, "1時間2分"},
                                                                 {86400, "1日"},
                                                                 {90000, "1日と1時間"},
                                                                 {86400 * 3 + 59 * 60, "3日"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(AwayNews::awayText(seconds), text) << seconds;
}

TEST(AwayNewsRules, ThePanelSaysOnlyWhatHappenedAfterTenMinutesOrMore) {
    AwayNews news;
    news.awaySeconds = 7200;
    news.studentsWaiting = 2;
    news.wordsWaiting = 5;
    EXPECT_TRUE(news.worthTelling());
    EXPECT_EQ(news.lines(), (std::vector<std::string>{"2時間のあいだに", "学生が2人待っています",
                                                      "説明会に言霊が5個集まっています"}));
    // Finished selections are named right after the time away, ahead of the waiting students.
    news.finishedSelections = 1;
    EXPECT_EQ(news.lines()[1], "選考が1件終わりました");

    // Both conditions are needed: one second under the minimum fails although there are counts,
    // and the full minimum fails when all counts are 0.
    news.awaySeconds = AwayNews::kMinAwaySeconds - 1;
    EXPECT_FALSE(news.worthTelling());
    news.awaySeconds = AwayNews::kMinAwaySeconds;
    news.finishedSelections = news.studentsWaiting = news.wordsWaiting = 0;
    EXPECT_FALSE(news.worthTelling());
}

}  // namespace
