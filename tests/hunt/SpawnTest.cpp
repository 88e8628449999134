/*
 * Checks how words come up on the hunt floor: when one is due, which slot and position it gets,
 * how the floor is saved and restored, and how the draw is weighted. Most tests set the speaker's
 * level, the time since the last appearance and the saved lists first and then call enterHunt(),
 * because the scene works out its words from that state on entry. Later steps move the clock with
 * seconds() and count the word views again. Category 1 stands for company words and 2 for student
 * words, and each has its own slots, saved list and last-appearance time. The last tests use the
 * chooser directly, without a scene.
 */
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "HuntFixture.h"
#include "src/hunt/HuntBoostTimeWindow.h"
#include "src/hunt/HuntMaterialChooser.h"
#include "src/hunt/HuntMaterialView.h"

namespace {

class SpawnTest : public HuntFixture {
protected:
    void SetUp() override {
        HuntFixture::SetUp();
        experiencedPlayer();
        // A fixed seed, set before any scene is entered, keeps the random choices the same from
        // run to run.
        RootScene::setSeedOverride(7);
    }

    // Collects the views as they stand at the moment of the call. The pointers can go stale once a
    // word is picked or the scene is left, so the tests call this again for each check instead of
    // keeping the result.
    static std::vector<HuntMaterialView*> words(HuntScene* scene, int category) {
        std::vector<HuntMaterialView*> out;
        for (auto* view : childrenOf<HuntMaterialView>(scene->getObject("materialBaseView"))) {
            if (view->materialCategory() == category)
                out.push_back(view);
        }
        return out;
    }
    static engine::Array savedList(const char* key) {
        return VeskUtil::getValueFromUserDetaul(key, VeskUtil::kStringListValue).asArray();
    }
    static float h(float v) { return VeskUtil::convert480HeightToScreenHeight(v); }
};

TEST_F(SpawnTest, OneCompanyWordForEveryWhole16SecondsUpToTheFreeSlots) {
    struct Case {
        uint32_t elapsed;
        std::size_t words;
    };
    // The number due is the elapsed time divided by 16, rounded down and capped at the three
    // slots: 40 s gives 2, while 100 s would give 6 and stops at 3. Exactly 16 s still gives
    // nothing, since the time has to be exceeded.
    for (const Case& c : {Case{16, 0}, Case{17, 1}, Case{40, 2}, Case{100, 3}, Case{5000, 3}}) {
        setSpeakerLevel(1);
        lastAppearedAgo(c.elapsed, c.elapsed);
        // Words saved by the case before would be restored into their slots and spoil the count,
        // so the list is overwritten before each entry.
        store().setString(SAVED_KEY_ACTIVE_COMPANY_MATERIAL_LIST, "");
        HuntScene* scene = enterHunt();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(words(scene, 1).size(), c.words) << c.elapsed << " s";
        EXPECT_EQ(savedList(SAVED_KEY_ACTIVE_COMPANY_MATERIAL_LIST).size(), c.words);
        // The time moves to now only if a word came up. After 16 s none did, so the old time must
        // stay and the wait goes on from there.
        EXPECT_EQ(scene->lastAppear(1), c.words > 0 ? engine::Clock::now() : kStart - c.elapsed);
        // Level 1 has no student slot: nothing comes up and the time just follows the clock.
        EXPECT_TRUE(words(scene, 2).empty());
        EXPECT_EQ(scene->lastAppear(2), c.elapsed > 16 ? engine::Clock::now() : kStart - 16);
        tapTab(1);
    }
}

// Entering at 16 s and waiting one second crosses the limit while the scene is running, where the
// test before this one only looks at entry. One word per side is due at 17 s, although level 2 has
// three company slots and two student slots.
TEST_F(SpawnTest, SixteenSecondsAfterTheLastDecisionNothingSeventeenOneWord) {
    setSpeakerLevel(2);
    lastAppearedAgo(16, 16);
    HuntScene* scene = enterHunt();
    EXPECT_EQ(scene->companySlotCount(), 3);
    EXPECT_EQ(scene->studentSlotCount(), 2);
    EXPECT_TRUE(words(scene, 1).empty());
    seconds(1);
    EXPECT_EQ(words(scene, 1).size(), 1u);
    EXPECT_EQ(words(scene, 2).size(), 1u);
    for (HuntMaterialView* word : words(scene, 2))
        EXPECT_LT(word->targetIndex(), 2);
}

// The 1200 s away fill all three slots on entry and start the count at kStart. The decision at 17
// s finds no free slot and restarts the count, so a slot emptied at 30 s is not refilled at once:
// there are still two words at 33.5 s, and the third comes at 34 s, which is 17 + 17.
TEST_F(SpawnTest, AFullFloorRestartsItsCountEvery17SecondsAndRefillsAHarvestedSlotThen) {
    setSpeakerLevel(1);
    lastAppearedAgo(1200, 1200);
    HuntScene* scene = enterHunt();
    ASSERT_EQ(words(scene, 1).size(), 3u);
    seconds(17.5);
    // Full at the 17-second decision: no word, and the count starts again from now.
    EXPECT_EQ(scene->lastAppear(1), kStart + 17);
    seconds(12.5);
    ASSERT_TRUE(words(scene, 1)[0]->onPicked());
    seconds(1);
    ASSERT_EQ(words(scene, 1).size(), 2u);
    seconds(2.5);
    EXPECT_EQ(words(scene, 1).size(), 2u);
    seconds(1);
    EXPECT_EQ(words(scene, 1).size(), 3u);
    EXPECT_EQ(scene->lastAppear(1), kStart + 34);
}

// The boost runs until 60 s after the start and the whole test stays inside it. A word is picked
// at 2 s, its slot is still empty at 2.5 s and filled again by 3.5 s, without the usual wait of
// more than 16 s.
TEST_F(SpawnTest, DuringTheBoostAHarvestedSlotIsRefilledWithinASecond) {
    setSpeakerLevel(1);
    lastAppearedAgo(1200, 1200);
    store().setString(SAVED_KEY_MATERIAL_BOOST_FINISH_TIMESTAMP, std::to_string(kStart + 60));
    HuntScene* scene = enterHunt();
    seconds(2);
    ASSERT_EQ(words(scene, 1).size(), 3u);
    ASSERT_TRUE(words(scene, 1)[0]->onPicked());
    seconds(0.5);
    EXPECT_EQ(words(scene, 1).size(), 2u);
    seconds(1);
    EXPECT_EQ(words(scene, 1).size(), 3u);
}

TEST_F(SpawnTest, SlotPositionsFollowTheGridWithTheirSmallJitter) {
    struct Case {
        int level;
        int category;
        int slot;
        float minX, maxX, top;  // top: the highest y (untruncated design units)
    };
    setSpeakerLevel(5);
    HuntScene* scene = enterHunt();
    float company4 = std::trunc(h(315));
    // Student rows go down by 32 for every two slots: slot 8 is in row 4, so 250 - 128 = 122, and
    // slot 3 is in row 1, so 250 - 32 = 218. Both are then converted to the screen height and
    // truncated.
    float student8 = std::trunc(h(250 - 32 * 4));
    const Case cases[] = {
        {5, 1, 4, 260, 262, company4},           {5, 1, 0, 160, 162, std::trunc(h(345))},
        {5, 1, 8, 60, 62, std::trunc(h(285))},   {5, 2, 8, 160, 160, student8},
        {5, 2, 3, 231, 249, std::trunc(h(218))},
    };
    // Positions are drawn at random within their ranges, so each slot is asked for 200 times to
    // give a value outside the limits a chance to show.
    for (int i = 0; i < 200; ++i) {
        for (const Case& c : cases) {
            engine::Vec2 p = scene->getMaterialPosFromInfo(c.category, c.slot);
            ASSERT_GE(p.x, c.minX);
            ASSERT_LE(p.x, c.maxX);
            // Company words may sit up to 2 units below the top value. Student words have no
            // vertical jitter, so both limits are the same for them and y must match exactly.
            float low = c.category == 1 ? c.top - 2 : c.top;
            ASSERT_GE(p.y, low) << c.category << "/" << c.slot;
            ASSERT_LE(p.y, c.top) << c.category << "/" << c.slot;
        }
    }
    // The floor is left and entered again for level 3, and scene is replaced by the new one. There
    // company slot 4 lies 10 units lower than at level 5, with the same jitter of up to 2 below
    // that.
    tapTab(1);
    setSpeakerLevel(3);
    scene = enterHunt();
    engine::Vec2 lower = scene->getMaterialPosFromInfo(1, 4);
    EXPECT_GE(lower.y, company4 - 12);
    EXPECT_LE(lower.y, company4 - 10);
}

// A saved entry is the word id, an underscore and the slot, closed by an at sign. Both
// last-appearance times are set to now, so no new word is due and everything on the floor comes
// from the lists.
TEST_F(SpawnTest, RestoringTheSavedListPutsTheWordsBackWaitingWithoutADraw) {
    holdWord(12, 3);
    store().setString(SAVED_KEY_ACTIVE_COMPANY_MATERIAL_LIST, "11_1@12_2@");
    store().setString(SAVED_KEY_ACTIVE_STUDENT_MATERIAL_LIST, "31_0@");
    setSpeakerLevel(2);
    lastAppearedAgo(0, 0);
    HuntScene* scene = enterHunt();
    std::vector<HuntMaterialView*> company = words(scene, 1);
    ASSERT_EQ(company.size(), 2u);
    // The order of the views is not relied on, so the word is found by its id.
    HuntMaterialView* tutorialWord = company[0]->materialId() == 11 ? company[0] : company[1];
    EXPECT_EQ(tutorialWord->materialId(), 11);
    EXPECT_EQ(tutorialWord->targetIndex(), 1);
    EXPECT_EQ(tutorialWord->state(), HuntMaterialView::kWaiting);
    EXPECT_EQ(tutorialWord->opacity(), 255);
    EXPECT_TRUE(scene->isSlotUsed(1, 1));
    EXPECT_TRUE(scene->isSlotUsed(1, 2));
    EXPECT_FALSE(scene->isSlotUsed(1, 0));
    EXPECT_EQ(words(scene, 2).size(), 1u);
    // Word 11 was never held and stays at -1, whereas a draw would have moved it to 0. Word 12
    // keeps its stock of 3. Putting a word back therefore does not count as drawing it.
    EXPECT_EQ(scene->chooser().drawCount(11), -1);
    EXPECT_EQ(scene->chooser().drawCount(12), 3);
    EXPECT_EQ(VeskUtil::joinArray(savedList(SAVED_KEY_ACTIVE_COMPANY_MATERIAL_LIST), "@"),
              "11_1@12_2");
}

TEST_F(SpawnTest, EditedSavedListsCannotReachOutsideTheFloor) {
    // The entries mix good ones with an unknown word, slots above and below the floor, text
    // without a slot and an id of 0. 99_2 comes before 15_2 on purpose useful ground: a refused
    // entry must not occupy its slot, so word 15 still gets slot 2.
    store().setString(SAVED_KEY_ACTIVE_COMPANY_MATERIAL_LIST,
                      "11_1@99_2@60_0@12_25@13_-1@abc@0_3@15_2@20_5@");
    setSpeakerLevel(1);
    lastAppearedAgo(0, 0);
    HuntScene* scene = enterHunt();
    std::map<int, int> slotOf;
    for (HuntMaterialView* word : words(scene, 1))
        slotOf[word->materialId()] = word->targetIndex();
    // A slot beyond the level's count but inside the floor is still restored.
    EXPECT_EQ(slotOf, (std::map<int, int>{{11, 1}, {15, 2}, {20, 5}}));
    for (const char* skipped :
         {"\"99_2\"", "\"60_0\"", "\"12_25\"", "\"13_-1\"", "\"abc\"", "\"0_3\""})
        EXPECT_TRUE(logged(std::string("skipped saved word ") + skipped)) << skipped;
    EXPECT_TRUE(scene->isSlotUsed(1, 5));
}

// A slot holds one word: a second entry for a slot (50 copies of one, say) is dropped, and so is
// anything the floor cannot hold; the list is written back with what stands. However many bad
// entries a list holds, its log lines stay few.
TEST_F(SpawnTest, ASavedSlotHoldsOneWordAndABadListCannotFloodTheLog) {
    struct Case {
        std::string list;
        std::map<int, int> words;  // word id to slot
        std::string writtenBack;
    };
    std::string copies;
    for (int k = 0; k < 50; ++k)
        copies += "12_2@";
    std::string bad;
    for (int k = 0; k < 10000; ++k)
        bad += "abc@";
    // In the first list one copy of 12_2 stands, while the other 49 and 13_2 find slot 2 taken;
    // 15_0 follows and is kept. In the second, 10000 unreadable entries come before a single good
    // one, which must still be reached.
    for (const Case& c : {Case{copies + "13_2@15_0@", {{12, 2}, {15, 0}}, "12_2@15_0@"},
                          Case{bad + "15_1@", {{15, 1}}, "15_1@"}}) {
        store().setString(SAVED_KEY_ACTIVE_COMPANY_MATERIAL_LIST, c.list);
        setSpeakerLevel(1);
        lastAppearedAgo(0, 0);
        // Takes away the log lines gathered so far, so that only those of this entry are counted
        // below.
        engine::Log::takeRecent();
        HuntScene* scene = enterHunt();
        // Keyed by slot, so two words in one slot would collapse into a single entry. The separate
        // check on the number of views catches that case.
        std::map<int, int> standing;
        for (HuntMaterialView* word : words(scene, 1))
            standing[word->targetIndex()] = word->materialId();
        std::map<int, int> slotOf;
        for (const auto& [slot, id] : standing)
            slotOf[id] = slot;
        EXPECT_EQ(words(scene, 1).size(), c.words.size());
        EXPECT_EQ(slotOf, c.words);
        EXPECT_EQ(store().getString(SAVED_KEY_ACTIVE_COMPANY_MATERIAL_LIST, ""), c.writtenBack);
        std::size_t lines = 0;
        for (const std::string& line : engine::Log::takeRecent())
            lines += line.find(SAVED_KEY_ACTIVE_COMPANY_MATERIAL_LIST) != std::string::npos;
        // At least one line must name the list, so that dropped entries do not go unnoticed, and
        // at most 11 may, whether 50 entries were dropped or 10000.
        EXPECT_GE(lines, 1u);
        EXPECT_LE(lines, 11u);
        tapTab(1);
    }
}

// A long absence fills every slot of the speaker's level, company and student words alike.
TEST_F(SpawnTest, ALongAbsenceFillsTheSlotsOfEveryLevel) {
    struct Case {
        int level;
        std::size_t company;
        std::size_t student;
    };
    // After 5000 s there are 312 words due on each side, far more than the nine slots of level 8,
    // so the slot count alone decides the result. Level 1 has no student slot and must stay at 0
    // even then.
    for (const Case& c : {Case{1, 3, 0}, Case{2, 3, 2}, Case{3, 4, 4}, Case{4, 5, 5}, Case{5, 6, 6},
                          Case{6, 7, 7}, Case{7, 8, 8}, Case{8, 9, 9}}) {
        setSpeakerLevel(c.level);
        lastAppearedAgo(5000, 5000);
        store().setString(SAVED_KEY_ACTIVE_COMPANY_MATERIAL_LIST, "");
        store().setString(SAVED_KEY_ACTIVE_STUDENT_MATERIAL_LIST, "");
        HuntScene* scene = enterHunt();
        EXPECT_EQ(words(scene, 1).size(), c.company) << "level " << c.level;
        EXPECT_EQ(words(scene, 2).size(), c.student) << "level " << c.level;
        EXPECT_EQ(savedList(SAVED_KEY_ACTIVE_COMPANY_MATERIAL_LIST).size(), c.company);
        EXPECT_EQ(savedList(SAVED_KEY_ACTIVE_STUDENT_MATERIAL_LIST).size(), c.student);
        for (HuntMaterialView* word : words(scene, 2))
            EXPECT_LT(word->targetIndex(), static_cast<int>(c.student));
        tapTab(1);
    }
}

// The first draw's shares over many runs from the same state, against the weights worked out
// by hand from the fixture table.
TEST_F(SpawnTest, TheDrawFavoursNewLevelsHintedWordsAndWordsHeldFew) {
    struct Case {
        int level;
        int category;
        std::map<int, int> stocks;  // words held; the others never were
        bool hintFound;             // character 1's hint: words 12 and 31
        std::map<int, int> weights;
    };
    const Case cases[] = {
        // Level 3: 11 never held 5-3; 12 hinted, none left 5+22; 13 held 10 times: 1;
        // 15 (level 2) held 2: 10-3+8; 17 (level 3) held 5: 10-3+3. Word 60 takes no part.
        {3,
         1,
         {{12, 0}, {13, 10}, {15, 2}, {17, 5}},
         true,
         {{11, 2}, {12, 27}, {13, 1}, {15, 15}, {17, 10}}},
        // Level 2 students: 31 hinted, held once 10+18; 32 held 7: 10-3.
        {2, 2, {{31, 1}, {32, 7}}, true, {{31, 28}, {32, 7}}},
        // Without the hint: 31 held 4 times 10-3+3, 32 never held 10-3.
        {2, 2, {{31, 4}}, false, {{31, 10}, {32, 7}}},
    };
    // The state is written before the launch and the load, because the chooser takes stocks and
    // hints from it. The hint is removed explicitly for the third case, as the two before it have
    // set it.
    for (const Case& c : cases) {
        for (const auto& [id, stock] : c.stocks)
            holdWord(id, stock);
        if (c.hintFound)
            store().setString(VeskUtil::numberedKey(SAVED_KEY_FOUND_RECIPE_HINT_LIST, 1), "1");
        else
            VeskUtil::removeValueFromUserDefault(
                VeskUtil::numberedKey(SAVED_KEY_FOUND_RECIPE_HINT_LIST, 1), VeskUtil::kStringValue);
        launch();
        HuntMaterialChooser loaded;
        loaded.load(c.level);
        srand48(12345);
        constexpr int kDraws = 20000;
        std::map<int, int> drawn;
        for (int i = 0; i < kDraws; ++i) {
            // Each draw changes the drawn word's count and with it the weight, so every draw
            // starts from a fresh copy. Drawing on from one chooser would measure a shifting table
            // instead of the first draw.
            HuntMaterialChooser chooser = loaded;
            ++drawn[chooser.getSomeMaterialId(c.category)];
        }
        int total = 0;
        for (const auto& [id, weight] : c.weights)
            total += weight;
        for (const auto& [id, count] : drawn)
            EXPECT_TRUE(c.weights.count(id)) << "word " << id << " drawn at level " << c.level;
        // In the first case the weights add up to 55, so word 12 should take 27/55, about 0.491 of
        // the draws. A word that never came up is entered here with a count of 0 and fails on its
        // share.
        for (const auto& [id, weight] : c.weights) {
            double share = static_cast<double>(drawn[id]) / kDraws;
            EXPECT_NEAR(share, static_cast<double>(weight) / total, 0.012)
                << "word " << id << " at level " << c.level;
        }
        // The next case counts on unlisted words never having been held: word 32 is held 7 times
        // in the second case and must be unknown again in the third.
        for (const auto& [id, stock] : c.stocks)
            VeskUtil::removeValueFromUserDefault(
                VeskUtil::numberedKey(SAVED_KEY_MATERIAL_STATE, id), VeskUtil::kIntValue);
    }
}

// The hint marks word 13 of the recipe and leaves word 12 alone. Asking for 77, which lies outside
// the arrays, must answer 0.
TEST_F(SpawnTest, AFoundHintMarksItsWordsAndSkipsAnIdOutsideTheArrays) {
    // Character 3's recipe is 13+77: word 77 cannot be held in the arrays.
    store().setString(VeskUtil::numberedKey(SAVED_KEY_FOUND_RECIPE_HINT_LIST, 3), "2");
    launch();
    HuntMaterialChooser chooser;
    chooser.load(1);
    EXPECT_EQ(chooser.hinted(13), 1);
    EXPECT_EQ(chooser.hinted(12), 0);
    EXPECT_EQ(chooser.hinted(77), 0);
}

TEST_F(SpawnTest, EveryDrawMovesTheWordAlongTheStockScale) {
    launch();
    HuntMaterialChooser chooser;
    chooser.load(1);
    const engine::Value row11 = VeskGlobalData::getMaterialInfo(11);
    // Word 11 has never been held, which gives 10 - 3 = 7.
    EXPECT_EQ(chooser.weightOf(row11), 7);
    // At level 1 there is no student word to draw: word 11 comes up and is counted.
    EXPECT_EQ(chooser.getSomeMaterialId(2), 11);
    EXPECT_EQ(chooser.drawCount(11), 0);
    // The draw moved the count from never held to 0, the step that adds 22: 7 + 22 = 29. The
    // second draw moves it to 1, which adds 18 instead, so the weight falls to 25.
    EXPECT_EQ(chooser.weightOf(row11), 29);
    EXPECT_EQ(chooser.getSomeMaterialId(2), 11);
    EXPECT_EQ(chooser.weightOf(row11), 25);
}

}  // namespace
