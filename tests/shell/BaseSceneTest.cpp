/*
 * Checks BaseScene by itself, without launching the game: its registry of named nodes, its web
 * views, its white fades and its picture helper. SetUp places a bare scene inside a running one,
 * so that running frames drives its fades and its nodes have a place in the window. Web views are
 * followed through the desktop host, both by its log lines and by the list it keeps. Sizes and
 * positions go in as design units and come out doubled, as window units.
 */
#include "ShellFixture.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "src/ui/ViewHelper.h"

namespace {

class BaseSceneTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        VeskGlobalData::sharedManager();
        scene = engine::make<BaseScene>();
        ASSERT_TRUE(scene->init(&sink));
        engine::Ref<engine::Scene> running = engine::Scene::create();
        running->addChild(scene);
        engine::Director::shared().runWithScene(running);
        // Drops what the setup logged, so the tests count just the calls they cause themselves.
        clearLog();
    }

    // Declared before the scene, so it is destroyed after it: the scene was given a pointer to
    // this sink.
    RecordingSink sink;
    engine::Ref<BaseScene> scene;
};

TEST_F(BaseSceneTest, RegistryForgetsWithoutRemovingUnlessAsked) {
    engine::Ref<engine::Node> first = engine::Node::create();
    engine::Ref<engine::Node> second = engine::Node::create();
    scene->addChild(first);
    scene->addChild(second);
    scene->addObject("piece", first);
    // A name holds one node. Registering a second one replaces the first in the registry but
    // leaves the first in the scene.
    scene->addObject("piece", second);
    EXPECT_EQ(scene->getObject("piece"), second.get());
    EXPECT_EQ(first->parent(), scene.get());

    // The flag says whether the node is visible, so false hides it.
    scene->hideObject("piece", false);
    EXPECT_FALSE(second->isVisible());
    // Drops the name alone and leaves the node where it is, whereas removeObject() also takes the
    // node out of its parent.
    scene->removeObjectWithRemainedView("piece");
    EXPECT_EQ(scene->getObject("piece"), nullptr);
    EXPECT_EQ(second->parent(), scene.get());

    scene->addObject("piece", first);
    scene->removeObject("piece");
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(scene->getObject("piece"), nullptr);

    // Names without an object are ignored.
    scene->hideObject("none", true);
    scene->enableObject("none", false);
    scene->removeObject("none");
}

TEST_F(BaseSceneTest, RegisteredNodesCarryTheirNameUntilForgotten) {
    engine::Ref<engine::Node> first = engine::Node::create();
    engine::Ref<engine::Node> second = engine::Node::create();
    scene->addChild(first);
    scene->addChild(second);
    scene->addObject("piece", first);
    EXPECT_EQ(first->name(), "piece");
    // Taking over the name must clear it from the earlier node, or a search by name could still
    // find that one.
    scene->addObject("piece", second);
    EXPECT_EQ(first->name(), "");
    EXPECT_EQ(second->name(), "piece");

    scene->removeObjectWithRemainedView("piece");
    EXPECT_EQ(second->name(), "");

    scene->addObject("piece", first);
    scene->addObject("other", second);
    scene->removeObject("piece");
    EXPECT_EQ(first->name(), "");
    EXPECT_EQ(second->name(), "other");
    scene->removeAllObjects();
    EXPECT_EQ(second->name(), "");
}

TEST_F(BaseSceneTest, EnableObjectTurnsAButtonOnAndOff) {
    engine::Ref<engine::Menu> button =
        ViewHelper::createImageButtonAsSingle("Images/util/button_tape/tape_button_ok.png", {});
    scene->addChild(button);
    scene->addObject("button", button);
    scene->enableObject("button", false);
    EXPECT_FALSE(button->isEnabled());
    scene->enableObject("button", true);
    EXPECT_TRUE(button->isEnabled());
    // Like removeObject(), this takes the registered nodes out of the scene as well as out of the
    // registry.
    scene->removeAllObjects();
    EXPECT_EQ(button->parent(), nullptr);
}

TEST_F(BaseSceneTest, WebViewsAreShownHiddenAndDroppedThroughTheHost) {
    // The host gets whole window units, doubled and then rounded: 20.2 becomes 40.4 and is sent as
    // 40, while 50.3 becomes 100.6 and is sent as 101.
    scene->addWebView(2, "http://example.test/ad.html", {10, 20.2f}, {100, 50.3f});
    EXPECT_EQ(
        hostCalls("drawWebView"),
        std::vector<std::string>{"host: drawWebView http://example.test/ad.html 2 20 40 200 101"});
    ASSERT_EQ(host->webViews().size(), 1u);
    // A taken slot keeps its view.
    scene->addWebView(2, "http://example.test/other.html", {0, 0}, {10, 10});
    EXPECT_EQ(hostCalls("drawWebView").size(), 1u);
    EXPECT_TRUE(logged("web view slot 2 is not free"));

    scene->onFullScreenEvent(true);
    // The slot comes first, then 1 for hidden or 0 for shown.
    EXPECT_EQ(hostCalls("hiddenWebView"), std::vector<std::string>{"host: hiddenWebView 2 1"});
    EXPECT_TRUE(host->webViews()[0].hidden);

    clearLog();
    // Going inactive removes the view and frees its slot rather than hiding it.
    scene->onGoToInActive();
    EXPECT_EQ(hostCalls("removeWebView"), std::vector<std::string>{"host: removeWebView 2"});
    EXPECT_EQ(scene->webViewAt(2), nullptr);
    EXPECT_TRUE(host->webViews().empty());
    // Nothing to show again: the base scene makes no web views of its own.
    clearLog();
    scene->onBackFromInActive();
    EXPECT_TRUE(hostCalls("hiddenWebView").empty());
}

// A scene with a web view of its own, as the session floor has.
class WebAdScene : public BaseScene {
public:
    // Called again by onBackFromInActive(), since going inactive has removed the views; a scene
    // that wants them back draws them here.
    void drawWebAds() override { addWebView(1, "http://example.test/ad.html", {0, 0}, {320, 50}); }
};

TEST_F(BaseSceneTest, ForegroundRedrawsTheWebViewsAsHiddenAsTheyWere) {
    // Both states are tried, because a freshly drawn view would otherwise pass for one that was
    // restored as shown.
    for (bool hidden : {true, false}) {
        engine::Ref<WebAdScene> ads = engine::make<WebAdScene>();
        ASSERT_TRUE(ads->init(&sink));
        scene->addChild(ads);
        ads->drawWebAds();
        // Set before the view is removed, so the scene itself has to remember the state until the
        // view is drawn again.
        ads->onFullScreenEvent(hidden);
        ads->onGoToInActive();
        ASSERT_TRUE(host->webViews().empty());
        clearLog();
        ads->onBackFromInActive();
        EXPECT_EQ(
            hostCalls("hiddenWebView"),
            std::vector<std::string>{std::string("host: hiddenWebView 1 ") + (hidden ? "1" : "0")})
            << hidden;
        ASSERT_EQ(host->webViews().size(), 1u);
        EXPECT_EQ(host->webViews()[0].hidden, hidden);
        // With the parent's hold gone, the scene is destroyed at the end of the round and takes
        // its web view along, so the next round starts with none.
        ads->removeFromParent();
    }
}

TEST_F(BaseSceneTest, SceneWithoutWebViewsNeverCallsTheHost) {
    scene->onGoToInActive();
    scene->onBackFromInActive();
    scene->onFullScreenEvent(true);
    scene->prepareForRelease();
    for (const std::string& line : log())
        EXPECT_NE(line.rfind("host: ", 0), 0u) << line;
}

TEST_F(BaseSceneTest, DestroyedSceneRemovesItsWebViews) {
    scene->addWebView(0, "http://example.test/a.html", {0, 0}, {320, 50});
    scene->addWebView(9, "http://example.test/b.html", {0, 50}, {320, 50});
    // Both the parent and the test hold the scene, so it is destroyed only after the two have let
    // go.
    scene->removeFromParent();
    scene.reset();
    EXPECT_EQ(hostCalls("removeWebView").size(), 2u);
    EXPECT_TRUE(host->webViews().empty());
}

TEST_F(BaseSceneTest, WhiteFadeEndsAsAnOpaqueCover) {
    engine::Sprite* white = scene->drawWhiteFade(0, 255, 1);
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(white->opacity(), 0);
    // 63 frames, three more than the fade's 60, so small rounding in the frame times cannot leave
    // it unfinished.
    seconds(1.05);
    EXPECT_EQ(white->opacity(), 255);
    EXPECT_EQ(white->parent(), scene.get());
    engine::Rect box = white->worldBoundingBox();
    EXPECT_FLOAT_EQ(box.origin.x, 0);
    EXPECT_FLOAT_EQ(box.origin.y, 0);
    EXPECT_FLOAT_EQ(box.size.width, 640);
    // The cover may be taller than the window but must not be shorter.
    EXPECT_GE(box.size.height, 1136);

    // No node is registered as "secondView" yet, so there is nothing to draw on and the result is
    // null.
    EXPECT_EQ(scene->drawWhiteFadeOnSecondView(255, 0, 0.5f), nullptr);
    engine::Ref<engine::Node> secondView = engine::Node::create();
    scene->addChild(secondView);
    scene->addObject("secondView", secondView);
    engine::Sprite* onSecond = scene->drawWhiteFadeOnSecondView(255, 0, 0.5f);
    ASSERT_NE(onSecond, nullptr);
    EXPECT_EQ(onSecond->parent(), secondView.get());
}

TEST_F(BaseSceneTest, MissingPictureGivesAPlaceholderOfTheAskedSize) {
    // The given y is the top edge: a picture 40 high at 100 has its bottom at 60, which is 120 in
    // window units. The missing file must not change this box.
    engine::Ref<engine::Sprite> image =
        scene->createSimpleImage("Images/none/missing.png", {10, 100}, {50, 40}, true);
    EXPECT_EQ(image->parent(), scene.get());
    engine::Rect box = image->worldBoundingBox();
    EXPECT_FLOAT_EQ(box.origin.x, 20);
    EXPECT_FLOAT_EQ(box.origin.y, 120);
    EXPECT_FLOAT_EQ(box.size.width, 100);
    EXPECT_FLOAT_EQ(box.size.height, 80);
}

}  // namespace
