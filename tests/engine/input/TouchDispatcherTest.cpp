/*
 * Checks which handlers hear a touch and in what order. Handlers write what they hear to the
 * fixture's log, and the tests compare that log with the expected sequence. A new touch is offered
 * by rising priority; a handler that returns true from onTouchBegan claims it and hears its moves
 * and its end, and if it was added as swallowing, the offer stops there. The dispatcher is shared,
 * so the tests reach it through shared() while the log starts empty with each fixture.
 */
#include <gtest/gtest.h>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace {

// Logs began, moved and ended under its name and claims a touch when claim is true. onBegan runs
// after the log entry and before the answer, so a test can change the dispatcher in the middle of
// an offer.
struct Handler : Node {
    std::vector<std::string>* log;
    std::string name;
    bool claim;
    std::function<void()> onBegan;
    Handler(std::vector<std::string>* l, std::string n, bool c)
        : log(l), name(std::move(n)), claim(c) {}
    bool onTouchBegan(Touch&) override {
        log->push_back(name + " began");
        if (onBegan)
            onBegan();
        return claim;
    }
    void onTouchMoved(Touch&) override { log->push_back(name + " moved"); }
    void onTouchEnded(Touch&) override { log->push_back(name + " ended"); }
};

class TouchDispatcherTest : public EngineFixture {
protected:
    // Enters the node in the scene as well as in the dispatcher, because a handler outside the
    // running scene is not asked.
    Ref<Handler> add(const std::string& name, int priority, bool swallows, bool claims) {
        auto h = make<Handler>(&log, name, claims);
        scene->addChild(h);
        TouchDispatcher::shared().add(h, priority, swallows);
        return h;
    }
    // Plays one whole touch; the same first argument ties the three calls together.
    void touch() {
        TouchDispatcher::shared().touchBegan(0, {1, 1});
        TouchDispatcher::shared().touchMoved(0, {2, 2});
        TouchDispatcher::shared().touchEnded(0, {2, 2});
    }
    std::vector<std::string> log;
};

TEST_F(TouchDispatcherTest, LowerPriorityFirstAndLatestFirstAmongEquals) {
    auto a = add("a", 0, false, false);
    auto b = add("b", -128, false, false);
    auto c = add("c", 0, false, false);
    // Nobody claims, so all three are asked and no move or end follows. b leads with -128; c comes
    // before a because it was added later at the same priority.
    touch();
    EXPECT_EQ(log, (std::vector<std::string>{"b began", "c began", "a began"}));
}

TEST_F(TouchDispatcherTest, StandingIsTheOrderOfTheOffer) {
    auto a = add("a", 0, false, false);
    auto b = add("b", -128, true, false);
    auto c = add("c", 0, false, false);
    auto& d = TouchDispatcher::shared();
    // A handler that is not registered has no standing, so this is asserted before the results are
    // dereferenced.
    ASSERT_TRUE(d.standingOf(b) && d.standingOf(c) && d.standingOf(a));
    EXPECT_EQ(d.standingOf(b)->rank, 0);
    EXPECT_TRUE(d.standingOf(b)->swallows);
    EXPECT_EQ(d.standingOf(c)->rank, 1);
    EXPECT_EQ(d.standingOf(a)->rank, 2);
    EXPECT_EQ(d.standingOf(a)->priority, 0);
    // Ranks close up after a removal: a moves from 2 to 1.
    d.remove(c);
    EXPECT_FALSE(d.standingOf(c));
    EXPECT_EQ(d.standingOf(a)->rank, 1);
}

TEST_F(TouchDispatcherTest, SwallowingClaimStopsTheOfferAndOnlyClaimersFollow) {
    auto behind = add("behind", 0, true, true);
    auto front = add("front", -130, true, true);
    touch();
    EXPECT_EQ(log, (std::vector<std::string>{"front began", "front moved", "front ended"}));
}

TEST_F(TouchDispatcherTest, UnclaimedTouchReachesHandlersBehind) {
    auto behind = add("behind", 0, true, true);
    // front is added as swallowing but does not claim; swallowing counts only together with a
    // claim, so the offer goes on to behind.
    auto front = add("front", -128, true, false);
    touch();
    EXPECT_EQ(log, (std::vector<std::string>{"front began", "behind began", "behind moved",
                                             "behind ended"}));
}

TEST_F(TouchDispatcherTest, HandlersRemovedOrAddedDuringDispatchAreSafe) {
    auto later = add("later", 0, true, true);
    auto first = add("first", -1, false, true);
    Ref<Handler> added;
    // first claims without swallowing, so the offer would go on. later is taken out before its
    // turn and the test's reference to it dropped, while added joins behind; neither may hear this
    // touch, though both would claim it.
    first->onBegan = [&] {
        later->removeFromParent();
        TouchDispatcher::shared().remove(later);
        later.reset();
        added = add("added", 5, true, true);
    };
    touch();
    EXPECT_EQ(log, (std::vector<std::string>{"first began", "first moved", "first ended"}));
}

TEST_F(TouchDispatcherTest, AClaimerRemovedMidTouchHearsNoMoreOfIt) {
    struct Case {
        const char* name;
        bool keepAlive;
    };
    for (Case c : {Case{"kept", true}, Case{"dropped", false}}) {
        log.clear();
        auto h = add(c.name, 0, true, true);
        // In the first case this reference keeps the node alive after its removal, in the second
        // the test holds none. Leaving the scene must silence it either way, though the test never
        // calls the dispatcher's remove.
        Ref<Handler> kept = c.keepAlive ? h : nullptr;
        TouchDispatcher::shared().touchBegan(0, {1, 1});
        h->removeFromParent();
        h.reset();
        TouchDispatcher::shared().touchMoved(0, {2, 2});
        TouchDispatcher::shared().touchEnded(0, {2, 2});
        EXPECT_EQ(log, (std::vector<std::string>{std::string(c.name) + " began"})) << c.name;
    }
}

// Claims every touch so that moves, ends and cancels reach it too. It is never added to the
// dispatcher by hand: setTouchEnabled alone decides whether it hears anything.
struct LoggingLayer : Layer {
    std::vector<std::string>* log;
    explicit LoggingLayer(std::vector<std::string>* l) : log(l) {}
    bool onTouchBegan(Touch&) override {
        log->push_back("began");
        return true;
    }
    void onTouchMoved(Touch&) override { log->push_back("moved"); }
    void onTouchEnded(Touch&) override { log->push_back("ended"); }
    void onTouchCancelled(Touch&) override { log->push_back("cancelled"); }
};

TEST_F(TouchDispatcherTest, ALayerTakesSingleTouchesOnlyWhileTurnedOn) {
    auto layer = make<LoggingLayer>(&log);
    scene->addChild(layer);
    touch();
    EXPECT_TRUE(log.empty());
    layer->setTouchEnabled(true);
    touch();
    TouchDispatcher::shared().touchBegan(0, {1, 1});
    // A cancel closes the touch, so the touchEnded after it reaches nobody and the log stops at
    // cancelled.
    TouchDispatcher::shared().touchCancelled(0, {1, 1});
    TouchDispatcher::shared().touchEnded(0, {1, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"began", "moved", "ended", "began", "cancelled"}));
    log.clear();
    layer->setTouchEnabled(false);
    touch();
    EXPECT_TRUE(log.empty());
}

TEST_F(TouchDispatcherTest, NodesOutsideTheRunningSceneAreNotAsked) {
    auto h = make<Handler>(&log, "loose", true);
    // Registered directly and not through the helper, which would also put the node in the scene.
    TouchDispatcher::shared().add(h, 0, true);
    touch();
    EXPECT_TRUE(log.empty());
}

}  // namespace
