/*
 * Plays the hire floor the way a player would and checks what it shows, saves, logs and sends. A
 * test usually writes saved state first, opens the floor, then acts through taps, sweeps or named
 * view events while frames or seconds pass. Staff level, students and pending selections must be
 * saved before open(), because the floor is built from them. Saved settings outlive close(), so
 * closing and opening again plays a restart, and a test that loops over cases must set its values
 * anew in each round.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "../core/FullDisk.h"
#include "HireSceneFixture.h"
#include "engine/platform/AdNetwork.h"
#include "engine/scene/Label.h"
#include "src/hire/CharaDetailView.h"
#include "src/hire/HireListTableView.h"
#include "src/hire/HireWorkerView.h"
#include "src/ui/AutoFadeSpriteView.h"
#include "src/ui/CelebrationBurst.h"
#include "src/ui/CommonDialogView.h"
#include "src/ui/CountdownPlate.h"
#include "src/ui/CurrentMoneyView.h"

using engine::Array;
using engine::Value;

// ---- Building the floor ----------------------------------------------------------------------

// An edited level past the top reads as the top: five seats, never billions of them.
TEST_F(HireSceneTest, StaffLevelSetsTheSeatsAndTheCapacity) {
    struct Case {
        int saved;
        int staff;
    };
    // The last two cases pin the order of the arithmetic: the level must be cut to 5 before it is
    // multiplied, since INT_MAX * 3 does not fit an int.
    for (Case c : {Case{1, 1}, Case{3, 3}, Case{5, 5}, Case{100000, 5}, Case{INT_MAX, 5}}) {
        setStaff(c.saved);
        open();
        EXPECT_EQ(childrenOf<HireWorkerView>("checkerLayer").size(),
                  static_cast<std::size_t>(c.staff))
            << c.saved;
        // Three forms go with each seat, so level 3 gives 9 and level 5 gives 15. Nothing is
        // pending on a fresh floor, so the count that can still be put equals the whole capacity.
        EXPECT_EQ(floor->selectionCapacity(), c.staff * 3);
        EXPECT_EQ(floor->getCurrentPuttableCount(), c.staff * 3);
        close();
    }
}

// The expected list is the order of the floor's children, which is what decides who is drawn over
// whom. Children without a name are left out, so an unnamed one may be added anywhere, while a new
// named child has to be entered here at its place.
TEST_F(HireSceneTest, ChildrenAreNamedAndDrawnStudentsBehindTableStaffAndBubble) {
    open();
    std::vector<std::string> names;
    for (const auto& child : floor->children()) {
        if (!child->name().empty())
            names.push_back(child->name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{
                         "bgSprite", "charaLayer", "tableSprite", "docPutLayer", "checkerLayer",
                         "messageBg1", "messageLabel1", "currentMoney", "boostWindow", "execButton",
                         "selectionCountdown", "myAdButton", "secondView"}));
}

TEST_F(HireSceneTest, FirstVisitAsksForTheTutorialOrTheMessage) {
    open();
    EXPECT_TRUE(sent("onTutorialEvent", 14));
    close();
    // With tutorial 12 stored as 0 the second opening must bring message 13, and the button that
    // normally opens the list must do nothing: no pause and no list node.
    storeInt(VeskUtil::numberedKey(SAVED_KEY_TUTORIAL, 12), 0);
    // Without this the events of the first opening would still be in the sink and could satisfy
    // the check below.
    sink.events.clear();
    open();
    EXPECT_TRUE(sent("onDialogMsg", 13));
    floor->onExecButton();
    EXPECT_FALSE(floor->isFloorPaused());
    EXPECT_EQ(floor->childByTag(HireScene::kListTag), nullptr);
}

// ---- Putting forms and their selections ------------------------------------------------------

TEST_F(HireSceneTest, ThreeFormsEndAfter18_36And54SecondsAndAFourthIsRefused) {
    // A saved selection holds the character, the end time and the number of selections already
    // pending at the put. The end is the put time plus 18 s times that number plus one: 18, 36 and
    // 54 here. With the three places of this floor taken, the fourth form gets message 26 and
    // leaves no entry.
    open();
    putForms({1, 2, 3, 4});
    EXPECT_EQ(saved(SAVED_KEY_ACTIVE_SELECTION_LIST),
              (std::vector<std::string>{entry(1, kStart + 18, 0), entry(2, kStart + 36, 1),
                                        entry(3, kStart + 54, 2)}));
    EXPECT_TRUE(sent("onDialogMsg", 26));
    EXPECT_EQ(floor->getCurrentPuttableCount(), 0);
    EXPECT_EQ(childrenOf<HireDocIconView>("docPutLayer").size(), 3u);
}

// The end time is counted from the put itself, not from the end of the form ahead. Form 2 is put
// at 10 s with one pending, so it ends at 10 + 2 * 18 = 46, though form 1 ends at 18. Form 3 is
// put at 20 s, again with one pending, and ends at 20 + 36 = 56. Both carry the number 1, so that
// number does not identify an entry.
TEST_F(HireSceneTest, AFormPutLaterQueuesBehindThePendingOnes) {
    open();
    putForms({1});
    seconds(10);
    putForms({2});
    EXPECT_EQ(saved(SAVED_KEY_ACTIVE_SELECTION_LIST)[1], entry(2, kStart + 46, 1));
    seconds(10);  // the first form ended at 19 s and its student is on the floor
    putForms({3});
    EXPECT_EQ(saved(SAVED_KEY_ACTIVE_SELECTION_LIST),
              (std::vector<std::string>{entry(2, kStart + 46, 1), entry(3, kStart + 56, 1)}));
    EXPECT_EQ(students().size(), 1u);
}

// Form 5 uses two of word 31 and one of word 32; form 1 uses one each of 11 and 12. A word whose
// stock is short is left whole rather than taken in part, so 31 stays at 1, and the shortage does
// not stop the other words from being taken: 32 goes from 4 to 3.
TEST_F(HireSceneTest, PuttingAFormTakesTheWordsOfItsRecipeThatAreInStock) {
    setStock(31, 1);  // the recipe needs two
    setStock(32, 4);
    setStock(11, 2);
    setStock(12, 1);
    open();
    putForms({5, 1});
    EXPECT_EQ(storedInt(VeskUtil::numberedKey(SAVED_KEY_MATERIAL_STATE, 31)), 1);
    EXPECT_EQ(storedInt(VeskUtil::numberedKey(SAVED_KEY_MATERIAL_STATE, 32)), 3);
    EXPECT_EQ(storedInt(VeskUtil::numberedKey(SAVED_KEY_MATERIAL_STATE, 11)), 1);
    EXPECT_EQ(storedInt(VeskUtil::numberedKey(SAVED_KEY_MATERIAL_STATE, 12)), 0);
}

// Follows one form over its whole life: it leaves the list of selections, its student enters the
// list of students as character and slot joined by an underscore, and the place on the table is
// free again. The slot is read from the student because the floor chooses it.
TEST_F(HireSceneTest, AnEndedSelectionBringsItsStudentAndFreesItsPlace) {
    open();
    putForms({2});
    seconds(18.5);
    EXPECT_TRUE(students().empty());  // still fading on the table
    seconds(1);
    ASSERT_EQ(students().size(), 1u);
    HireCharaView* student = students()[0];
    EXPECT_EQ(student->charaId(), 2);
    EXPECT_TRUE(floor->isSlotUsed(student->slot()));
    EXPECT_TRUE(saved(SAVED_KEY_ACTIVE_SELECTION_LIST).empty());
    EXPECT_EQ(saved(SAVED_KEY_ACTIVE_CHARA_LISTS),
              (std::vector<std::string>{"2_" + std::to_string(student->slot())}));
    EXPECT_TRUE(sent("onTutorialEvent", 16));
    EXPECT_EQ(floor->getCurrentPuttableCount(), 3);
}

TEST_F(HireSceneTest, WhileTheListIsOpenTheFloorStandsStill) {
    saveStudents({"1_3"});
    // This selection is due one second after the start, so during the five seconds below it would
    // end if the pause did not hold it back.
    saveSelections({entry(2, kStart + 1, 0)});
    open();
    floor->onExecButton();
    EXPECT_TRUE(floor->isFloorPaused());
    EXPECT_TRUE(sent("lockBottomTab"));
    EXPECT_FALSE(floor->getObject("currentMoney")->isVisible());
    ASSERT_NE(floor->childByTag(HireScene::kListTag), nullptr);
    seconds(5);
    tapSlot(3);
    frames(30);
    EXPECT_EQ(childrenOf<HireDocIconView>("docPutLayer").size(), 1u);
    // The total reads -1 as long as no hire has been saved, and a first hire makes it 1, not 0.
    // The unchanged -1 shows that the tap on slot 3 reached nobody.
    EXPECT_EQ(storedInt(SAVED_KEY_TOTAL_HIRE_COUNT), -1);
    closeList();
    EXPECT_FALSE(floor->isFloorPaused());
    EXPECT_TRUE(sent("unLockBottomTab"));
    EXPECT_TRUE(floor->getObject("currentMoney")->isVisible());
}

// The list is closed twice. The first time nothing was put, so neither the tutorial event nor the
// advertisement nor an animation of the bubble may start; the second time a form was put and all
// of them must.
TEST_F(HireSceneTest, ClosingTheListAfterAPutShowsTheBubbleAndAdvertisementB) {
    storeInt(VeskUtil::numberedKey(SAVED_KEY_TUTORIAL, 15), 1);
    open();
    floor->onExecButton();
    closeList();
    EXPECT_FALSE(sent("onTutorialEvent", 15));
    EXPECT_FALSE(logged("ads: show full-screen 30003"));
    EXPECT_EQ(floor->getObject("messageBg1")->numberOfRunningActions(), 0u);

    putForms({1});
    EXPECT_TRUE(sent("onTutorialEvent", 15));
    EXPECT_TRUE(logged("ads: show full-screen 30003"));
    auto* label = dynamic_cast<engine::Label*>(floor->getObject("messageLabel1"));
    // The label must have left its blank text, a single full-width space, which differs from an
    // ordinary space when compared.
    EXPECT_NE(label->string(), "　");
    // The bubble is fully opaque by 0.3 s and gone again by 1.5 s after the put.
    seconds(0.3);
    EXPECT_EQ(floor->getObject("messageBg1")->opacity(), 255);
    EXPECT_EQ(label->opacity(), 255);
    seconds(1.2);
    EXPECT_EQ(floor->getObject("messageBg1")->opacity(), 0);
}

// The floor has three places for forms here, and 3 + 28 standing students make 31, one past the
// limit. The refusal must come before the pause, or the floor would stand still with no list to
// close.
TEST_F(HireSceneTest, AFullFloorRefusesTheListWhenPlacesAndStudentsPassThirty) {
    std::vector<std::string> standing;
    for (int slot = 1; slot <= 28; ++slot)
        standing.push_back("1_" + std::to_string(slot));
    saveStudents(standing);
    open();
    floor->onExecButton();
    EXPECT_TRUE(sent("onDialogMsg", 23));
    EXPECT_FALSE(floor->isFloorPaused());
}

// A selection ends in the second after its saved end time, so the plate shows one more than the
// plain difference: 18 - 0 + 1 = 19, then 18 - 5 + 1 = 14. At 20 s the first form is over and the
// plate moves on to the second: 36 - 20 + 1 = 17. At 38 s nothing is pending and it hides.
TEST_F(HireSceneTest, ThePlateByTheFormsCountsDownToTheNextSelectionsEnd) {
    open();
    auto* plate = dynamic_cast<CountdownPlate*>(floor->getObject("selectionCountdown"));
    ASSERT_NE(plate, nullptr);
    frames(1);
    EXPECT_FALSE(plate->isVisible());
    putForms({1, 2});
    frames(1);
    ASSERT_TRUE(plate->isVisible());
    // The first form ends 18 s after the put, the second 36 s after.
    EXPECT_EQ(plate->shownText(), "あと19秒");
    seconds(5);
    EXPECT_EQ(plate->shownText(), "あと14秒");
    seconds(15);
    EXPECT_EQ(plate->shownText(), "あと17秒");
    seconds(18);
    EXPECT_FALSE(plate->isVisible());
}

// ---- Restarts and time away ------------------------------------------------------------------

TEST_F(HireSceneTest, ARestartMidSelectionRebuildsFormsAndStudents) {
    saveStudents({"1_33"});
    open();
    putForms({2, 3});
    seconds(5);
    // The end times are saved as points on the clock, not as time left, so the rebuilt floor
    // carries on where the old one stopped: the forms still end 18 and 36 s after the put.
    close();
    open();
    EXPECT_EQ(childrenOf<HireDocIconView>("docPutLayer").size(), 2u);
    ASSERT_EQ(students().size(), 1u);
    EXPECT_TRUE(floor->isSlotUsed(33));
    EXPECT_EQ(students()[0]->opacity(), 255);  // a restored student stands there at once
    seconds(15);                               // 20 s after the put, the first has ended and faded
    EXPECT_EQ(students().size(), 2u);
    seconds(18);
    EXPECT_EQ(students().size(), 3u);
}

TEST_F(HireSceneTest, AnHourAwayEndsEveryPendingSelectionInListOrderWithinHalfASecond) {
    open();
    putForms({1, 2, 3});
    close();
    // Moves the clock while no floor exists, so all three end times, the latest being 54 s, are
    // long past when the floor is built again.
    engine::Clock::advance(3600);
    open();
    seconds(0.6);
    std::vector<int> arrived;
    // std::stoi reads the leading digits and stops at the underscore, which gives the character
    // and drops the slot. The slots are not compared, since the floor picks them.
    for (const std::string& item : saved(SAVED_KEY_ACTIVE_CHARA_LISTS))
        arrived.push_back(std::stoi(item));
    EXPECT_EQ(arrived, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(saved(SAVED_KEY_ACTIVE_SELECTION_LIST).empty());
}

TEST_F(HireSceneTest, EditedSavedEntriesAreSkippedWithALogLine) {
    // The first four entries each break one rule: an end time that is no number, an unknown
    // character, a missing third part and a negative number at the end. Only the last entry is
    // whole, and the saved list is written back with that one alone.
    saveSelections(
        {"2_abc_0", "99_1700000100_0", "3_1700000100", "4_1700000100_-1", entry(1, kStart + 5, 0)});
    // A bad slot does not cost a student its place: slot 40, beyond the last one, and slot 5
    // claimed twice are replaced by free slots. An unreadable or unknown character does. Two
    // entries begin with character 2, and just one of them yields a student.
    saveStudents({"x_1", "99_2", "2_4_1", "2_0", "3_40", "4_5", "5_5", "", "1_7"});
    open();
    EXPECT_EQ(childrenOf<HireDocIconView>("docPutLayer").size(), 1u);
    EXPECT_EQ(saved(SAVED_KEY_ACTIVE_SELECTION_LIST),
              (std::vector<std::string>{entry(1, kStart + 5, 0)}));
    EXPECT_TRUE(logged("saved selection \"2_abc_0\""));
    EXPECT_TRUE(logged("saved student \"99_2\""));
    // The students of known characters all stand, each in a slot of their own.
    std::vector<int> ids;
    std::vector<int> slots;
    for (HireCharaView* student : students()) {
        ids.push_back(student->charaId());
        slots.push_back(student->slot());
        EXPECT_TRUE(floor->isSlotUsed(student->slot()));
    }
    std::sort(ids.begin(), ids.end());
    std::sort(slots.begin(), slots.end());
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5}));
    // Equal slots stand next to each other once sorted, so finding no equal neighbours proves that
    // no two students share a slot.
    EXPECT_EQ(std::adjacent_find(slots.begin(), slots.end()), slots.end());
    std::vector<std::string> list = saved(SAVED_KEY_ACTIVE_CHARA_LISTS);
    EXPECT_EQ(list.size(), 5u);
    // The saved list must name the slots the students really took, not those first read from the
    // save, or the next start would have to sort them out again.
    for (HireCharaView* student : students()) {
        EXPECT_NE(
            std::find(list.begin(), list.end(),
                      std::to_string(student->charaId()) + "_" + std::to_string(student->slot())),
            list.end());
    }
}

// The 33 students fill each slot of the floor, so the student of the ended selection has nowhere
// to stand. Its entry must stay in the list of selections until the student is placed; dropping it
// earlier would lose the student if the game stopped while waiting.
TEST_F(HireSceneTest, ASelectionEndingOnAFullFloorWaitsSavedUntilASlotIsFree) {
    setStaff(2);
    std::vector<std::string> standing;
    for (int slot = 1; slot <= 33; ++slot)
        standing.push_back("2_" + std::to_string(slot));
    saveStudents(standing);
    saveSelections({entry(1, kStart + 1, 0)});
    open();
    seconds(3);
    EXPECT_EQ(floor->waitingStudentCount(), 1);
    EXPECT_EQ(saved(SAVED_KEY_ACTIVE_SELECTION_LIST),
              (std::vector<std::string>{entry(1, kStart + 1, 0)}));
    EXPECT_EQ(students().size(), 33u);

    // A restart keeps it pending too.
    close();
    open();
    seconds(3);
    EXPECT_EQ(floor->waitingStudentCount(), 1);

    tapSlot(33);
    seconds(1);
    EXPECT_EQ(floor->waitingStudentCount(), 0);
    EXPECT_TRUE(saved(SAVED_KEY_ACTIVE_SELECTION_LIST).empty());
    // The standing students are all character 2 and the waiting one is character 1, so the
    // character alone tells the newcomer apart. Each comparison adds 0 or 1 to the count.
    int newcomers = 0;
    for (HireCharaView* student : students())
        newcomers += student->charaId() == 1;
    EXPECT_EQ(newcomers, 1);
    // The tap hires every student it reaches; the newcomer takes one of their slots.
    int hired = storedInt(SAVED_KEY_TOTAL_HIRE_COUNT);
    EXPECT_GT(hired, 0);
    EXPECT_EQ(saved(SAVED_KEY_ACTIVE_CHARA_LISTS).size(), static_cast<std::size_t>(33 - hired + 1));
    EXPECT_TRUE(sent("onTutorialEvent", 16));
}

// Putting a form, a selection ending on the floor and a hire each save all they change in one
// commit: a crash keeps the whole action or none of it, never the words gone without the form,
// a form gone without its student, or a hire paid while the student still stands.
TEST_F(HireSceneTest, PuttingEndingAndHiringEachSaveInOneCommit) {
    setStock(31, 2);
    setStock(32, 1);
    setStock(11, 1);
    setStock(12, 1);
    setCharaState(5, 1);
    open();
    engine::SettingsStore& store = engine::SettingsStore::shared();
    floor->onExecButton();
    // Read after the list has opened, so that a commit made by opening it cannot be counted as
    // part of the put.
    int commits = store.commitCount();
    floor->eventFromView("onExecHire", 5);
    EXPECT_EQ(store.commitCount(), commits + 1) << "putting a form";
    EXPECT_EQ(storedInt(VeskUtil::numberedKey(SAVED_KEY_MATERIAL_STATE, 31)), 0);
    EXPECT_EQ(saved(SAVED_KEY_ACTIVE_SELECTION_LIST).size(), 1u);
    closeList();

    // The form is still on the table at 18.5 s and its student stands by 19.5 s. Reading the count
    // between the two makes the single commit cover both the removed selection and the added
    // student.
    seconds(18.5);
    commits = store.commitCount();
    seconds(1);
    EXPECT_EQ(store.commitCount(), commits + 1) << "a selection ending";
    ASSERT_EQ(students().size(), 1u);
    EXPECT_TRUE(saved(SAVED_KEY_ACTIVE_SELECTION_LIST).empty());

    seconds(3);
    commits = store.commitCount();
    tapSlot(students()[0]->slot());
    frames(2);
    EXPECT_EQ(store.commitCount(), commits + 1) << "a hire";
    EXPECT_EQ(storedInt(SAVED_KEY_TOTAL_HIRE_COUNT), 1);
    EXPECT_TRUE(saved(SAVED_KEY_ACTIVE_CHARA_LISTS).empty());
}

// A full disk refuses the saves of a put, of a student's arrival and of a hire: the floor shows
// none of them and holds no place for them. Once space is back a new try lands, and the waiting
// student steps in by itself.
TEST_F(HireSceneTest, WhatAFullDiskRefusedIsNotShownAndLandsOnceSpaceIsBack) {
    setCharaState(2, 2);
    storeInt(SAVED_KEY_CURRENT_MONEY, 100);
    storeInt(SAVED_KEY_TOTAL_HIRE_COUNT, 0);
    open();
    floor->onExecButton();
    {
        // The disk is full only while this object lives; the end of the block gives the space
        // back. What has to be refused must therefore happen inside the braces.
        FullDisk full;
        floor->eventFromView("onExecHire", 2);
    }
    EXPECT_TRUE(childrenOf<HireDocIconView>("docPutLayer").empty());
    EXPECT_TRUE(saved(SAVED_KEY_ACTIVE_SELECTION_LIST).empty());
    EXPECT_EQ(soundsPlayed("Sounds/se_put_doc.mp3"), 0);
    floor->eventFromView("onExecHire", 2);
    EXPECT_EQ(childrenOf<HireDocIconView>("docPutLayer").size(), 1u);
    closeList();

    // Takes the selection up to its end but not to the student's arrival, so that the save of the
    // arrival falls into the full disk below.
    seconds(19);
    int refusals = countLogged("could not be committed");
    {
        FullDisk full;
        seconds(6);
    }
    // Tried again now and then while the disk stays full, not on every frame.
    EXPECT_LE(countLogged("could not be committed") - refusals, 4);
    EXPECT_TRUE(students().empty());
    EXPECT_EQ(floor->waitingStudentCount(), 1);
    // A slot reserved for the student before its save succeeded would show up here as used with
    // nobody in it, and would be lost to others until the next start.
    for (int slot = 1; slot <= HireScene::kFloorSlots; ++slot)
        EXPECT_FALSE(floor->isSlotUsed(slot)) << slot;
    EXPECT_EQ(saved(SAVED_KEY_ACTIVE_SELECTION_LIST).size(), 1u);
    EXPECT_TRUE(saved(SAVED_KEY_ACTIVE_CHARA_LISTS).empty());
    // One retry interval with half a second to spare, so the student must arrive without a tap or
    // any other help.
    seconds(HireScene::kPlaceRetrySeconds + 0.5);
    ASSERT_EQ(students().size(), 1u);
    HireCharaView* student = students()[0];
    EXPECT_TRUE(saved(SAVED_KEY_ACTIVE_SELECTION_LIST).empty());
    EXPECT_EQ(saved(SAVED_KEY_ACTIVE_CHARA_LISTS),
              (std::vector<std::string>{"2_" + std::to_string(student->slot())}));

    seconds(1);
    {
        FullDisk full;
        tapSlot(student->slot());
        frames(2);
    }
    EXPECT_EQ(student->state(), HireCharaView::kIdle);
    EXPECT_EQ(storedInt(SAVED_KEY_TOTAL_HIRE_COUNT), 0);
    EXPECT_EQ(storedInt(SAVED_KEY_CURRENT_MONEY), 100);
    // The amount on screen is kept apart from the saved one, so both are checked: a refused hire
    // must not show money that was never saved.
    auto* money = dynamic_cast<engine::Label*>(
        floor->getObject("currentMoney")->childByTag(CurrentMoneyView::kAmountTag));
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(money->string(), "100");
    EXPECT_EQ(saved(SAVED_KEY_ACTIVE_CHARA_LISTS).size(), 1u);
    EXPECT_EQ(soundsPlayed("Sounds/se_pick_material.mp3"), 0);
    // A hired student is gone within half a second, so one still standing after a full second
    // never began to leave. The pointer taken earlier stays usable for the second tap for the same
    // reason.
    seconds(1);
    EXPECT_EQ(students().size(), 1u);
    tapSlot(student->slot());
    frames(2);
    EXPECT_EQ(storedInt(SAVED_KEY_TOTAL_HIRE_COUNT), 1);
    EXPECT_TRUE(saved(SAVED_KEY_ACTIVE_CHARA_LISTS).empty());
}

// ---- Hiring ----------------------------------------------------------------------------------

// The total of hires of an edited save stops at the largest number instead of turning negative.
TEST_F(HireSceneTest, TheHireTotalStopsAtTheLargestNumber) {
    setCharaState(2, 2);
    // Adding one to INT_MAX overflows a signed int, which is undefined in C++, so the limit has to
    // be tested before the addition. The hire itself still counts: the student leaves the saved
    // list.
    storeInt(SAVED_KEY_TOTAL_HIRE_COUNT, INT_MAX);
    saveStudents({"2_3"});
    open();
    tapSlot(3);
    frames(2);
    EXPECT_EQ(storedInt(SAVED_KEY_TOTAL_HIRE_COUNT), INT_MAX);
    EXPECT_TRUE(saved(SAVED_KEY_ACTIVE_CHARA_LISTS).empty());
}

// A character in state 1 has not been hired yet; its first hire pays, moves it to state 2 and
// opens the resume in secondView. Everything saved is written by the time the resume shows, while
// the tutorial events 17 and 38 follow only after a delay.
TEST_F(HireSceneTest, AFirstHireOpensTheResumeAndPausesTheFloor) {
    setCharaState(4, 1);
    saveStudents({"4_3"});
    open();
    tapSlot(3);
    frames(2);
    EXPECT_EQ(storedInt(SAVED_KEY_CURRENT_MONEY), 1500);
    EXPECT_EQ(storedInt(SAVED_KEY_TOTAL_HIRE_COUNT), 1);
    EXPECT_EQ(storedInt(VeskUtil::numberedKey(SAVED_KEY_CHARA_STATE, 4)), 2);
    EXPECT_TRUE(saved(SAVED_KEY_ACTIVE_CHARA_LISTS).empty());
    EXPECT_TRUE(floor->isFloorPaused());
    EXPECT_TRUE(sent("lockBottomTab"));
    ASSERT_EQ(floor->getObject("secondView")->childCount(), 1u);
    EXPECT_NE(dynamic_cast<CharaDetailView*>(floor->getObject("secondView")->children()[0].get()),
              nullptr);
    EXPECT_FALSE(sent("onTutorialEvent", 17));
    seconds(0.4);
    EXPECT_TRUE(sent("onTutorialEvent", 17));
    EXPECT_TRUE(sent("onTutorialEvent", 38));
    EXPECT_EQ(soundsPlayed("Sounds/se_pick_material.mp3"), 1);

    // The student's leaving animation waits with the floor.
    EXPECT_TRUE(floor->isSlotUsed(3));
    // Closing the resume lets the floor run again, and only then does the leaving animation play
    // out and free slot 3. Freeing it at the hire would let a newcomer step onto a student still
    // drawn there.
    closeResume();
    EXPECT_FALSE(floor->isFloorPaused());
    EXPECT_TRUE(sent("unLockBottomTab"));
    EXPECT_TRUE(logged("ads: show full-screen 30002"));
    seconds(0.5);
    EXPECT_FALSE(floor->isSlotUsed(3));
    EXPECT_TRUE(students().empty());
}

// State 2 marks a character hired before. Student 2 earns 300, which takes the money from 100 to
// 400, and the floor goes on without a pause.
TEST_F(HireSceneTest, AHireOfAStudentHiredBeforeEarnsAndCountsWithoutAResume) {
    setCharaState(2, 2);
    saveStudents({"2_3"});
    storeInt(SAVED_KEY_CURRENT_MONEY, 100);
    open();
    tapSlot(3);
    frames(2);
    EXPECT_EQ(storedInt(SAVED_KEY_CURRENT_MONEY), 400);
    EXPECT_EQ(storedInt(SAVED_KEY_TOTAL_HIRE_COUNT), 1);
    EXPECT_FALSE(sent("drawNewEventIcon"));  // no company waits for one hire
    EXPECT_TRUE(directChildren<AutoFadeSpriteView>().empty());
    EXPECT_FALSE(floor->isFloorPaused());
    EXPECT_EQ(floor->getObject("secondView")->childCount(), 0u);
    EXPECT_EQ(soundsPlayed("Sounds/se_pick_material.mp3"), 1);
}

// Both copies were placed while character 1 was still new. The first hire moves the character to
// state 2, so the second copy must be judged by the state at the time of its own hire, not by the
// one it was placed with; otherwise it would open a second resume.
TEST_F(HireSceneTest, TwoCopiesOfANewStudentOpenOneResume) {
    setCharaState(1, 1);
    saveStudents({"1_1", "1_2"});
    open();
    engine::Vec2 first = HireCharaView::floorPositionOfSlot(1);
    engine::Vec2 second = HireCharaView::floorPositionOfSlot(2);
    // Both are within reach of one finger between them.
    tap((first.x + second.x) / 2, (first.y + second.y) / 2);
    frames(2);
    EXPECT_EQ(storedInt(SAVED_KEY_TOTAL_HIRE_COUNT), 1);  // the sweep stopped at the first
    closeResume();
    tapSlot(2);
    frames(2);
    EXPECT_EQ(storedInt(SAVED_KEY_TOTAL_HIRE_COUNT), 2);
    EXPECT_FALSE(floor->isFloorPaused());
    EXPECT_EQ(floor->getObject("secondView")->childCount(), 0u);
}

TEST_F(HireSceneTest, ASweepHiresEveryIdleStudentAndStopsAtANewOne) {
    struct Case {
        int newSlot;  // 0: nobody new
        int hires;
    };
    // With nobody new the finger takes all four. With a new student in slot 3 it takes slot 1,
    // then slot 3, whose resume stops the sweep before slots 5 and 13: two hires.
    for (Case c : {Case{0, 4}, Case{3, 2}}) {
        for (int charaId = 1; charaId <= 5; ++charaId)
            setCharaState(charaId, 2);
        // The new student is character 3, whom the saved list below puts in slot 3. The number in
        // the case only switches this on, so a different slot there would also need a different
        // saved list.
        if (c.newSlot)
            setCharaState(3, 1);
        storeInt(SAVED_KEY_TOTAL_HIRE_COUNT, 0);
        saveStudents({"1_1", "3_3", "2_5", "4_13"});  // slots 1, 3, 5 in the first row, 13 below
        open();
        sweep({{40, 420}, {160, 420}, {280, 420}, {160, 360}});
        frames(2);
        EXPECT_EQ(storedInt(SAVED_KEY_TOTAL_HIRE_COUNT), c.hires) << c.newSlot;
        close();
    }
}

// ---- Unlocks and company groups --------------------------------------------------------------

// The celebrations on the floor, which stands here without a root scene.
int bursts(HireScene* floor) {
    // Looks at direct children only. The cast gives null for nodes of other types, so each burst
    // adds 1 and anything else 0.
    int found = 0;
    for (const auto& child : floor->children())
        found += dynamic_cast<CelebrationBurst*>(child.get()) != nullptr;
    return found;
}

// One hire takes the total from 7 to 8 and unlocks company 4, or from 29 to 30 and unlocks
// companies 2 and 3 together. Even with two companies there is one notice and one icon event.
TEST_F(HireSceneTest, TotalsOf8And30UnlockCompaniesWithOneNotice) {
    struct Case {
        int before;
        std::vector<int> unlocked;
        std::string text;
    };
    for (const Case& c :
         {Case{7, {4}, "採用人数8人突破!!"}, Case{29, {2, 3}, "採用人数30人突破!!"}}) {
        setCharaState(2, 2);
        storeInt(SAVED_KEY_TOTAL_HIRE_COUNT, c.before);
        for (int company = 1; company <= 8; ++company)
            storeInt(VeskUtil::numberedKey(SAVED_KEY_COMPANY_STATES, company), company == 7);
        // A save with 29 hires has passed 8 already, so company 4 is set as unlocked.
        if (c.before == 29)
            storeInt(VeskUtil::numberedKey(SAVED_KEY_COMPANY_STATES, 4), 1);
        saveStudents({"2_3"});
        open();
        // Drops what opening the floor sent, so the single icon event counted below comes from the
        // hire.
        sink.events.clear();
        tapSlot(3);
        frames(2);
        for (int company : c.unlocked)
            EXPECT_EQ(storedInt(VeskUtil::numberedKey(SAVED_KEY_COMPANY_STATES, company)), 1);
        EXPECT_EQ(storedInt(VeskUtil::numberedKey(SAVED_KEY_COMPANY_STATES, 1)), 0);
        EXPECT_EQ(countSent("drawNewEventIcon"), 1);
        std::vector<AutoFadeSpriteView*> notices = directChildren<AutoFadeSpriteView>();
        ASSERT_EQ(notices.size(), 1u);
        auto* text = dynamic_cast<engine::Label*>(notices[0]->children().back().get());
        ASSERT_NE(text, nullptr);
        // rfind with position 0 can match only at the very start, so this checks that the text
        // begins with the expected words and lets more follow.
        EXPECT_EQ(text->string().rfind(c.text, 0), 0u) << text->string();
        // A burst round the notice, gone within a second.
        EXPECT_EQ(bursts(floor), 1);
        seconds(CelebrationBurst::kSeconds + 0.1);
        EXPECT_EQ(bursts(floor), 0);
        close();
    }
}

// The hire completes the group and moves the company from 3 to 9 at once, but the player is told
// only when the resume closes. The icon and tutorial event 36 then take the place of the
// advertisement that closing a resume otherwise shows.
TEST_F(HireSceneTest, CompletingAGroupMarksTheCompanyAndSkipsTheAdvertisement) {
    // Company 4, group 2 is students 4 and 5; 5 is hired already.
    setCharaState(5, 2);
    setCharaState(4, 1);
    storeInt(VeskUtil::numberedKey(SAVED_KEY_COMPANY_STATES, 4), 3);
    saveStudents({"4_3"});
    open();
    tapSlot(3);
    frames(2);
    EXPECT_EQ(storedInt(VeskUtil::numberedKey(SAVED_KEY_COMPANY_STATES, 4)), 9);
    sink.events.clear();
    closeResume();
    EXPECT_TRUE(sent("drawNewEventIcon"));
    EXPECT_TRUE(sent("onTutorialEvent", 36));
    EXPECT_FALSE(logged("ads: show full-screen 30002"));
}

// The company stands at 9 before the hire and must still stand there after it. As nothing was
// newly completed, event 36 stays away and closing the resume shows the usual advertisement.
TEST_F(HireSceneTest, CompletingAGroupAgainNeverLowersTheCompany) {
    // Company 4, group 1 is student 3 alone; the company is further on already.
    setCharaState(3, 1);
    storeInt(VeskUtil::numberedKey(SAVED_KEY_COMPANY_STATES, 4), 9);
    saveStudents({"3_3"});
    open();
    tapSlot(3);
    frames(2);
    EXPECT_EQ(storedInt(VeskUtil::numberedKey(SAVED_KEY_COMPANY_STATES, 4)), 9);
    closeResume();
    EXPECT_FALSE(sent("onTutorialEvent", 36));
    EXPECT_TRUE(logged("ads: show full-screen 30002"));
}

// ---- Touches on every screen shape -----------------------------------------------------------

TEST_F(HireSceneTest, ATapHiresTheStudentDrawnUnderTheFinger) {
    for (float height : {960.0f, 1136.0f}) {
        useWindowWidth(640, height);
        storeInt(SAVED_KEY_TOTAL_HIRE_COUNT, 0);
        setCharaState(1, 2);
        saveStudents({"1_1"});
        open();
        HireCharaView* student = students()[0];
        engine::Rect drawn = student->worldBoundingBox();
        // Just inside the lower edge of the drawn student, then just below it.
        float x = (drawn.minX() + drawn.size.width / 2) / scale();
        // The miss has to come first: a tap that hits hires the student, and nobody would be left
        // for the other check.
        tap(x, drawn.minY() / scale() - 2);
        frames(2);
        EXPECT_EQ(storedInt(SAVED_KEY_TOTAL_HIRE_COUNT), 0) << height;
        tap(x, drawn.minY() / scale() + 2);
        frames(2);
        EXPECT_EQ(storedInt(SAVED_KEY_TOTAL_HIRE_COUNT), 1) << height;
        close();
    }
}

// ---- The business card -----------------------------------------------------------------------

TEST_F(HireSceneTest, WithTheBoxTickedOneCardEndsEverySelectionAtOnce) {
    setStaff(2);
    storeInt(SAVED_KEY_BOOST_ITEM, 1);
    storeInt(SAVED_KEY_BOOST_ITEM_DIALOG_CUT, 1);
    open();
    putForms({1, 2});
    floor->eventFromView("onBusinessCardTouch", Value());
    EXPECT_EQ(storedInt(SAVED_KEY_BOOST_ITEM), 0);
    EXPECT_EQ(soundsPlayed("Sounds/se_joy_cheer.mp3"), 1);
    frames(32);
    EXPECT_EQ(students().size(), 2u);
    EXPECT_TRUE(directChildren<CommonDialogView>().empty());
}

// The game killed while the forms a card ended fade out: the card and the selections' new end
// are saved in one commit, so the students come in at the next start.
TEST_F(HireSceneTest, ACardsEndedSelectionsAreSavedEndedBeforeTheirFormsFadeOut) {
    setStaff(2);
    storeInt(SAVED_KEY_BOOST_ITEM, 1);
    storeInt(SAVED_KEY_BOOST_ITEM_DIALOG_CUT, 1);
    open();
    putForms({1, 2});
    // Taken just before the touch, because the card rewrites both end times to the present moment.
    // The characters and the last numbers of the entries stay as they were put.
    uint32_t now = engine::Clock::now();
    int commits = engine::SettingsStore::shared().commitCount();
    floor->eventFromView("onBusinessCardTouch", Value());
    EXPECT_EQ(engine::SettingsStore::shared().commitCount(), commits + 1);
    EXPECT_EQ(storedInt(SAVED_KEY_BOOST_ITEM), 0);
    EXPECT_EQ(saved(SAVED_KEY_ACTIVE_SELECTION_LIST),
              (std::vector<std::string>{entry(1, now, 0), entry(2, now, 1)}));
    // Closes the floor before a single frame has run, so the students can come only from what the
    // card's commit saved.
    close();
    seconds(1);
    open();
    frames(32);
    EXPECT_EQ(students().size(), 2u);
    EXPECT_TRUE(saved(SAVED_KEY_ACTIVE_SELECTION_LIST).empty());
}

TEST_F(HireSceneTest, ACardWithNothingToEndOrNoCardIsKept) {
    struct Case {
        int cards;
        bool forms;
        const char* picture;
    };
    for (Case c : {Case{1, false, "hire_boost_invalid_msg"}, Case{0, true, "no_boost_item_msg"}}) {
        storeInt(SAVED_KEY_BOOST_ITEM, c.cards);
        storeInt(SAVED_KEY_BOOST_ITEM_DIALOG_CUT, 1);
        // Clears pending selections, so that a form left from another round cannot give the card
        // something to end.
        saveSelections({});
        open();
        if (c.forms)
            putForms({1});
        floor->eventFromView("onBusinessCardTouch", Value());
        EXPECT_EQ(storedInt(SAVED_KEY_BOOST_ITEM), c.cards);
        EXPECT_TRUE(shows(floor->getObject("boostWindow"), c.picture)) << c.picture;
        EXPECT_EQ(soundsPlayed("Sounds/se_joy_cheer.mp3"), 0);
        close();
    }
}

// With 33 students standing, a selection that has ended waits for a free slot: a card would
// speed up nothing, so none is taken, whether asked at once or through the dialog opened while
// the selection still ran.
TEST_F(HireSceneTest, NoCardIsTakenForASelectionThatEndedAndWaitsForASlot) {
    std::vector<std::string> standing;
    for (int slot = 1; slot <= 33; ++slot)
        standing.push_back("2_" + std::to_string(slot));
    saveStudents(standing);
    // Still running when the floor opens, so the first touch rightly brings up the dialog. It ends
    // while the dialog is open, and the answer must check again whether a card would help instead
    // of relying on the check made before asking.
    saveSelections({entry(1, kStart + 3, 0)});
    storeInt(SAVED_KEY_BOOST_ITEM, 2);
    open();
    floor->eventFromView("onBusinessCardTouch", Value());
    ASSERT_EQ(directChildren<CommonDialogView>().size(), 1u);
    seconds(5);
    ASSERT_EQ(floor->waitingStudentCount(), 1);
    floor->eventFromView("onCommonDialogRightButton", Array{1, 2});
    EXPECT_EQ(storedInt(SAVED_KEY_BOOST_ITEM), 2);
    EXPECT_TRUE(shows(floor->getObject("boostWindow"), "hire_boost_invalid_msg"));
    EXPECT_FALSE(shows(floor->getObject("boostWindow"), "hire_boost_msg"));
    // The dialog from the first touch has to go, or the check below could not tell it from a newly
    // opened one.
    for (CommonDialogView* dialog : directChildren<CommonDialogView>())
        dialog->removeFromParent();
    // Asked now, the counter does not even offer the card.
    floor->eventFromView("onBusinessCardTouch", Value());
    EXPECT_TRUE(directChildren<CommonDialogView>().empty());
    // Repeats the touch with the question switched off, since that path spends a card without any
    // dialog and needs the same check.
    storeInt(SAVED_KEY_BOOST_ITEM_DIALOG_CUT, 1);
    floor->eventFromView("onBusinessCardTouch", Value());
    EXPECT_EQ(storedInt(SAVED_KEY_BOOST_ITEM), 2);
    EXPECT_EQ(soundsPlayed("Sounds/se_joy_cheer.mp3"), 0);
}

// A card whose save the disk refuses is not spent on screen either: the forms keep running.
TEST_F(HireSceneTest, ACardThatCannotBeSavedEndsNothing) {
    storeInt(SAVED_KEY_BOOST_ITEM, 1);
    storeInt(SAVED_KEY_BOOST_ITEM_DIALOG_CUT, 1);
    open();
    putForms({1});
    {
        FullDisk full;
        floor->eventFromView("onBusinessCardTouch", Value());
        // Longer than the 32 frames after which students stand when a card works, so a card that
        // took effect in spite of the refused save would be seen here.
        frames(40);
    }
    EXPECT_EQ(storedInt(SAVED_KEY_BOOST_ITEM), 1);
    EXPECT_EQ(childrenOf<HireDocIconView>("docPutLayer").size(), 1u);
    EXPECT_TRUE(students().empty());
    EXPECT_FALSE(shows(floor->getObject("boostWindow"), "hire_boost_msg"));
    floor->eventFromView("onBusinessCardTouch", Value());
    frames(40);
    EXPECT_EQ(storedInt(SAVED_KEY_BOOST_ITEM), 0);
    EXPECT_EQ(students().size(), 1u);
}

// Without the tick a touch only opens the dialog and leaves the two cards alone. The left button
// spends nothing, and the right one spends a single card, from 2 to 1.
TEST_F(HireSceneTest, TheBoostDialogAsksFirstAndItsBoxToggles) {
    storeInt(SAVED_KEY_BOOST_ITEM, 2);
    open();
    putForms({1});
    floor->eventFromView("onBusinessCardTouch", Value());
    std::vector<CommonDialogView*> dialogs = directChildren<CommonDialogView>();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(storedInt(SAVED_KEY_BOOST_ITEM), 2);
    auto* box =
        dynamic_cast<engine::Menu*>(dialogs[0]->childByTag(CommonDialogView::kContextButtonTag));
    ASSERT_NE(box, nullptr);
    {
        // A tick the disk refuses is not shown.
        FullDisk full;
        // The event carries the box itself as its first value, and the picture checked afterwards
        // is the one on that same node. The picture may change only after the save went through,
        // so it still shows the box unticked here.
        floor->eventFromView("onCommonDialogViewContextButton",
                             Array{Value(engine::Ref(box)), 1, 2});
    }
    EXPECT_TRUE(shows(box, "boost_checkbox_cut_off"));
    floor->eventFromView("onCommonDialogViewContextButton", Array{Value(engine::Ref(box)), 1, 2});
    EXPECT_EQ(storedInt(SAVED_KEY_BOOST_ITEM_DIALOG_CUT), 1);
    EXPECT_TRUE(shows(box, "boost_checkbox_cut_on"));
    floor->eventFromView("onCommonDialogViewContextButton", Array{Value(engine::Ref(box)), 1, 2});
    EXPECT_EQ(storedInt(SAVED_KEY_BOOST_ITEM_DIALOG_CUT), 0);
    floor->eventFromView("onCommonDialogLeftButton", Array{1, 2});
    EXPECT_EQ(storedInt(SAVED_KEY_BOOST_ITEM), 2);
    floor->eventFromView("onCommonDialogRightButton", Array{1, 2});
    EXPECT_EQ(storedInt(SAVED_KEY_BOOST_ITEM), 1);
    frames(32);
    EXPECT_EQ(students().size(), 1u);
}

// ---- The review prompt and its reward --------------------------------------------------------

TEST_F(HireSceneTest, TheReviewPromptComesAfter18HiresAndAgainAfter40) {
    struct Case {
        int hires;
        bool tutorial40Done;
        int reviewFlag;
        int expected;  // 0: no prompt
    };
    // Both limits must be passed, not just reached: 18 hires bring nothing and 19 bring event 40;
    // with that one done, 40 bring nothing and 41 bring event 41. A review flag of 1 silences the
    // prompt.
    for (Case c : {Case{18, false, 0, 0}, Case{19, false, 0, 40}, Case{40, true, 0, 0},
                   Case{41, true, 0, 41}, Case{41, true, 1, 0}}) {
        storeInt(SAVED_KEY_TOTAL_HIRE_COUNT, c.hires);
        storeInt(VeskUtil::numberedKey(SAVED_KEY_TUTORIAL, 40), c.tutorial40Done);
        storeInt(SAVED_KEY_REVIEW_FLAG, c.reviewFlag);
        sink.events.clear();
        open();
        // Comparing the two results checks both ways: the expected event was sent and the other
        // one was not.
        EXPECT_EQ(sent("onTutorialEvent", 40), c.expected == 40) << c.hires;
        EXPECT_EQ(sent("onTutorialEvent", 41), c.expected == 41) << c.hires;
        close();
    }
}

// The flag moves one way: unset, 1 once the player agrees to review, 2 once the reward is paid.
// Only a return to the game with the flag at 1 pays the three cards, so flag and cards must be
// saved together or the reward could be lost or paid twice.
TEST_F(HireSceneTest, TheReviewRewardIsGivenOnce) {
    storeInt(SAVED_KEY_BOOST_ITEM, 0);
    open();
    // A yes to another dialog, here 39, must not start the review.
    floor->eventFromView("onTutorialDialogDoneWithYes", 39);
    EXPECT_EQ(storedInt(SAVED_KEY_REVIEW_FLAG), -1);
    floor->eventFromView("onTutorialDialogDoneWithYes", 40);
    EXPECT_EQ(storedInt(SAVED_KEY_REVIEW_FLAG), 1);
    EXPECT_TRUE(logged("execOpenURL"));
    floor->onGoToInActive();
    {
        // A reward whose save is refused is neither told nor lost: the next return gives it.
        FullDisk full;
        floor->onBackFromInActive();
        frames(2);
    }
    EXPECT_EQ(storedInt(SAVED_KEY_REVIEW_FLAG), 1);
    EXPECT_EQ(storedInt(SAVED_KEY_BOOST_ITEM), 0);
    EXPECT_FALSE(sent("onDialogMsg", 43));
    floor->onBackFromInActive();
    frames(1);
    EXPECT_EQ(storedInt(SAVED_KEY_REVIEW_FLAG), 2);
    EXPECT_EQ(storedInt(SAVED_KEY_BOOST_ITEM), 3);
    EXPECT_TRUE(sent("onDialogMsg", 43));
    floor->onBackFromInActive();
    frames(2);
    EXPECT_EQ(storedInt(SAVED_KEY_BOOST_ITEM), 3);
    EXPECT_EQ(countSent("onDialogMsg"), 1);
}

// ---- The cross-promotion button --------------------------------------------------------------

TEST_F(HireSceneTest, TheEmptiedFloorCountsTowardsThePromotionButtonAndAPutSendsItAway) {
    setCharaState(2, 2);
    storeInt(SAVED_KEY_MY_AD_SKIP_COUNT, 1);
    saveStudents({"2_3", "2_31"});
    open();
    engine::Node* button = floor->getObject("myAdButton");
    tapSlot(3);
    seconds(1);
    EXPECT_EQ(storedInt(SAVED_KEY_MY_AD_SKIP_COUNT), 1);  // one student still stands
    tapSlot(31);
    seconds(1);
    EXPECT_EQ(storedInt(SAVED_KEY_MY_AD_SKIP_COUNT), 2);
    EXPECT_FALSE(button->isVisible());
    saveStudents({"2_3"});
    close();
    open();
    // The old floor went away with close(), and its button with it, so the pointer has to be
    // fetched again from the new floor.
    button = floor->getObject("myAdButton");
    tapSlot(3);
    seconds(1);
    EXPECT_EQ(storedInt(SAVED_KEY_MY_AD_SKIP_COUNT), 0);
    EXPECT_TRUE(button->isVisible());
    putForms({1});
    seconds(0.5);
    EXPECT_FALSE(button->isVisible());
}
