/*
 * Runs city events in the launched game and checks which script they pick, how pages, offers and
 * hints move on, and how they end. Most tests hang the view on the map themselves with a recording
 * sink as its parent, so its reports can be read back; those that need hand-overs followed tap the
 * company instead and let the city scene answer. State and scripts have to be set before the view
 * is created, because opening reads the state, chooses the script and may already save a new
 * state.
 */
#include "CityFixture.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Sprite.h"
#include "src/city/EventScreenLayout.h"

namespace {

class CityEventViewTest : public CityFixture {
protected:
    // The city is open before a test body starts, so secondView() is there to carry the event.
    void SetUp() override {
        CityFixture::SetUp();
        openCity();
    }

    // An event reporting to the recording sink, its first page drawn.
    CityEventView* openView(engine::Dict params) {
        // The local Ref ends with this function; the parent node then keeps the view alive, so the
        // returned pointer is good until removeFromParent. The 1.1 seconds cover the opening,
        // during which taps turn no page.
        engine::Ref<CityEventView> view = CityEventView::createWithParamParent(params, &sink);
        secondView()->addChild(view);
        seconds(1.1);
        return view.get();
    }
    CityEventView* openView(int company) { return openView({{"objId", company}}); }

    // World boxes are in units twice as fine as the 320-wide layout, and y grows upwards. The top
    // edge is therefore origin plus height, halved: a world x of 1400 comes back as 700.
    static engine::Vec2 topLeft(engine::Node* node) {
        engine::Rect box = node->worldBoundingBox();
        return {box.origin.x / 2, (box.origin.y + box.size.height) / 2};
    }
    static std::string picture(engine::Node* node) {
        // The cast is unchecked, so the node passed in has to be a Sprite.
        return static_cast<engine::Sprite*>(node)->texture()->path();
    }
    static std::vector<std::string> dialogLines(CommonDialogView* dialog) {
        std::vector<std::string> lines;
        // The lines carry consecutive tags from kFirstLineTag, so the tag order is the order of
        // the returned texts.
        for (int k = 0; k < dialog->lineCount(); ++k) {
            lines.push_back(static_cast<engine::LabelBMFont*>(
                                dialog->childByTag(CommonDialogView::kFirstLineTag + k))
                                ->string());
        }
        return lines;
    }
    // Pages until an offer is asked.
    CommonDialogView* pageToOffer(CityEventView* view) {
        // Ten pages at most, so a script that never asks cannot hang the test; the result is then
        // null.
        for (int i = 0; i < 10 && !over<CommonDialogView>(view); ++i)
            page();
        // Gives the dialog time to settle before a caller taps its buttons.
        seconds(0.3);
        return over<CommonDialogView>(view);
    }

    // Takes the place of the city scene as receiver of the view's reports and keeps them, name and
    // value, in order.
    RecordingSink sink;
};

TEST_F(CityEventViewTest, OpeningPicksTheScriptByStateAndMovesAWaitingStateOn) {
    struct Case {
        int company;
        int before;
        int after;
        const char* script;
    };
    // For company 4 an odd state from 1 to 11 moves up by one on opening (3 becomes 4, 11 becomes
    // 12), while even states stay, as does 15. Company 7 jumps from 1 to 3. Neighbouring states
    // share a script: 3 to 6 all play hills_2.
    for (Case c : {Case{4, 1, 2, "hills_1"}, Case{4, 2, 2, "hills_1"}, Case{7, 1, 3, "chiyoda_1"},
                   Case{4, 3, 4, "hills_2"}, Case{4, 5, 6, "hills_2"}, Case{4, 6, 6, "hills_2"},
                   Case{4, 7, 8, "hills_3"}, Case{4, 9, 10, "hills_3"}, Case{4, 10, 10, "hills_3"},
                   Case{4, 11, 12, "hills_0"}, Case{4, 14, 14, "hills_0"},
                   Case{4, 15, 15, "hills_4"}, Case{1, 3, 4, "hikarie_2"}}) {
        setState(c.company, c.before);
        CityEventView* view = openView(c.company);
        EXPECT_EQ(view->scriptPath(), std::string("csv/events/event_") + c.script + ".csv")
            << c.before;
        EXPECT_EQ(state(c.company), c.after) << c.before;
        // The view keeps the old number although the save has moved on: opened at 3, it still
        // answers 3 while the save holds 4.
        EXPECT_EQ(view->stateAtOpening(), c.before);
        // The background is the first child, beneath the rest. States 1 and 2 play outside under
        // the sky, later ones in the room.
        EXPECT_EQ(picture(view->children().front().get()), c.before > 2
                                                               ? "Images/events/event_bg_room.png"
                                                               : "Images/events/event_bg_sky.png")
            << c.before;
        // Removed before the next round, so two events never lie on the map together.
        view->removeFromParent();
    }
    // A script number asked for plays whatever the state.
    setState(4, 3);
    // State 3 would play hills_2 by itself, so hills_4 can come only from the number asked for.
    EXPECT_EQ(openView({{"objId", 4}, {"isDBG", 4}})->scriptPath(), "csv/events/event_hills_4.csv");
}

TEST_F(CityEventViewTest, OutsideTheBuildingSlidesInAndThePlaceIsNamed) {
    setState(4, 1);
    // Created by hand instead of through openView, which would let the opening run out before
    // anything could be checked.
    engine::Ref<CityEventView> view = CityEventView::createWithParamParent({{"objId", 4}}, &sink);
    secondView()->addChild(view);
    engine::Node* building = view->childByTag(CityEventView::kMainImageTag);
    EXPECT_EQ(picture(building), "Images/events/event_bg_hills.png");
    // 700 lies well past the right edge of the 320-wide screen; the building slides from there to
    // 100.
    EXPECT_FLOAT_EQ(topLeft(building).x, 700);
    EXPECT_TRUE(view->isBusy());
    seconds(0.6);
    EXPECT_FLOAT_EQ(topLeft(building).x, 100);
    EXPECT_FLOAT_EQ(topLeft(building).y, EventScreenLayout::lowerWindowTop() + 140);
    // A tap during the opening turns no page.
    tap(160, 300);
    // With the 0.6 seconds before it this makes 1.1, the end of the opening. The building had
    // already arrived when the tap came, yet that tap must not count.
    seconds(0.5);
    EXPECT_EQ(view->page(), 0);
    EXPECT_FALSE(view->isBusy());
    EXPECT_EQ(text(view, CityEventView::kLowerTextTag),
              "止まってください。\nここはライブゲームの\n本社ビルです。");
    EXPECT_EQ(view->getEventPlaceName(4), "株式会社\n　ライブゲーム");
    auto* lowerName = static_cast<engine::Label*>(view->childByTag(CityEventView::kLowerNameTag));
    EXPECT_EQ(lowerName->string(), "警備員");
    EXPECT_TRUE(lowerName->isVisible());
}

TEST_F(CityEventViewTest, InsideThePresidentWaitsForHisFirstWordsUnlessHeIsExpected) {
    // The second field of a row is its command: 1 writes in the upper window, 2 in the lower one,
    // and "+" in a text becomes a line break. Row 3 has an empty text, used below to clear a
    // window.
    useScripts({{"event_hills_2.csv", "1,1,失礼します+採用の件で\n2,2,どうも\n3,0,\n4,100\n"}});
    setState(4, 5);
    CityEventView* view = openView(4);
    engine::Node* president = view->childByTag(CityEventView::kMainImageTag);
    EXPECT_EQ(picture(president), "Images/presidents/president_all_hills.png");
    // Off the screen at 1000: at state 5 he has not been met yet, and the first row belongs to the
    // visitor.
    EXPECT_FLOAT_EQ(topLeft(president).x, 1000);
    EXPECT_EQ(text(view, CityEventView::kUpperTextTag), "失礼します\n採用の件で");
    EXPECT_EQ(static_cast<engine::Label*>(view->childByTag(CityEventView::kUpperNameTag))->string(),
              "俺");
    EXPECT_EQ(view->childByTag(CityEventView::kUpperWindowTag)->color(),
              (engine::Color3B{255, 255, 255}));
    // The window of the one who speaks is white and the other is dimmed to 160; the pair swaps
    // when the speaker changes.
    EXPECT_EQ(view->childByTag(CityEventView::kLowerWindowTag)->color(),
              (engine::Color3B{160, 160, 160}));
    // His name plate stays hidden until he speaks, so it does not announce him early.
    EXPECT_FALSE(view->childByTag(CityEventView::kLowerPlateTag)->isVisible());

    page();
    seconds(0.3);
    // His first line, a row with command 2, is what brings him in.
    EXPECT_FLOAT_EQ(topLeft(president).x, 100);
    EXPECT_EQ(static_cast<engine::Label*>(view->childByTag(CityEventView::kLowerNameTag))->string(),
              "堀川社長");
    EXPECT_EQ(view->childByTag(CityEventView::kLowerWindowTag)->color(),
              (engine::Color3B{255, 255, 255}));
    EXPECT_EQ(view->childByTag(CityEventView::kUpperWindowTag)->color(),
              (engine::Color3B{160, 160, 160}));
    // The name plates dim and light up with their windows but have tints of their own.
    EXPECT_EQ(view->childByTag(CityEventView::kUpperPlateTag)->color(),
              (engine::Color3B{155, 155, 130}));
    EXPECT_EQ(view->childByTag(CityEventView::kLowerPlateTag)->color(),
              (engine::Color3B{255, 230, 230}));
    // Any other command writes below and leaves the colours; an empty text clears the window.
    page();
    EXPECT_EQ(text(view, CityEventView::kLowerTextTag), "");
    EXPECT_EQ(view->childByTag(CityEventView::kLowerWindowTag)->color(),
              (engine::Color3B{255, 255, 255}));
    view->removeFromParent();

    // At state 6 he is expected, so he stands in place on the first page, even though the first
    // row is still the visitor's.
    setState(4, 6);
    view = openView(4);
    EXPECT_FLOAT_EQ(topLeft(view->childByTag(CityEventView::kMainImageTag)).x, 100);
}

TEST_F(CityEventViewTest, StateBranchesGoToBBelowTheValueAndToAFromIt) {
    struct Case {
        int state;
        const char* firstText;
    };
    // All three states play hills_2, so its branches alone make the difference. Opened at 3 or at
    // 4 the save holds 4 either way, yet the texts differ: the branches must compare the state at
    // opening, not the saved one.
    for (Case c : {Case{3, "どうも、堀川です。\n広告ありがとう。\n時間がないので手短に。"},
                   Case{4, "あ、どうも。\n例の二人はまだですか？\nもう一度ヒントを。"},
                   Case{5, "二人ともすごく優秀！\nもう新作の開発が\n始まってます。"}}) {
        setState(4, c.state);
        CityEventView* view = openView(4);
        EXPECT_EQ(text(view, CityEventView::kLowerTextTag), c.firstText) << c.state;
        view->removeFromParent();
    }
}

TEST_F(CityEventViewTest, OfferAsksWithThePriceAndTheMoneyAndPaysOnlyWhenAccepted) {
    struct Case {
        int money;
        Answer answer;
        int detailType;
        const char* moneyLine;
        int moneyAfter;
        int stateAfter;
        const char* nextText;
    };
    const char* paid = "ありがとうございます！\n社長室は最上階です。\nどうぞ！";
    const char* declined = "では、また出直して\nください。";
    // The price is 500. With 300 there is a lone OK button, which counts as declining whatever the
    // answer in the row; exactly 500 is enough and leaves 0. Opening moves state 1 to 2, and a
    // payment moves it on to 3.
    for (Case c : {Case{300, Answer::Pay, 4, "現在の人事力 300(足りない)", 300, 2, declined},
                   Case{800, Answer::Pay, 3, "現在の人事力 800", 300, 3, paid},
                   Case{500, Answer::Pay, 3, "現在の人事力 500", 0, 3, paid},
                   Case{800, Answer::Decline, 3, "現在の人事力 800", 800, 2, declined}}) {
        setState(4, 1);
        setMoney(c.money);
        CityEventView* view = openView(4);
        CommonDialogView* dialog = pageToOffer(view);
        ASSERT_NE(dialog, nullptr) << c.money;
        // The middle line is advice and no condition: the level shown is below the recommended
        // one, and the paying rows still go through.
        EXPECT_EQ(dialogLines(dialog),
                  (std::vector<std::string>{"人事力を500使用しますか？",
                                            "※推奨   説明会Lv2以上(現在Lv1)", c.moneyLine}))
            << c.money;
        // The type is not read from the dialog; here it just tells which buttons to expect, 3 for
        // the pay and decline pair and 4 for the single OK.
        bool pair = c.detailType == 3;
        EXPECT_EQ(findNamed("offerPayButton", dialog) != nullptr, pair) << c.money;
        EXPECT_EQ(findNamed("offerOkButton", dialog) != nullptr, !pair) << c.money;
        const char* button = !pair                     ? "offerOkButton"
                             : c.answer == Answer::Pay ? "offerPayButton"
                                                       : "offerDeclineButton";
        tapMiddle(findNamed(button, dialog));
        EXPECT_EQ(money(), c.moneyAfter) << c.money;
        EXPECT_EQ(state(4), c.stateAfter) << c.money;
        EXPECT_EQ(text(view, CityEventView::kLowerTextTag), c.nextText) << c.money;
        view->removeFromParent();
    }
}

TEST_F(CityEventViewTest, PaymentNeverTakesMoneySpentWhileTheQuestionWasOpen) {
    setState(4, 1);
    setMoney(800);
    CityEventView* view = openView(4);
    CommonDialogView* dialog = pageToOffer(view);
    ASSERT_NE(findNamed("offerPayButton", dialog), nullptr);
    // The dialog was built for 800 and still shows its pay button. The money has to be looked at
    // again on the tap: 100 is below 500, so nothing is taken and the declining path follows, with
    // the state left at 2.
    setMoney(100);
    tapMiddle(findNamed("offerPayButton", dialog));
    EXPECT_EQ(money(), 100);
    EXPECT_EQ(state(4), 2);
    EXPECT_EQ(text(view, CityEventView::kLowerTextTag), "では、また出直して\nください。");
    EXPECT_TRUE(logged("100 no longer covers 500"));
}

// The money and the company's new state are one save: a crash never takes the one without the
// other.
TEST_F(CityEventViewTest, APaymentSavesTheMoneyAndTheCompanyInOneCommit) {
    setState(4, 1);
    setMoney(800);
    CityEventView* view = openView(4);
    CommonDialogView* dialog = pageToOffer(view);
    ASSERT_NE(findNamed("offerPayButton", dialog), nullptr);
    // Counted right before the tap, so commits made by opening the event do not blur the result.
    int commits = store().commitCount();
    tapMiddle(findNamed("offerPayButton", dialog));
    EXPECT_EQ(store().commitCount(), commits + 1);
    EXPECT_EQ(money(), 300);
    EXPECT_EQ(state(4), 3);
}

// An edited company state at the largest number stays there when a deal moves it on.
TEST_F(CityEventViewTest, APaymentNeverTurnsTheLargestStateNegative) {
    setState(4, 1);
    setMoney(800);
    CityEventView* view = openView(4);
    CommonDialogView* dialog = pageToOffer(view);
    ASSERT_NE(findNamed("offerPayButton", dialog), nullptr);
    // Changed while the dialog is open, because the offer itself needs the script of state 1. One
    // more than this number does not fit a 32-bit int.
    setState(4, 2147483647);
    tapMiddle(findNamed("offerPayButton", dialog));
    EXPECT_EQ(state(4), 2147483647);
}

TEST_F(CityEventViewTest, LastRowWhitesOutThenReportsTheFinish) {
    // A single row, so the first page turned runs past the end of the script.
    useScripts({{"event_hills_2.csv", "1,2,さようなら\n"}});
    setState(4, 3);
    CityEventView* view = openView(4);
    page();
    EXPECT_TRUE(view->isBusy());
    // The white covers everything the event shows.
    auto* white = static_cast<engine::Sprite*>(view->children().back().get());
    // The last child is drawn on top. The 0.3 seconds inside page() are enough for the white to
    // become fully opaque.
    EXPECT_EQ(picture(white), "Images/util/simple_white_poly.png");
    EXPECT_EQ(white->opacity(), 255);
    // No report while the white is still up; the city would otherwise take over before the event
    // is gone.
    EXPECT_TRUE(sink.events.empty());
    seconds(0.3);
    ASSERT_EQ(sink.names(), std::vector<std::string>{"onCityEventViewFinish"});
    // The report carries the company number, which tells the receiver whose event ended.
    EXPECT_EQ(sink.events[0].second.asInt(), 4);
    EXPECT_TRUE(childrenOf<CityEventView>(secondView()).empty());
}

TEST_F(CityEventViewTest, HandOverAsksForTheNextEventAndNeverReportsAFinish) {
    struct Case {
        int command;
        bool reborn;
        float gone;
    };
    // The time is what must pass after page()'s own 0.3 seconds until the view is gone: 101 takes
    // a leaving phase, 102 goes at once and marks its successor as reborn.
    for (Case c : {Case{101, false, 0.6f}, Case{102, true, 0}}) {
        useScripts(
            {{"event_hills_2.csv", "1,2,中へどうぞ\n2," + std::to_string(c.command) + "\n"}});
        // The sink is shared by both rounds, so reports of the first would be counted in the
        // second.
        sink.events.clear();
        setState(4, 3);
        openView(4);
        page();
        seconds(c.gone);
        EXPECT_TRUE(childrenOf<CityEventView>(secondView()).empty()) << c.command;
        // Waits longer than the view lives, so a finish report sent late as well would show up in
        // the list.
        seconds(1);
        ASSERT_EQ(sink.names(), std::vector<std::string>{"onCityEventGotoNextEvent"}) << c.command;
        const engine::Dict& next = sink.events[0].second.asDict();
        EXPECT_EQ(next.get("objId").asInt(), 4);
        EXPECT_EQ(next.contains("isReborn"), c.reborn) << c.command;
    }
}

TEST_F(CityEventViewTest, RebornViewRestsInPlaceWithItsFirstPageDrawn) {
    setState(4, 4);
    // No time passes after addChild in this test: a reborn view has to be complete at once, or the
    // change from the view before it would be visible.
    engine::Ref<CityEventView> view =
        CityEventView::createWithParamParent({{"objId", 4}, {"isReborn", 1}}, &sink);
    secondView()->addChild(view);
    EXPECT_FALSE(view->isBusy());
    EXPECT_FLOAT_EQ(topLeft(view->childByTag(CityEventView::kMainImageTag)).x, 100);
    // The upper window hangs from the top of the screen, not above it.
    EXPECT_FLOAT_EQ(topLeft(view->childByTag(CityEventView::kUpperWindowTag)).y,
                    VeskUtil::convert480HeightToScreenHeight(480));
    EXPECT_EQ(text(view, CityEventView::kLowerTextTag),
              "あ、どうも。\n例の二人はまだですか？\nもう一度ヒントを。");
}

TEST_F(CityEventViewTest, HintRowsOpenTheHintWindowAndItsOkTurnsThePage) {
    setState(4, 4);
    CityEventView* view = openView(4);
    page();
    auto* hints = over<CityEventHintDetailView>(view);
    ASSERT_NE(hints, nullptr);
    // The second text's tag is there, so the window shows at least two hints.
    EXPECT_NE(hints->childByTag(CityEventHintDetailView::kFirstTextTag + 1), nullptr);
    // The event waits for the window.
    page();
    // The same window is still open, so the tap on the page neither closed it nor opened another.
    EXPECT_EQ(over<CityEventHintDetailView>(view), hints);
    tapMiddle(findNamed("hintOkButton", hints));
    EXPECT_EQ(over<CityEventHintDetailView>(view), nullptr);
    // The OK button also turned the page, and that was the last one: the view is busy with its
    // ending and reports within 0.6 seconds.
    EXPECT_TRUE(view->isBusy());
    seconds(0.6);
    EXPECT_EQ(sink.names(), std::vector<std::string>{"onCityEventViewFinish"});
    // Reading the hints also saves them, under a key of their own for each id.
    for (int id : {7, 8})
        EXPECT_FALSE(
            store().getString("SAVED_KEY_FOUND_RECIPE_HINT_LIST" + std::to_string(id), "").empty());
}

// A script that cannot go on ends the event as if its last row was reached, says so in the log,
// and gives the city its touches back.
TEST_F(CityEventViewTest, BrokenScriptsEndTheEventCleanly) {
    struct Case {
        const char* what;
        const char* script;  // null: no file at all
        int stateAfter;
    };
    // A missing or empty script leaves the state at 3, as there is nothing to play. The others
    // begin normally, so opening has already moved 3 to 4. Several rows loop without end, within
    // one event or through hand-overs.
    for (Case c : {Case{"missing", nullptr, 3}, Case{"empty", "", 3},
                   Case{"jump to nowhere", "1,2,あ\n2,5,99\n3,2,い\n", 4},
                   Case{"row without command", "1,2,あ\n2\n3,2,い\n", 4},
                   Case{"branch without parts", "1,2,あ\n2,3,ArchiveFlag_4+A_10\n3,2,い\n", 4},
                   Case{"offer without parts", "1,2,あ\n2,3,PurchaseFlag\n3,2,い\n", 4},
                   Case{"jumps in a circle", "1,2,あ\n2,5,3\n3,5,2\n", 4},
                   Case{"hands over to itself", "1,101\n", 4},
                   Case{"hands over to itself at once", "1,102\n", 4},
                   Case{"pages in a circle", "1,2,あ\n2,5,1\n", 4},
                   Case{"hands over to itself after a page", "1,2,あ\n2,102\n", 4}}) {
        if (!c.script) {
            useScripts({});
            // useScripts keeps the shipped assets as a second place to look, so the shipped script
            // would be found; this path hides it too.
            engine::FileUtils::setSearchPaths({"/nonexistent"});
        } else {
            useScripts({{"event_hills_2.csv", c.script}});
        }
        setState(4, 3);
        setMoney(1000);
        clearLog();
        // Opened through the city and not with openView: the scene has to follow the hand-overs
        // and free the map afterwards.
        tapCompany(4);
        EXPECT_GE(playToEnd(Answer::Pay), 0) << c.what;
        EXPECT_TRUE(logged("event script csv/events/event_hills_2.csv")) << c.what;
        EXPECT_EQ(state(4), c.stateAfter) << c.what;
        // The answer is Pay throughout, so a broken offer row must not cost anything.
        EXPECT_EQ(money(), 1000) << c.what;
        EXPECT_TRUE(static_cast<engine::Menu*>(city()->getObject("companyButton4"))->isEnabled())
            << c.what;
        // The search paths outlast this round; the next one needs the shipped assets again.
        engine::FileUtils::setSearchPaths({TENKORO_ASSETS_DIR});
    }
}

// The first company at state 2 (only an edited save has it) hands its first script over to
// itself after its pages: the event ends after its rows run out, with the line in the log.
TEST_F(CityEventViewTest, AHandOverLoopThatShowsPagesEndsAfterItsRows) {
    setState(7, 2);
    clearLog();
    tapCompany(7);
    int steps = -1;
    // One call of playToEnd gives up after 400 steps and returns -1. Up to ten calls leave room
    // for a long loop, and still fail if the event never ends.
    for (int round = 0; round < 10 && steps < 0; ++round)
        steps = playToEnd(Answer::Decline);
    EXPECT_GE(steps, 0);
    EXPECT_TRUE(logged("event script csv/events/event_chiyoda_1.csv: more than 200 rows"));
    EXPECT_TRUE(static_cast<engine::Menu*>(city()->getObject("companyButton7"))->isEnabled());
}

}  // namespace
