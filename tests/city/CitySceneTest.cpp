/*
 * Exercises the city tab in the launched game: how companies are drawn and locked, which tutorials
 * appear, and how an open event, the company screen or the ending holds the map and the tabs.
 * Tests write company states into the save, tap the map and read back menus, views and saved
 * values. States written before the city opens are picked up by it; later changes need a redraw
 * call or an event to show. Text tutorials cover the screen, so they are paged away before the
 * next tap is tried.
 */
#include "CityFixture.h"
#include "engine/render/BMFont.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Sprite.h"
#include "src/company/MyCompanyView.h"
#include "src/shell/DialogTutorialView.h"
#include "src/shell/TextTutorialView.h"
#include "src/shell/TutorialGameFlowView.h"
#include "src/ui/AutoFadeSpriteView.h"
#include "src/ui/VeskButtonListView.h"

namespace {

using CitySceneTest = CityFixture;

constexpr engine::Color3B kWhite{255, 255, 255};

// The scene finds its nodes by name, a base plus the company number: "companyButton" and 4 give
// "companyButton4".
engine::Node* object(const std::string& base, int company) {
    return CityFixture::city()->getObject(base + std::to_string(company));
}

std::string picture(engine::Node* node) {
    return static_cast<engine::Sprite*>(node)->texture()->path();
}

// The cast is unchecked, so the name has to belong to a Menu.
bool enabled(const std::string& name) {
    return static_cast<engine::Menu*>(CityFixture::city()->getObject(name))->isEnabled();
}

// Unlock texts and "Clear!" use the same label type, so the latter are filtered out. The order of
// the children is kept, since the test picks texts by position.
std::vector<std::string> lockLabels() {
    std::vector<std::string> texts;
    for (auto* label : CityFixture::childrenOf<engine::LabelBMFont>(CityFixture::city())) {
        if (label->string() != "Clear!")
            texts.push_back(label->string());
    }
    return texts;
}

// Pages through every text tutorial on the screen.
void readTextTutorials(CityFixture& game) {
    // The limit of 20 keeps a tutorial that never closes from hanging the test.
    for (int page = 0; page < 20 && !CityFixture::childrenOf<TextTutorialView>(game.root()).empty();
         ++page) {
        game.tap(160, 300);
        game.seconds(0.5);
    }
}

// The topmost tutorial's message, or -1 for none, so a test can check both cases with one
// comparison.
int shownTutorial(CityFixture& game) {
    auto texts = CityFixture::childrenOf<TextTutorialView>(game.root());
    return texts.empty() ? -1 : texts.back()->messageId();
}

TEST_F(CitySceneTest, FreshGameShowsOnlyTheFirstCompanyOpen) {
    // Launched without returningPlayer(), so the first tutorial is still running.
    launch();
    ASSERT_NE(city(), nullptr);
    for (int company = 1; company <= 8; ++company) {
        // Company 7 is the one a new game starts with.
        bool open = company == 7;
        EXPECT_EQ(object("companyButton", company)->name(),
                  "companyButton" + std::to_string(company));
        EXPECT_EQ(object("companyEvent", company)->isVisible(), open) << company;
        EXPECT_EQ(object("companyState", company)->isVisible(), open) << company;
        EXPECT_FALSE(object("companyClear", company)->isVisible()) << company;
        // During the first tutorial the others are darker still than locked.
        EXPECT_EQ(object("companyButton", company)->color(),
                  (open ? kWhite : engine::Color3B{80, 80, 80}))
            << company;
    }
    EXPECT_EQ(picture(object("companyState", 7)), "Images/city/company_friend_states_lv0.png");
    std::vector<std::string> labels = lockLabels();
    // Eight companies less the open one.
    EXPECT_EQ(labels.size(), 7u);
    EXPECT_EQ(labels[0], "累計採用数\n100人必要");
    EXPECT_EQ(labels[3], "累計採用数\n8人必要");
    // Company 7's picture lies in its map circle.
    engine::Rect box = object("companyButton", 7)->children().front()->worldBoundingBox();
    // Layout positions are doubled in world boxes.
    EXPECT_FLOAT_EQ(box.origin.x + box.size.width / 2, 165 * 2);
    EXPECT_FLOAT_EQ(box.origin.y + box.size.height / 2, 157 * 2);
    // The unlock labels stay on the screen, and every character of them and of "Clear!" is in
    // the font (which carries only the characters of these texts).
    for (auto* label : childrenOf<engine::LabelBMFont>(city())) {
        // The right edge of the screen: 320 layout units, doubled.
        EXPECT_LE(label->worldBoundingBox().origin.x + label->worldBoundingBox().size.width, 640);
        std::size_t shown = 0;
        // Counts characters and not bytes, as the Japanese ones take several bytes in UTF-8, and
        // skips line breaks, which have no letter. For "Clear!" the count is 6: letter 5 must
        // exist and letter 6 must not. A character absent from the font would leave the label one
        // letter short.
        for (char32_t c : engine::BMFont::decodeUtf8(label->string()))
            shown += c != '\n' ? 1 : 0;
        EXPECT_NE(label->letter(shown - 1), nullptr) << label->string();
        EXPECT_EQ(label->letter(shown), nullptr) << label->string();
    }

    // The same game again with the first tutorial behind it: a locked company is now dimmed to 128
    // instead of 80.
    openCity();
    EXPECT_EQ(object("companyButton", 4)->color(), (engine::Color3B{128, 128, 128}));
}

TEST_F(CitySceneTest, CompanyDrawingFollowsItsState) {
    struct Case {
        int state;
        bool mark;
        int level;
        bool clear;
    };
    // Marks the close-friends tutorial as seen, so the higher states below do not bring it up.
    store().setInt("SAVED_KEY_TUTORIAL37", 1);
    openCity();
    // The event mark shows at 1, 2, 5 and 9, the states with something new to play. The friendship
    // picture steps up at 5 and at 9, but "Clear!" waits for 10: at 9 the last level is reached
    // and its event not yet opened.
    for (Case c : {Case{1, true, 0, false}, Case{2, true, 0, false}, Case{3, false, 0, false},
                   Case{4, false, 0, false}, Case{5, true, 1, false}, Case{6, false, 1, false},
                   Case{7, false, 1, false}, Case{8, false, 1, false}, Case{9, true, 2, false},
                   Case{10, false, 2, true}, Case{12, false, 2, true}}) {
        setState(4, c.state);
        // Writing the state into the save does not touch the screen; this call does.
        city()->reDrawCompanyState(4);
        EXPECT_EQ(object("companyEvent", 4)->isVisible(), c.mark) << c.state;
        EXPECT_EQ(picture(object("companyState", 4)),
                  "Images/city/company_friend_states_lv" + std::to_string(c.level) + ".png")
            << c.state;
        EXPECT_EQ(object("companyClear", 4)->isVisible(), c.clear) << c.state;
        EXPECT_EQ(object("companyButton", 4)->color(), kWhite) << c.state;
    }
}

TEST_F(CitySceneTest, CloseFriendsBringTheirTutorialOnce) {
    // State 7 is within the second friendship level, enough to bring the tutorial when the city
    // opens.
    setState(2, 7);
    openCity();
    EXPECT_EQ(shownTutorial(*this), 37);
    // Saved as seen while it is still on the screen, so closing the game now would not show it
    // twice.
    EXPECT_EQ(store().getInt("SAVED_KEY_TUTORIAL37", 0), 1);
    readTextTutorials(*this);
    // The state still qualifies, so the saved mark alone keeps the tutorial away.
    city()->reDrawCompanyState(2);
    EXPECT_EQ(shownTutorial(*this), -1);
}

TEST_F(CitySceneTest, LockedCompaniesTellHowManyHiresTheyNeed) {
    // Indexed by company number, so entry 0 is unused. Company 7 has 0 because it is never locked.
    const int messages[] = {0, 20, 19, 19, 18, 20, 22, 0, 21};
    for (int company = 1; company <= 8; ++company)
        EXPECT_EQ(CityScene::getCompanyUnlockLv(company), messages[company]) << company;
    openCity();
    for (int company : {6, 2}) {
        tapCompany(company);
        auto dialogs = childrenOf<DialogTutorialView>(root());
        ASSERT_EQ(dialogs.size(), 1u) << company;
        EXPECT_EQ(dialogs[0]->messageId(), messages[company]);
        EXPECT_EQ(event(), nullptr);
        // Removed by hand so that the next round finds exactly one dialog, its own.
        dialogs[0]->removeFromParent();
    }
}

TEST_F(CitySceneTest, AnOpenEventHoldsTheMapAndTheTabsUntilItEnds) {
    setState(4, 2);
    openCity();
    ASSERT_NE(openEvent(4), nullptr);
    for (int company = 1; company <= 8; ++company)
        EXPECT_FALSE(enabled("companyButton" + std::to_string(company))) << company;
    EXPECT_FALSE(enabled("backHomeButton"));
    // The tap must be swallowed: tabs count from 1 and scenes from 0, so the city is tab 4 and
    // scene 3, and tab 1 would lead to scene 0.
    tapTab(1);
    EXPECT_EQ(root()->currentSceneNumber(), 3);

    // Without money the offer has a lone OK button, which playToEnd falls back to. Nothing is
    // paid, so the state is still 2 at the end.
    setMoney(0);
    EXPECT_GE(playToEnd(Answer::Decline), 0);
    EXPECT_TRUE(enabled("companyButton4"));
    EXPECT_TRUE(enabled("backHomeButton"));
    EXPECT_EQ(state(4), 2);
    seconds(0.3);
    tapTab(1);
    EXPECT_EQ(root()->currentSceneNumber(), 0);
}

TEST_F(CitySceneTest, BackHomeOpensMyCompanyWhichTakesTheStoreAnswersUntilItCloses) {
    openCity();
    tapButton(city()->getObject("backHomeButton"));
    auto companies = childrenOf<MyCompanyView>(secondView());
    ASSERT_EQ(companies.size(), 1u);
    // The first visit to the company screen brings its own tutorial, which has to be read before
    // the tabs can be tried.
    EXPECT_EQ(shownTutorial(*this), 3);
    EXPECT_FALSE(enabled("companyButton7"));
    EXPECT_FALSE(enabled("backHomeButton"));
    readTextTutorials(*this);
    tapTab(1);
    EXPECT_EQ(root()->currentSceneNumber(), 3);
    clearLog();
    // Nothing is being bought, so whoever receives this answer complains in the log. That line is
    // the proof that the company screen is listening; after closing, the same answer must leave no
    // trace.
    root()->eventFromNative("InAppPurchase_CancelPurchase", "magic_card_10", 0);
    EXPECT_TRUE(logged("store answer CancelPurchase with no purchase pending"));

    engine::Node* close = findNamed("myCompanyCloseButton", companies[0]);
    ASSERT_NE(close, nullptr);
    tapMiddle(close);
    EXPECT_TRUE(childrenOf<MyCompanyView>(secondView()).empty());
    EXPECT_TRUE(enabled("companyButton7"));
    EXPECT_TRUE(enabled("backHomeButton"));
    clearLog();
    root()->eventFromNative("InAppPurchase_CancelPurchase", "magic_card_10", 0);
    EXPECT_FALSE(logged("store answer"));
    seconds(0.3);
    tapTab(1);
    EXPECT_EQ(root()->currentSceneNumber(), 0);
}

// Whatever way the tab goes while my company is open, the store's answers never reach the
// company screen that went with it.
TEST_F(CitySceneTest, TheStoreAnswersNoScreenOfATabThatWent) {
    openCity();
    tapButton(city()->getObject("backHomeButton"));
    ASSERT_EQ(childrenOf<MyCompanyView>(secondView()).size(), 1u);
    // Switched directly, because the tabs take no taps while the company screen is open. The
    // screen therefore goes without its close button being used.
    root()->changeSceneFromChild(0);
    clearLog();
    root()->eventFromNative("InAppPurchase_CancelPurchase", "magic_card_10", 0);
    EXPECT_FALSE(logged("store answer"));
}

TEST_F(CitySceneTest, FirstTutorialRunsThroughTheFirstCompanysEvent) {
    launch();
    readTextTutorials(*this);
    // Only the first company answers; the others and the way home show the balloon.
    for (const char* name : {"companyButton3", "backHomeButton"}) {
        tapButton(city()->getObject(name));
        auto popups = childrenOf<AutoFadeSpriteView>(city());
        ASSERT_EQ(popups.size(), 1u) << name;
        EXPECT_FLOAT_EQ(popups[0]->position().x, 120 * 2);
        EXPECT_FLOAT_EQ(popups[0]->position().y, 250 * 2);
        EXPECT_EQ(event(), nullptr);
        // Time for the balloon to fade, so the next round counts a new one and not this one.
        seconds(1);
    }
    EXPECT_TRUE(childrenOf<AutoFadeSpriteView>(city()).empty());

    ASSERT_NE(openEvent(7), nullptr);
    // Opening alone moves company 7 to 3; playing the event to its end makes it 4.
    EXPECT_EQ(state(7), 3);
    std::set<std::string> seen;
    EXPECT_GE(playToEnd(Answer::Pay, &seen), 0);
    // playToEnd collects the texts it pages through, so this line was really on the screen and not
    // just in the script.
    EXPECT_TRUE(seen.count("この子たちを\n全員採用できたら\nまた報告に来てくれ！"));
    EXPECT_EQ(state(7), 4);
    // The first event hands out four hints, each saved under its own key.
    for (int hint : {1, 2, 3, 4})
        EXPECT_FALSE(store()
                         .getString("SAVED_KEY_FOUND_RECIPE_HINT_LIST" + std::to_string(hint), "")
                         .empty())
            << hint;
    EXPECT_FALSE(city()->isFirstTutorial());
    EXPECT_EQ(shownTutorial(*this), 1);
    EXPECT_FALSE(root()->bottomTabBar()->ignoreButtonTap);
    // The tabs are free again, but the map is held until the remaining tutorial steps are through.
    EXPECT_FALSE(enabled("companyButton7"));
    readTextTutorials(*this);

    auto flows = childrenOf<TutorialGameFlowView>(secondView());
    ASSERT_EQ(flows.size(), 1u);
    seconds(0.5);
    // The flow picture closes with its own button and leads to the next text tutorial.
    tapButton(childrenOf<engine::Menu>(flows[0]).front());
    EXPECT_EQ(shownTutorial(*this), 2);
    readTextTutorials(*this);
    // The steps are saved, so a restart does not begin the tutorial again.
    for (int step : {0, 1, 2})
        EXPECT_EQ(VeskGlobalData::getTutorialState(step), 1) << step;
    EXPECT_TRUE(enabled("companyButton7"));
    EXPECT_TRUE(enabled("backHomeButton"));
    seconds(0.5);
    tapTab(1);
    EXPECT_EQ(root()->currentSceneNumber(), 0);
    // The hiring floor tells a player with no form yet to go to the recipe desk first.
    auto greetings = childrenOf<DialogTutorialView>(root());
    ASSERT_EQ(greetings.size(), 1u);
    seconds(0.5);
    // The greeting has to be answered first, as it lies over the tabs.
    tapButton(greetings[0]->childByTag(DialogTutorialView::kOkOrNoButtonTag));
    // A later visit to the city is an ordinary one.
    tapTab(4);
    EXPECT_FALSE(city()->isFirstTutorial());
    EXPECT_EQ(object("companyButton", 3)->color(), (engine::Color3B{128, 128, 128}));
}

TEST_F(CitySceneTest, ACompanyClearedByItsEventGetsABurstOnceAndNeverAgain) {
    // One step short of cleared: opening the event moves 9 to 10.
    setState(4, 9);
    store().setInt("SAVED_KEY_TUTORIAL37", 1);
    openCity();
    ASSERT_NE(openEvent(4), nullptr);
    setMoney(0);
    EXPECT_GE(playToEnd(Answer::Decline), 0);
    EXPECT_GE(state(4), 10);
    // Counted by its sound, since the burst itself has gone by the time the count could be taken.
    EXPECT_EQ(soundsPlayed("Sounds/se_celebrate.mp3"), 1);
    // A cleared company's later events are nothing new.
    seconds(1);
    // Opened at 10 this time, so the company was already cleared before the event began.
    ASSERT_NE(openEvent(4), nullptr);
    EXPECT_GE(playToEnd(Answer::Decline), 0);
    EXPECT_EQ(soundsPlayed("Sounds/se_celebrate.mp3"), 1);
    EXPECT_EQ(findNamed("celebrationBurst"), nullptr);
}

TEST_F(CitySceneTest, EndingPlaysOnceAfterTheLastCompanyIsCleared) {
    // Seven companies cleared and the eighth one step short, so its event completes the set.
    for (int company = 1; company <= 7; ++company)
        setState(company, 10);
    setState(8, 9);
    store().setInt("SAVED_KEY_TUTORIAL37", 1);
    openCity();
    EXPECT_FALSE(CityScene::checkGameClear());
    ASSERT_NE(openEvent(8), nullptr);
    // Already true while the event is still playing, because opening it saved state 10. The ending
    // must nevertheless wait for the last page.
    EXPECT_TRUE(CityScene::checkGameClear());
    // The event of company 8, then the ending without a free moment between.
    for (int i = 0; i < 100 && !(event() && event()->company() == 100); ++i)
        page();
    // The loop also stops after 100 pages, so the event has to be checked before use.
    ASSERT_NE(event(), nullptr);
    // The ending is an ordinary event view under the number 100, which belongs to none of the
    // eight companies on the map.
    EXPECT_EQ(event()->company(), 100);
    EXPECT_EQ(event()->scriptPath(), "csv/events/event_ore_1.csv");
    EXPECT_TRUE(object("companyClear", 8)->isVisible());
    EXPECT_FALSE(enabled("companyButton1"));
    std::set<std::string> seen;
    EXPECT_GE(playToEnd(Answer::Decline, &seen), 0);
    EXPECT_TRUE(seen.count("俺の人事株式会社の\n採用は、これからも続く。\nおしまい。"));
    EXPECT_EQ(shownTutorial(*this), 53);
    EXPECT_EQ(VeskGlobalData::getTutorialState(53), 1);
    EXPECT_TRUE(enabled("companyButton1"));
    // All companies are still cleared; with tutorial 53 marked as seen the check answers no, which
    // keeps the ending from opening again.
    EXPECT_FALSE(CityScene::checkGameClear());
    readTextTutorials(*this);

    // Later events never bring it back.
    setMoney(0);
    openEvent(8);
    EXPECT_GE(playToEnd(Answer::Decline), 0);
    EXPECT_EQ(event(), nullptr);
    EXPECT_TRUE(enabled("companyButton1"));
}

// The game closed after the last company was cleared but before the ending was seen: the ending
// opens as soon as the city is open again, and only then.
// It holds the screen as the first one does from the moment the city opens: the map and the tabs
// take nothing until its last page.
TEST_F(CitySceneTest, AnEndingNeverSeenOpensWithTheCity) {
    // Everything is cleared while tutorial 53 is unmarked, just the save such a player would have.
    for (int company = 1; company <= 8; ++company)
        setState(company, 10);
    store().setInt("SAVED_KEY_TUTORIAL37", 1);
    openCity();
    // No tap is made: the city has to open the ending by itself within two frames.
    frames(2);
    ASSERT_NE(event(), nullptr);
    EXPECT_EQ(event()->company(), 100);
    // Taps during its opening second: a company, the way home, a tab.
    tapCompany(3);
    tapButton(city()->getObject("backHomeButton"));
    tapTab(1);
    EXPECT_EQ(root()->currentSceneNumber(), 3);
    // One view is the ending itself; a second would mean that the tapped company had opened its
    // event underneath.
    EXPECT_EQ(childrenOf<CityEventView>(secondView()).size(), 1u);
    EXPECT_TRUE(childrenOf<MyCompanyView>(secondView()).empty());
    EXPECT_FALSE(enabled("companyButton3"));
    EXPECT_FALSE(enabled("backHomeButton"));
    EXPECT_GE(playToEnd(Answer::Decline), 0);
    EXPECT_EQ(VeskGlobalData::getTutorialState(53), 1);
    readTextTutorials(*this);
    EXPECT_TRUE(enabled("backHomeButton"));

    // Leaves the tab and returns, waiting the same two frames that were enough to open the ending
    // before.
    tapTab(5);
    tapTab(4);
    frames(2);
    EXPECT_EQ(event(), nullptr);
}

}  // namespace
