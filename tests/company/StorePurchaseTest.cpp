/*
 * Plays purchases of business cards through to the saved count, with a simulated store on the
 * other end. A purchase puts up a loading view and a pending card count; the host's answer returns
 * to the company view as an event, and cards, messages and log are compared once enough game time
 * has passed. Saved cards, events and log carry over within a test, so loops clear them or add to
 * a running total.
 */
#include "CompanyFixture.h"
#include "engine/base/MainQueue.h"
#include "engine/scene/Label.h"
#include "src/company/PurchaseConnectionLoadingView.h"
#include "src/company/PurchaseItemConfirmView.h"
#include "src/company/PurchaseItemListView.h"
#include "src/ui/BusinessCardWindow.h"

namespace {

// Business cards bought with real money: the company screen, the shop and the desktop host's
// store, which answers half a second after a purchase as its behaviour is set.
class StorePurchaseTest : public CompanyFixture {
protected:
    void SetUp() override {
        CompanyFixture::SetUp();
        // Saved before the company opens; totals below build on these 3 cards, so a pack of 10
        // makes 13.
        store().setInt(SAVED_KEY_BOOST_ITEM, 3);
        openCompany();
    }

    PurchaseConnectionLoadingView* loading() const {
        return dynamic_cast<PurchaseConnectionLoadingView*>(
            company->childByTag(MyCompanyView::kLoadingViewTag));
    }
    PurchaseItemListView* shop() const {
        return dynamic_cast<PurchaseItemListView*>(
            company->childByTag(MyCompanyView::kCardShopTag));
    }
    std::string shownCards() const {
        auto* count = dynamic_cast<engine::Label*>(
            shop()->cardWindow()->childByTag(BusinessCardWindow::kCountTag));
        return count->string();
    }

    // Opens the shop and confirms pack n, as a player's fingers do.
    void buyPack(int n) {
        // The shop stays open after an answer, so a second purchase in the same test skips this
        // step.
        if (!shop()) {
            tapNamed("cardShopButton");
            seconds(0.3);
        }
        tapNamed("purchaseButton" + std::to_string(n));
        tapNamed("purchaseConfirmOkButton");
    }
};

TEST_F(StorePurchaseTest, APlayerBuysAPackOnTheDesktopAndSeesTheCards) {
    buyPack(1);
    ASSERT_NE(loading(), nullptr);
    EXPECT_EQ(hostCalls("execInAppPurchase"),
              std::vector<std::string>{"host: execInAppPurchase magic_card_10"});
    EXPECT_EQ(company->pendingCardCount(), 10);
    EXPECT_EQ(cards(), 3) << "nothing before the store answers";
    seconds(0.6);
    EXPECT_EQ(loading(), nullptr);
    EXPECT_EQ(cards(), 13);
    EXPECT_EQ(shownCards(), "x13");
    // Message 46 goes with a successful purchase, 47 with one that failed or timed out; a
    // cancelled one shows none.
    EXPECT_EQ(messages(), std::vector<int>{46});
    EXPECT_EQ(soundsPlayed("Sounds/se_joy_cheer.mp3"), 1);
    EXPECT_EQ(company->pendingCardCount(), 0);
}

// Packs are bought out of order, and the saved cards run 3, 33, 83, 93.
TEST_F(StorePurchaseTest, EachPackBuysItsOwnCardCount) {
    struct Case {
        int pack;
        const char* product;
        int cards;
    } cases[] = {{2, "magic_card_30", 30}, {3, "magic_card_50", 50}, {1, "magic_card_10", 10}};
    int total = 3;
    for (const Case& c : cases) {
        clearLog();
        buyPack(c.pack);
        EXPECT_EQ(hostCalls("execInAppPurchase"),
                  std::vector<std::string>{std::string("host: execInAppPurchase ") + c.product});
        seconds(0.6);
        total += c.cards;
        EXPECT_EQ(cards(), total) << c.product;
    }
}

// Cards are not reset between cases, so success stands last: the others leave 3 and it makes 33.
// Placed earlier, it would upset their expected counts.
TEST_F(StorePurchaseTest, EveryStoreAnswerClosesTheLoadingView) {
    struct Case {
        const char* behaviour;
        int cards;
        std::vector<int> messages;
    } cases[] = {{"fail", 3, {47}}, {"timeout", 3, {47}}, {"cancel", 3, {}}, {"success", 33, {46}}};
    for (const Case& c : cases) {
        sink.events.clear();
        ASSERT_TRUE(host->configure("purchase", c.behaviour));
        buyPack(2);
        ASSERT_NE(loading(), nullptr) << c.behaviour;
        seconds(0.6);
        EXPECT_EQ(loading(), nullptr) << c.behaviour;
        EXPECT_EQ(cards(), c.cards) << c.behaviour;
        EXPECT_EQ(messages(), c.messages) << c.behaviour;
        EXPECT_NE(shop(), nullptr) << "the shop stays open";
    }
}

TEST_F(StorePurchaseTest, NothingBehindTheLoadingViewReactsToATap) {
    ASSERT_TRUE(host->configure("purchase", "cancel"));
    buyPack(1);
    ASSERT_NE(loading(), nullptr);
    for (const char* button :
         {"purchaseButton2", "shopCloseButton", "myCompanyCloseButton", "staffUpgradeButton"})
        tapNamed(button);
    tapTab(1);
    EXPECT_TRUE(childrenOf<PurchaseConnectionLoadingView>(company).size() == 1);
    EXPECT_TRUE(childrenOf<PurchaseItemConfirmView>(shop()).empty());
    EXPECT_NE(shop(), nullptr);
    EXPECT_EQ(root()->currentSceneNumber(), 0);
    for (const auto& [name, object] : sink.events)
        EXPECT_NE(name, "onCloseMyCompanyView");
    seconds(0.6);
    EXPECT_EQ(loading(), nullptr);
    tapNamed("purchaseButton2");
    EXPECT_EQ(childrenOf<PurchaseItemConfirmView>(shop()).size(), 1u) << "the shop works again";
}

// Answers the company screen cannot place change nothing and leave one line in the log.
TEST_F(StorePurchaseTest, AnswersWithoutAPendingPurchaseOrForAnotherProductAreDropped) {
    // The pending purchase is magic_card_10, so magic_card_50 is dropped although the store sells
    // it. The last case shows that a cancellation, too, must name the pending product.
    struct Case {
        bool pending;
        const char* event;
        const char* data;
    } cases[] = {
        {false, "InAppPurchase_PurchaseSuccess", "magic_card_10"},
        {false, "InAppPurchase_FailedPurchase", ""},
        {true, "InAppPurchase_PurchaseSuccess", "magic_card_99"},
        {true, "InAppPurchase_PurchaseSuccess", "magic_card_50"},
        {true, "InAppPurchase_CancelPurchase", "no such product"},
    };
    for (const Case& c : cases) {
        // A fresh view for each case keeps a pending purchase from passing to the next. The
        // callback and the company pointer both move to it: one decides who receives the answer,
        // the other is where loading() looks.
        engine::Ref<MyCompanyView> view = MyCompanyView::create({}, &sink);
        root()->currentScene()->addChild(view);
        root()->setPurchaseEventCallBackForChild(view.get());
        company = view.get();
        if (c.pending)
            view->execActualPurchaseEvent(1);
        sink.events.clear();
        // Cleared after the purchase starts, so only the answer's own log lines count. One frame
        // is over long before the host's real answer is due.
        clearLog();
        host->sendToGame(c.event, c.data, 0);
        frames(1);
        EXPECT_EQ(cards(), 3) << c.event << " " << c.data;
        EXPECT_TRUE(sink.events.empty()) << c.event << " " << c.data;
        EXPECT_EQ(loading() != nullptr, c.pending) << c.event << " " << c.data;
        std::vector<std::string> lines;
        for (const std::string& line : log())
            if (line.rfind("host:", 0) != 0)
                lines.push_back(line);
        EXPECT_EQ(lines.size(), 1u) << c.event << " " << c.data;
        view->removeFromParent();
    }
}

TEST_F(StorePurchaseTest, AnAnswerCountsOnceAndAnAnswerWithoutProductIsThePendingOnes) {
    // Pack 2 is 30 cards, and the first answer settles it: 3 + 30 = 33. The second finds the
    // pending purchase already cleared.
    company->execActualPurchaseEvent(2);
    host->sendToGame("InAppPurchase_PurchaseSuccess", "", 0);
    host->sendToGame("InAppPurchase_PurchaseSuccess", "magic_card_30", 0);
    seconds(0.1);
    EXPECT_EQ(cards(), 33);
    EXPECT_TRUE(logged("no purchase pending"));
    // And the store's own late answer to the purchase finds nothing pending either.
    seconds(0.6);
    EXPECT_EQ(cards(), 33);
    EXPECT_EQ(messages(), std::vector<int>{46});
}

// A store that answers for another product (or not at all) keeps the loading screen up only
// for a while: then the purchase is taken as failed. Should the store still say later that it
// went through, the cards are given.
TEST_F(StorePurchaseTest, AStoreThatNeverAnswersForThePurchaseEndsTheWaitAsAFailure) {
    for (bool late : {false, true}) {
        sink.events.clear();
        // With no child to call back, the host's own answer cannot reach the company view, and the
        // test hands it events directly.
        root()->setPurchaseEventCallBackForChild(nullptr);
        company->execActualPurchaseEvent(1);
        company->eventFromView("PurchaseSuccess", engine::Array{"magic_card_50", 0});
        // The limit is checked from both sides: a second before it the view is still up, 0.1
        // seconds past it the view is gone.
        seconds(MyCompanyView::kStoreAnswerSeconds - 1);
        ASSERT_NE(loading(), nullptr) << late;
        EXPECT_TRUE(messages().empty()) << late;
        clearLog();
        seconds(1.1);
        EXPECT_EQ(loading(), nullptr) << late;
        EXPECT_EQ(messages(), std::vector<int>{47}) << late;
        EXPECT_TRUE(logged("the store gave no answer for magic_card_10")) << late;
        EXPECT_EQ(cards(), 3) << late;
        EXPECT_EQ(company->pendingCardCount(), 0) << late;
        if (late) {
            // This pack has now timed out in both rounds, yet two late answers give its cards
            // once: 3 + 10 = 13.
            company->eventFromView("PurchaseSuccess", engine::Array{"magic_card_10", 0});
            company->eventFromView("PurchaseSuccess", engine::Array{"magic_card_10", 0});
            seconds(0.1);
            EXPECT_EQ(cards(), 13);
        }
    }
    // The next purchase starts as any other.
    root()->setPurchaseEventCallBackForChild(company);
    company->execActualPurchaseEvent(2);
    seconds(0.6);
    EXPECT_EQ(cards(), 43);
}

// A pack is a position in itemList counted from 1, so among three entries 0, 4 and -1 point at
// nothing. The other cases reach an entry that cannot be sold: 0 and -30 are not positive, and 20
// matches no product.
TEST_F(StorePurchaseTest, PacksTheStoreDoesNotSellStartNoPurchase) {
    struct Case {
        engine::Array itemList;
        int pack;
    } cases[] = {
        {{10, 30, 50}, 0}, {{10, 30, 50}, 4}, {{10, 30, 50}, -1},
        {{0, 30}, 1},      {{-30, 30}, 1},    {{20}, 1},
    };
    for (const Case& c : cases) {
        VeskGlobalData::sharedManager()->purchaseItemInfo =
            engine::Dict{{"itemList", c.itemList}, {"cashList", engine::Array{"1", "2", "3"}}};
        clearLog();
        company->eventFromView("onPurchaseItemByCash", engine::Array{c.pack});
        EXPECT_EQ(loading(), nullptr) << c.pack;
        EXPECT_EQ(company->pendingCardCount(), 0) << c.pack;
        EXPECT_TRUE(hostCalls("execInAppPurchase").empty()) << c.pack;
        EXPECT_EQ(log().size(), 1u) << c.pack;
    }
}

// INT_MAX - 5 plus 10 would pass the top of int by 5; the sum must stop there, not wrap to a
// negative count.
TEST_F(StorePurchaseTest, CardsStopAtTheLargestCount) {
    store().setInt(SAVED_KEY_BOOST_ITEM, INT_MAX - 5);
    company->execActualPurchaseEvent(1);
    seconds(0.6);
    EXPECT_EQ(cards(), INT_MAX);
}

TEST_F(StorePurchaseTest, ASecondPurchaseWaitsForTheFirstAnswer) {
    company->execActualPurchaseEvent(1);
    clearLog();
    // While pack 1 is pending this call reaches neither the host nor the pending count, which
    // stays at 10 instead of becoming 50.
    company->execActualPurchaseEvent(3);
    EXPECT_TRUE(hostCalls("execInAppPurchase").empty());
    EXPECT_EQ(company->pendingCardCount(), 10);
    seconds(0.6);
    EXPECT_EQ(cards(), 13);
}

}  // namespace
