/*
 * Plays the session tab as a whole: words are restored from the save, harvested by touch, spawned
 * as time passes and affected by boosts, videos and tutorials. Each test writes the save first and
 * opens the tab afterwards, since the scene builds its floor from what it finds in the store. It
 * then taps, runs frames or sends native events, and compares the nodes on the floor with the
 * saved values. Several tests count commits or fill the disk to check that values belonging
 * together are saved together or not at all.
 */
#include <string>
#include <vector>

#include "../core/FullDisk.h"
#include "HuntFixture.h"
#include "engine/platform/AdNetwork.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "src/core/DesignSpace.h"
#include "src/hunt/HuntBoostTimeWindow.h"
#include "src/hunt/HuntMaterialDetailView.h"
#include "src/hunt/HuntMaterialView.h"
#include "src/shell/DialogTutorialView.h"
#include "src/shell/TextTutorialView.h"
#include "src/ui/BusinessCardWindow.h"
#include "src/ui/CommonDialogView.h"
#include "src/ui/CountdownPlate.h"

namespace {

constexpr const char* kPickSound = "Sounds/se_pick_material.mp3";

class HuntSceneTest : public HuntFixture {
protected:
    // The fixed seed makes the random choices of the scene repeatable; it is set before any test
    // launches the game.
    void SetUp() override {
        HuntFixture::SetUp();
        RootScene::setSeedOverride(7);
    }

    // A returning player with waiting company words in slots 0, 1 and 2 (one row) and no
    // spawning due for a while.
    HuntScene* enterWithRow() {
        // An entry of the list is a word id and its slot, so 13_1 is word 13 in slot 1. Both
        // last-appear times are set to the start of the clock, which puts the next spawn a full
        // interval away.
        experiencedPlayer();
        store().setString(SAVED_KEY_ACTIVE_COMPANY_MATERIAL_LIST, "12_0@13_1@15_2@");
        lastAppearedAgo(0, 0);
        return enterHunt();
    }

    // Looks at company words only (category 1), since a student word can have the same slot
    // number. Null means the slot is empty.
    static HuntMaterialView* wordIn(HuntScene* scene, int slot) {
        for (auto* view : childrenOf<HuntMaterialView>(scene->getObject("materialBaseView"))) {
            if (view->materialCategory() == 1 && view->targetIndex() == slot)
                return view;
        }
        return nullptr;
    }
    // Where a word is drawn, in design units.
    static engine::Vec2 drawnAt(HuntMaterialView* view) {
        return DesignSpace::toDesign(view->position());
    }
    // The ids come in child order, so the last one belongs to the dialog added last.
    std::vector<int> dialogMessages() {
        std::vector<int> ids;
        for (auto* view : childrenOf<DialogTutorialView>(root()))
            ids.push_back(view->messageId());
        return ids;
    }
    std::vector<int> textTutorials() {
        std::vector<int> ids;
        for (auto* view : childrenOf<TextTutorialView>(root()))
            ids.push_back(view->messageId());
        return ids;
    }
    // The default of -1 tells a count that was never saved from a saved 0.
    static int cards() { return store().getInt(SAVED_KEY_BOOST_ITEM, -1); }
    // ASSERT_NE needs a function that returns void, and on failure it leaves only this helper; the
    // test itself goes on.
    void tapCardCounter(HuntScene* scene) {
        engine::Node* counter = scene->getObject("boostWindow");
        ASSERT_NE(counter, nullptr);
        tapMiddle(counter->childByTag(BusinessCardWindow::kButtonTag)->children().front().get());
    }
};

TEST_F(HuntSceneTest, ANewPlayerFindsTheTutorialWordWaitingInCompanySlotOne) {
    // Not experiencedPlayer(), which would mark the session tutorials as seen and so keep them
    // from starting.
    returningPlayer();
    HuntScene* scene = enterHunt();
    ASSERT_NE(scene, nullptr);
    HuntMaterialView* word = wordIn(scene, 1);
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->materialId(), 11);
    // The tutorial word skips the fade-in, so the player can pick it at once.
    EXPECT_EQ(word->state(), HuntMaterialView::kWaiting);
    EXPECT_EQ(word->opacity(), 255);
    // The word is already in the save as word 11 in slot 1, so leaving the tab now would not lose
    // it.
    EXPECT_EQ(VeskUtil::getValueFromUserDetaul(SAVED_KEY_ACTIVE_COMPANY_MATERIAL_LIST,
                                               VeskUtil::kStringListValue)
                  .asArray()
                  .front()
                  .asString(),
              "11_1");
    EXPECT_EQ(textTutorials(), (std::vector<int>{4}));
    for (const char* name : {"projectorView", "materialBaseView", "detailView", "boostTimeWindow",
                             "boostWindow", "secondView"})
        EXPECT_NE(scene->getObject(name), nullptr) << name;
}

// The finger lands on the word as drawn on both phone heights.
class HuntTouchTest : public HuntSceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(HuntTouchTest, ATapHarvestsTheWordUnderTheFinger) {
    // The window size is set before the tab opens, because the scene is laid out for the height it
    // finds.
    engine::Director::shared().setWinSize({640, static_cast<float>(GetParam())});
    HuntScene* scene = enterWithRow();
    HuntMaterialView* word = wordIn(scene, 1);
    ASSERT_NE(word, nullptr);
    engine::Vec2 at = drawnAt(word);
    // Just outside the plate's top edge nothing happens; on its lower part it is harvested.
    tap(at.x, at.y + word->plateSize().height / 2 + 2);
    EXPECT_EQ(word->state(), HuntMaterialView::kWaiting);
    // The plate of word 13 is 20 high: the first tap was 12 above its centre, 2 beyond the edge,
    // and this one is 8 below it, inside the plate.
    tap(at.x, at.y - word->plateSize().height / 2 + 2);
    EXPECT_NE(word->state(), HuntMaterialView::kWaiting);
    seconds(1);
    EXPECT_EQ(stockOf(13), 1);
    EXPECT_EQ(wordIn(scene, 1), nullptr);
    // The slot has to be free again as well, or no new word could come up in it.
    EXPECT_FALSE(scene->isSlotUsed(1, 1));
    EXPECT_EQ(
        VeskUtil::joinArray(VeskUtil::getValueFromUserDetaul(SAVED_KEY_ACTIVE_COMPANY_MATERIAL_LIST,
                                                             VeskUtil::kStringListValue)
                                .asArray(),
                            "@"),
        "12_0@15_2");
}

INSTANTIATE_TEST_SUITE_P(Heights, HuntTouchTest, ::testing::Values(960, 1136));

// The harvested word reaches the stock and leaves the field in one commit: a crash between the
// two would let it be picked again.
TEST_F(HuntSceneTest, AHarvestedWordIsStockedAndGoneInOneCommit) {
    HuntScene* scene = enterWithRow();
    HuntMaterialView* word = wordIn(scene, 1);
    ASSERT_NE(word, nullptr);
    // Read just before the tap, so that only the harvest is counted; no spawn is due within the
    // second that follows.
    int commits = store().commitCount();
    engine::Vec2 at = drawnAt(word);
    tap(at.x, at.y);
    seconds(1);
    EXPECT_EQ(store().commitCount(), commits + 1);
    EXPECT_EQ(stockOf(13), 1);
}

// On a full disk a harvest is not kept, so the word waits where it was, and no word comes up
// that could not be saved; once space is back both go as usual.
TEST_F(HuntSceneTest, AFullDiskNeitherHarvestsNorSpawnsWhatItCannotSave) {
    setSpeakerLevel(3);
    // A stock already above zero shows whether the refused harvest changes the number.
    holdWord(12, 2);
    HuntScene* scene = enterWithRow();
    HuntMaterialView* word = wordIn(scene, 0);
    ASSERT_NE(word, nullptr);
    int stock = stockOf(12);
    {
        // The disk counts as full for as long as this object lives; the end of the block gives the
        // space back.
        FullDisk full;
        // The pick is still accepted, because saving comes later, when the word reports its
        // harvest two frames on. The three frames below reach that point, and the 18 seconds run
        // past the time at which new words are due.
        ASSERT_TRUE(word->onPicked());
        frames(3);
        seconds(18);
    }
    // The refused word is back in its waiting state and fully visible, so it can be picked again
    // below.
    EXPECT_EQ(word->state(), HuntMaterialView::kWaiting);
    EXPECT_EQ(word->opacity(), 255);
    EXPECT_EQ(stockOf(12), stock);
    EXPECT_EQ(store().getString(SAVED_KEY_ACTIVE_COMPANY_MATERIAL_LIST, ""), "12_0@13_1@15_2@");
    // Still the three words from the save. The next free company slot, 3, and the first student
    // slot, 0, were not taken, so a refused spawn leaves no slot blocked.
    EXPECT_EQ(childrenOf<HuntMaterialView>(scene->getObject("materialBaseView")).size(), 3u);
    EXPECT_FALSE(scene->isSlotUsed(1, 3));
    EXPECT_FALSE(scene->isSlotUsed(2, 0));

    ASSERT_TRUE(word->onPicked());
    frames(3);
    EXPECT_EQ(stockOf(12), stock + 1);
    EXPECT_EQ(store().getString(SAVED_KEY_ACTIVE_COMPANY_MATERIAL_LIST, ""), "13_1@15_2@");
    // The same wait as before now brings words: two are left after the harvest, so more than two
    // means at least one spawned.
    seconds(18);
    EXPECT_GT(childrenOf<HuntMaterialView>(scene->getObject("materialBaseView")).size(), 2u);
}

TEST_F(HuntSceneTest, ASweepAcrossThreeWordsHarvestsAllWithOneSoundPerTouchThatHit) {
    HuntScene* scene = enterWithRow();
    // Slot 2 lies at the left end of the sweep and slot 1 at the right, with the word of slot 0
    // harvested on the way.
    HuntMaterialView* left = wordIn(scene, 2);
    HuntMaterialView* right = wordIn(scene, 1);
    float y = drawnAt(left).y;
    auto& touches = engine::TouchDispatcher::shared();
    auto point = [&](float x) { return DesignSpace::toPoints({x, y}); };
    touches.touchBegan(0, point(drawnAt(left).x));  // on the left word
    frames(1);
    // Steps of 10 points are much shorter than the narrowest plate here, 52 points, so no word is
    // jumped over.
    for (float x = 80; x <= 300; x += 10) {
        touches.touchMoved(0, point(x));
        frames(1);
    }
    touches.touchEnded(0, point(drawnAt(right).x));
    seconds(1);
    EXPECT_EQ(stockOf(12), 1);
    EXPECT_EQ(stockOf(13), 1);
    EXPECT_EQ(stockOf(15), 1);
    // The first word is hit by the touch's start and the other two by separate moves, which makes
    // three sounds.
    EXPECT_EQ(soundsPlayed(kPickSound), 3);
    EXPECT_TRUE(childrenOf<HuntMaterialView>(scene->getObject("materialBaseView")).empty());
    // Tutorial 5 follows the first word that leaves; the root shows it once.
    EXPECT_EQ(VeskGlobalData::getTutorialState(5), 1);
}

TEST_F(HuntSceneTest, AWordNeverHeldBeforeIsAnnouncedInTheNewWordPanel) {
    holdWord(12, 998);
    HuntScene* scene = enterWithRow();
    auto* panel = dynamic_cast<HuntMaterialDetailView*>(scene->getObject("detailView"));
    // Slot 0 holds word 12, which the player already has, and slot 2 holds word 15, which was
    // never held. Only 15 may reach the panel.
    for (int slot : {0, 2}) {
        engine::Vec2 at = drawnAt(wordIn(scene, slot));
        tap(at.x, at.y);
    }
    seconds(1);
    EXPECT_EQ(panel->queue(), (std::vector<int>{15}));
    EXPECT_TRUE(panel->isVisible());
    // A word already held is counted without an announcement: 998 + 1.
    EXPECT_EQ(stockOf(12), 999);
}

TEST_F(HuntSceneTest, WithNoCardTheCounterOnlySaysSo) {
    HuntScene* scene = enterWithRow();
    store().setInt(SAVED_KEY_BOOST_ITEM, 0);
    tapCardCounter(scene);
    EXPECT_EQ(childrenOf<CommonDialogView>(scene).size(), 0u);
    // The tap is answered with a sound, but no question is asked and no boost end is saved.
    EXPECT_EQ(soundsPlayed("Sounds/se_button2.mp3"), 1);
    EXPECT_TRUE(store().getString(SAVED_KEY_MATERIAL_BOOST_FINISH_TIMESTAMP, "").empty());
}

TEST_F(HuntSceneTest, TheDialogsOkStartsTheBoostAndASecondCardExtendsIt) {
    store().setInt(SAVED_KEY_BOOST_ITEM, 5);
    HuntScene* scene = enterWithRow();
    tapCardCounter(scene);
    auto dialogs = childrenOf<CommonDialogView>(scene);
    ASSERT_EQ(dialogs.size(), 1u);
    // Gives the dialog time to open before its button is tapped.
    seconds(0.5);
    tapMiddle(dialogs[0]->childByTag(CommonDialogView::kRightButtonTag)->children().front().get());
    // The clock counts whole seconds, and a card adds 10 of them to this one.
    uint32_t first = engine::Clock::now();
    EXPECT_EQ(store().getString(SAVED_KEY_MATERIAL_BOOST_FINISH_TIMESTAMP, ""),
              std::to_string(first + 10));
    EXPECT_EQ(cards(), 4);
    EXPECT_EQ(soundsPlayed("Sounds/se_joy_cheer.mp3"), 1);
    // The balloon changes on the next frame, not in the tap itself.
    frames(1);
    auto* balloon = dynamic_cast<HuntBoostTimeWindow*>(scene->getObject("boostTimeWindow"));
    EXPECT_TRUE(balloon->isVisible());

    // Three seconds into the boost the second card is added to the old end: first + 20, not first
    // + 13.
    seconds(3);
    scene->execMaterialBoost();
    EXPECT_EQ(store().getString(SAVED_KEY_MATERIAL_BOOST_FINISH_TIMESTAMP, ""),
              std::to_string(first + 20));
    EXPECT_EQ(cards(), 3);
    // 3 + 15.5 = 18.5 s after the first card the boost still runs. One second more, together with
    // the part of a second already gone when first was read, reaches first + 20.
    seconds(15.5);
    EXPECT_TRUE(balloon->isVisible());
    seconds(1);
    EXPECT_FALSE(balloon->isVisible());
}

// The card and the boost's end go in one commit, and cards used in quick succession each add
// their ten seconds. A card whose save the disk refuses is neither taken nor shown as used.
TEST_F(HuntSceneTest, ACardAndItsBoostAreSavedTogetherOrNotAtAll) {
    store().setInt(SAVED_KEY_BOOST_ITEM, 5);
    HuntScene* scene = enterWithRow();
    auto* balloon = dynamic_cast<HuntBoostTimeWindow*>(scene->getObject("boostTimeWindow"));
    {
        // While the save is refused the card must stay, no end may be written, and neither balloon
        // nor sound may tell the player otherwise.
        FullDisk full;
        scene->execMaterialBoost();
        frames(1);
    }
    EXPECT_EQ(cards(), 5);
    EXPECT_TRUE(store().getString(SAVED_KEY_MATERIAL_BOOST_FINISH_TIMESTAMP, "").empty());
    EXPECT_FALSE(balloon->isVisible());
    EXPECT_EQ(soundsPlayed("Sounds/se_joy_cheer.mp3"), 0);

    uint32_t first = engine::Clock::now();
    for (int card = 1; card <= 3; ++card) {
        // Counted for each card, so a card taken in one commit and a boost end saved in another
        // would show here.
        int commits = store().commitCount();
        scene->execMaterialBoost();
        EXPECT_EQ(store().commitCount(), commits + 1);
        seconds(1);
    }
    EXPECT_EQ(cards(), 2);
    // The seconds between the cards are not lost: the ends run first + 10, + 20 and + 30, although
    // the third card is used 2 s after the first.
    EXPECT_EQ(store().getString(SAVED_KEY_MATERIAL_BOOST_FINISH_TIMESTAMP, ""),
              std::to_string(first + 30));
    EXPECT_TRUE(balloon->isVisible());
}

// A boost end far ahead (an edited save, a clock set back) is read as the most the balloon counts
// from now, and a card then extends that, not the far end; stacked cards' end is kept as it is.
TEST_F(HuntSceneTest, ABoostEndFarAheadIsReadAsTheMostCardsCanBring) {
    store().setInt(SAVED_KEY_BOOST_ITEM, 1);
    store().setString(SAVED_KEY_MATERIAL_BOOST_FINISH_TIMESTAMP, std::to_string(kStart + 100000));
    HuntScene* scene = enterWithRow();
    uint32_t now = engine::Clock::now();
    auto* balloon = dynamic_cast<HuntBoostTimeWindow*>(scene->getObject("boostTimeWindow"));
    // The end 100000 seconds ahead is cut to 999 from now when the scene reads it, and the log
    // says so.
    EXPECT_EQ(balloon->finishTime(), now + 999);
    EXPECT_TRUE(logged("saved boost end"));
    scene->execMaterialBoost();
    // The limit holds for reading only: the card adds its ten seconds to the cut end, 999 + 10 =
    // 1009.
    EXPECT_EQ(store().getString(SAVED_KEY_MATERIAL_BOOST_FINISH_TIMESTAMP, ""),
              std::to_string(now + 1009));
}

TEST_F(HuntSceneTest, StackedCardsKeepTheirWholeBoostAcrossARestart) {
    // Forty seconds are four cards' worth, well below the limit of 999, so the end is taken as
    // saved and nothing is logged.
    store().setString(SAVED_KEY_MATERIAL_BOOST_FINISH_TIMESTAMP, std::to_string(kStart + 40));
    HuntScene* scene = enterWithRow();
    auto* balloon = dynamic_cast<HuntBoostTimeWindow*>(scene->getObject("boostTimeWindow"));
    EXPECT_EQ(balloon->finishTime(), kStart + 40);
    EXPECT_FALSE(logged("saved boost end"));
}

TEST_F(HuntSceneTest, TheScheduleBoardCountsDownToTheNextWordWhileASlotIsFree) {
    experiencedPlayer();
    // Two of the three company slots are taken, which leaves one to count down for.
    store().setString(SAVED_KEY_ACTIVE_COMPANY_MATERIAL_LIST, "12_0@13_1@");
    // Ten seconds have already passed. A word needs more than 16, so it comes at 17, and 17 - 10 =
    // 7 are left.
    lastAppearedAgo(10, 10);
    HuntScene* scene = enterHunt();
    auto* plate = dynamic_cast<CountdownPlate*>(scene->getObject("wordCountdown"));
    ASSERT_NE(plate, nullptr);
    EXPECT_TRUE(plate->isShown());
    // A word comes once more than 16 s have gone by: 7 s from now.
    EXPECT_EQ(plate->shownText(), "言霊 あと7秒");
    seconds(6);
    EXPECT_EQ(plate->shownText(), "言霊 あと1秒");
    seconds(1);
    // The last free slot is taken: nothing more to wait for.
    EXPECT_EQ(childrenOf<HuntMaterialView>(scene->getObject("materialBaseView")).size(), 3u);
    // With every slot full the board hides, although the spawn clock goes on.
    EXPECT_FALSE(plate->isShown());
    // Harvesting one word frees its slot, and the countdown comes back.
    tapMiddle(wordIn(scene, 0));
    seconds(1);
    EXPECT_TRUE(plate->isShown());
    // While a boost runs the slots fill at once.
    scene->execMaterialBoost();
    // The board notices the boost on the next frame.
    frames(1);
    EXPECT_FALSE(plate->isShown());
}

TEST_F(HuntSceneTest, TheDialogsCancelKeepsTheCardAndTheTickedBoxSkipsTheQuestion) {
    store().setInt(SAVED_KEY_BOOST_ITEM, 2);
    HuntScene* scene = enterWithRow();
    tapCardCounter(scene);
    seconds(0.5);
    CommonDialogView* dialog = childrenOf<CommonDialogView>(scene).at(0);
    engine::Node* box = dialog->childByTag(CommonDialogView::kContextButtonTag);
    tapMiddle(box->children().front().get());
    // The tick is saved as soon as the box is tapped, before the question is answered.
    EXPECT_EQ(store().getInt(SAVED_KEY_BOOST_ITEM_DIALOG_CUT, -1), 1);
    auto* picture = dynamic_cast<engine::Sprite*>(
        dynamic_cast<engine::MenuItemImage*>(box->children().front().get())->normalImage());
    EXPECT_EQ(picture->texture()->path(), "Images/common/boost_checkbox_cut_on.png");
    // The left button is cancel. It keeps the card and starts no boost, but the ticked box stays
    // in force.
    tapMiddle(
        dialog->childByTag(CommonDialogView::kSingleOrLeftButtonTag)->children().front().get());
    seconds(0.5);
    EXPECT_EQ(cards(), 2);
    EXPECT_TRUE(store().getString(SAVED_KEY_MATERIAL_BOOST_FINISH_TIMESTAMP, "").empty());

    // With the box ticked the counter asks nothing and uses a card straight away: 2 becomes 1.
    tapCardCounter(scene);
    EXPECT_TRUE(childrenOf<CommonDialogView>(scene).empty());
    EXPECT_EQ(cards(), 1);
    EXPECT_FALSE(store().getString(SAVED_KEY_MATERIAL_BOOST_FINISH_TIMESTAMP, "").empty());
}

TEST_F(HuntSceneTest, VideoRewardSequences) {
    // One run of native events and its outcome: the cards gained, the id of the last dialog shown,
    // and whether the date of the last video was saved.
    struct Case {
        std::vector<std::string> events;
        int cardsGained;
        int message;
        bool dated;
    };
    // Only a watched video brings a card. A close with no skip before it still leads to message 50
    // and a saved date, even after a failure, while a skip or a failure alone leaves the date
    // unset.
    const Case cases[] = {
        {{"AdWatched", "AdClosed"}, 1, 50, true},
        {{"AdSkipped", "AdClosed"}, 0, 51, false},
        {{"AdFailed"}, 0, 49, false},
        {{"AdFailed", "AdClosed"}, 0, 50, true},
        {{"AdCannotShow"}, 0, 52, false},
    };
    experiencedPlayer();
    store().setInt(SAVED_KEY_BOOST_ITEM, 3);
    enterHunt();
    for (const Case& c : cases) {
        // The scene stays open for all cases, so dialogs and the saved date of the case before are
        // removed; otherwise they could pass for this one's result.
        for (auto* view : childrenOf<DialogTutorialView>(root()))
            view->removeFromParent();
        VeskUtil::removeValueFromUserDefault(SAVED_KEY_LAST_AD_MOVIE_DATE, VeskUtil::kStringValue);
        seconds(2);
        int before = cards();
        // The events go in through the root, the way native reports arrive, and reach the open tab
        // from there.
        for (const std::string& event : c.events)
            root()->eventFromNative("AdMovie_" + event, "", 0);
        std::string context = c.events.front() + " then " + c.events.back();
        EXPECT_EQ(cards() - before, c.cardsGained) << context;
        EXPECT_EQ(dialogMessages().back(), c.message) << context;
        EXPECT_EQ(store().getString(SAVED_KEY_LAST_AD_MOVIE_DATE, ""),
                  c.dated ? std::to_string(engine::Clock::now()) : "")
            << context;
    }
}

TEST_F(HuntSceneTest, FullScreenAdvertisementOnlyAfterTheCardTutorialWasSeen) {
    engine::AdNetwork::shared().setStandIns(true);
    struct Case {
        int hires;
        bool cardTutorialDone;
        bool advertisement;
        std::vector<int> tutorials;
    };
    // The card tutorial starts at 6 hires but not at 5, and it takes the place of the
    // advertisement. With 11 hires and the tutorial seen, the advertisement is shown instead.
    const Case cases[] = {
        {11, true, true, {}},
        {11, false, false, {44}},
        {6, false, false, {44}},
        {5, false, false, {}},
    };
    for (const Case& c : cases) {
        experiencedPlayer();
        // Has to follow experiencedPlayer(), which marks tutorial 44 as seen.
        store().setInt(VeskUtil::numberedKey(SAVED_KEY_TUTORIAL, 44), c.cardTutorialDone ? 1 : 0);
        store().setInt(SAVED_KEY_TOTAL_HIRE_COUNT, c.hires);
        // A line logged by the case before would otherwise count as this one's advertisement.
        clearLog();
        enterHunt();
        EXPECT_EQ(logged("ads: show full-screen 30002"), c.advertisement) << c.hires;
        EXPECT_EQ(textTutorials(), c.tutorials) << c.hires;
        // Clears the tutorials this case opened, so the next one starts without them.
        for (auto* view : childrenOf<TextTutorialView>(root()))
            view->removeFromParent();
    }
}

TEST_F(HuntSceneTest, AppearTimesAreSavedOnBackgroundAndWhenTheTabCloses) {
    HuntScene* scene = enterWithRow();
    // Long enough for at least one company word to come up, which moves the time held in memory
    // past kStart.
    seconds(40);
    uint32_t company = scene->lastAppear(1);
    ASSERT_GT(company, kStart);
    // The store still has the old time: a spawn changes only the scene's own value until the game
    // goes inactive or the tab closes.
    EXPECT_EQ(store().getString(SAVED_KEY_LAST_COMPANY_MATERIAL_APPEAR_DATE, ""),
              std::to_string(kStart));
    scene->onGoToInActive();
    EXPECT_EQ(store().getString(SAVED_KEY_LAST_COMPANY_MATERIAL_APPEAR_DATE, ""),
              std::to_string(company));
    seconds(20);
    // Both times are read before the tab changes, because scene must not be used once its tab is
    // closed.
    company = scene->lastAppear(1);
    uint32_t student = scene->lastAppear(2);
    tapTab(1);
    EXPECT_EQ(store().getString(SAVED_KEY_LAST_COMPANY_MATERIAL_APPEAR_DATE, ""),
              std::to_string(company));
    EXPECT_EQ(store().getString(SAVED_KEY_LAST_STUDENT_MATERIAL_APPEAR_DATE, ""),
              std::to_string(student));
    // The tab is gone: a video report no longer reaches it.
    root()->eventFromNative("AdMovie_AdCannotShow", "", 0);
    EXPECT_TRUE(dialogMessages().empty());
}

TEST_F(HuntSceneTest, EveryWordOnTheFloorIsANamedNode) {
    // The name is made of the category and the slot, so material_1_2 is the company word in slot
    // 2.
    HuntScene* scene = enterWithRow();
    for (int slot : {0, 1, 2})
        EXPECT_NE(findNamed("material_1_" + std::to_string(slot), scene), nullptr) << slot;
}

}  // namespace
