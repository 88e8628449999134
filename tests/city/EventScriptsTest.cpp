#include "CityFixture.h"

namespace {

using EventScriptsTest = CityFixture;

constexpr const char* kKeys[] = {"",        "hikarie", "markcity", "dqn",  "hills",
                                 "midtown", "meguro",  "chiyoda",  "ginko"};

// Every text page of a shipped script, as the window shows it.
std::vector<std::string> textPages(const std::string& path) {
    std::vector<std::string> pages;
    for (const engine::Value& row : VeskUtil::loadSomeCSV(path)) {
        int command = VeskUtil::intFieldAt(row, 1);
        std::string text = row.asArray().size() > 2 ? row.asArray()[2].asString() : "";
        bool page = command != 3 && command != 4 && command != 5 && command < 100;
        if (page && !text.empty())
            pages.push_back(VeskUtil::changeSeparatorToChLine(text, "+"));
    }
    return pages;
}

// Each company's events from every state, each offer paid, declined and unaffordable: every
// event ends, no script is found broken, and every text page of every script is shown at least
// once, so no content error can strand a player or hide a page.
TEST_F(EventScriptsTest, EveryShippedScriptPlaysToItsEndFromEveryState) {
    // The tutorial pages and the ending stay out of the way.
    for (int step : {37, 53})
        store().setInt("SAVED_KEY_TUTORIAL" + std::to_string(step), 1);
    openCity();
    struct Play {
        int money;
        Answer answer;
    };
    std::set<std::string> seen;
    for (int company = 1; company <= 8; ++company) {
        for (int start = 1; start <= 16; ++start) {
            // Company 7 goes from 1 straight to 3.
            if (company == 7 && start == 2)
                continue;
            for (Play play : {Play{1000000, Answer::Pay}, Play{1000000, Answer::Decline},
                              Play{0, Answer::Pay}}) {
                setState(company, start);
                setMoney(play.money);
                clearLog();
                tapCompany(company);
                ASSERT_NE(event(), nullptr) << company << " " << start;
                ASSERT_GE(playToEnd(play.answer, &seen), 0) << company << " from " << start;
                EXPECT_FALSE(logged("event script")) << company << " from " << start;
                ASSERT_TRUE(static_cast<engine::Menu*>(
                                city()->getObject("companyButton" + std::to_string(company)))
                                ->isEnabled())
                    << company << " from " << start;
                seconds(0.3);
            }
        }
    }
    for (int company = 1; company <= 8; ++company) {
        for (int script = 0; script <= 4; ++script) {
            std::string path = std::string("csv/events/event_") + kKeys[company] + "_" +
                               std::to_string(script) + ".csv";
            std::vector<std::string> pages = textPages(path);
            EXPECT_FALSE(pages.empty()) << path;
            for (const std::string& page : pages)
                EXPECT_TRUE(seen.count(page)) << path << ": never shown: " << page;
        }
    }
}

// After the clear, a player who pays every offer is asked each one once, and the last payment
// brings the company to its after-story.
TEST_F(EventScriptsTest, EveryOfferAfterTheClearIsSoldOnce) {
    store().setInt("SAVED_KEY_TUTORIAL37", 1);
    store().setInt("SAVED_KEY_TUTORIAL53", 1);
    openCity();
    for (int company = 1; company <= 8; ++company) {
        setState(company, 11);
        std::set<int> prices;
        for (int visit = 0; visit < 6 && state(company) < 15; ++visit) {
            setMoney(1000000);
            tapCompany(company);
            ASSERT_GE(playToEnd(Answer::Pay), 0) << company;
            EXPECT_TRUE(prices.insert(1000000 - money()).second)
                << company << " asks " << 1000000 - money() << " again";
            seconds(0.3);
        }
        EXPECT_EQ(state(company), 15) << company;
        EXPECT_EQ(prices.size(), 3u) << company;
        EXPECT_EQ(openEvent(company)->scriptPath(),
                  std::string("csv/events/event_") + kKeys[company] + "_4.csv");
        ASSERT_GE(playToEnd(Answer::Pay), 0);
        seconds(0.3);
    }
}

TEST_F(EventScriptsTest, TheEndingPlaysToItsEnd) {
    std::set<std::string> seen;
    openCity();
    city()->onGotoEndingEvent();
    seconds(1.1);
    ASSERT_GE(playToEnd(Answer::Pay, &seen), 0);
    EXPECT_FALSE(logged("event script"));
    for (const std::string& page : textPages("csv/events/event_ore_1.csv"))
        EXPECT_TRUE(seen.count(page)) << page;
}

}  // namespace
