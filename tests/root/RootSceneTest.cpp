/*
 * Runs the whole shell and checks how the root scene holds its parts together: which scene a
 * launch opens, how tab presses swap scenes, and how locks, the badge, the banner, dialogs and
 * failing saves behave around them. Launching reads the save, so a test that wants a returning
 * player sets that up before launch(). After that, tests act through taps, view events or the app
 * delegate and look at the root's children, the log and the played sounds. Fades and delayed
 * removals need time to run, hence the short waits before many checks.
 */
#include <cstdlib>
#include <set>

#include "engine/platform/AdNetwork.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "src/city/CityScene.h"
#include "src/core/DesignSpace.h"
#include "src/core/VeskUtil.h"
#include "src/hire/HireScene.h"
#include "src/recipe/RecipeScene.h"
#include "src/shell/DialogTutorialView.h"
#include "src/shell/TextTutorialView.h"
#include "src/ui/AutoFadeSpriteView.h"
#include "src/ui/ScreenLockLayer.h"
#include "src/ui/VeskButtonListView.h"
#include "tests/shell/ShellFixture.h"

namespace {

using RootSceneTest = ShellFixture;

constexpr const char* kButtonSound = "Sounds/se_button.mp3";

// Found by its tag even while it is hidden, so tests can read its visibility and opacity at any
// time after launch.
engine::Node* badge() {
    return ShellFixture::root()->childByTag(RootScene::TAG_NEW_EVENT_ICON);
}

TEST_F(RootSceneTest, NewPlayerStartsInTheCityWithItsTabActiveAndTheFirstTutorial) {
    launch();
    RootScene* shell = root();
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(VeskGlobalData::sharedManager()->rootLayer, shell);
    // Scene numbers start at 0 and tab ids at 1, so scene 3 belongs to tab 4. The same offset
    // holds throughout these tests.
    EXPECT_EQ(shell->currentSceneNumber(), 3);
    EXPECT_NE(dynamic_cast<CityScene*>(shell->currentScene()), nullptr);
    EXPECT_EQ(shell->bottomTabBar()->activeButtonId(), 4);
    // During the first tutorial the bar does not change scenes by itself; presses are left to the
    // city.
    EXPECT_TRUE(shell->bottomTabBar()->ignoreButtonTap);
    auto texts = childrenOf<TextTutorialView>(shell);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->messageId(), 0);
    // The shell's pieces sit in front of the scene: the scene is the first child.
    EXPECT_EQ(shell->children().front().get(), shell->currentScene());
}

TEST_F(RootSceneTest, ReturningPlayerStartsOnTheHiringFloor) {
    returningPlayer();
    launch();
    EXPECT_EQ(root()->currentSceneNumber(), 0);
    EXPECT_NE(dynamic_cast<HireScene*>(root()->currentScene()), nullptr);
    EXPECT_EQ(root()->bottomTabBar()->activeButtonId(), 1);
    EXPECT_FALSE(root()->bottomTabBar()->ignoreButtonTap);
    EXPECT_TRUE(childrenOf<TextTutorialView>(root()).empty());
}

TEST_F(RootSceneTest, TabPressChangesTheSceneOnlyForAnotherTab) {
    returningPlayer();
    launch();
    // The pointer is kept so the checks can tell "still the same scene" from "a new scene of the
    // same kind".
    BaseScene* hire = root()->currentScene();
    tapTab(1);
    EXPECT_EQ(root()->currentScene(), hire);
    EXPECT_EQ(soundsPlayed(kButtonSound), 0);
    // Even when the bar lets the active tab through, the shown scene stays.
    root()->eventFromView("bottomButtonPressed", 1);
    EXPECT_EQ(root()->currentScene(), hire);
    EXPECT_EQ(soundsPlayed(kButtonSound), 0);

    tapTab(2);
    EXPECT_EQ(soundsPlayed(kButtonSound), 1);
    EXPECT_EQ(root()->currentSceneNumber(), 1);
    EXPECT_NE(dynamic_cast<RecipeScene*>(root()->currentScene()), nullptr);
    // The old scene has to be gone, not just covered: exactly one scene remains under the root.
    EXPECT_EQ(childrenOf<BaseScene>(root()).size(), 1u);
    EXPECT_EQ(root()->bottomTabBar()->activeButtonId(), 2);
}

// The picture paths the sprites under a node show.
std::set<std::string> picturesUnder(engine::Node* node) {
    // Walks the node and everything below it. Nodes that are not sprites, and sprites without a
    // picture path, add nothing themselves, but their children are still visited. The set keeps a
    // picture used twice as one entry.
    std::set<std::string> paths;
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    if (sprite && sprite->texture() && !sprite->texture()->path().empty())
        paths.insert(sprite->texture()->path());
    for (const auto& child : node->children())
        paths.merge(picturesUnder(child.get()));
    return paths;
}

TEST_F(RootSceneTest, ChangingTabLetsGoOfThePicturesOnlyTheTabLeftShowed) {
    returningPlayer();
    launch();
    // Collected before the tap, because the hiring scene no longer exists afterwards. Paths are
    // kept rather than textures, since holding a texture could itself keep it alive.
    std::set<std::string> hire = picturesUnder(root()->currentScene());
    tapTab(2);
    // Taken from the root, not the new scene, so pictures of the tab bar and other lasting pieces
    // count as still in use.
    std::set<std::string> shown = picturesUnder(root());
    ASSERT_FALSE(shown.empty());
    for (const std::string& path : shown)
        EXPECT_TRUE(engine::TextureCache::shared().isCached(path)) << path;
    int dropped = 0;
    for (const std::string& path : hire) {
        if (shown.count(path) == 0) {
            EXPECT_FALSE(engine::TextureCache::shared().isCached(path)) << path;
            ++dropped;
        }
    }
    // Guards against an empty proof: if both tabs showed the same pictures, the loop above would
    // have checked nothing.
    EXPECT_GT(dropped, 0);
}

TEST_F(RootSceneTest, NewPlayersTabPressesReachTheCityUntilTheCityLetsGo) {
    launch();
    // Three taps, half a second apart, page through the opening text. It has to be gone before the
    // tab bar can be tried.
    for (int page = 0; page < 3; ++page) {
        tap(160, 300);
        seconds(0.5);
    }
    ASSERT_TRUE(childrenOf<TextTutorialView>(root()).empty());
    BaseScene* city = root()->currentScene();
    tapTab(1);
    EXPECT_EQ(root()->currentScene(), city);
    auto popups = childrenOf<AutoFadeSpriteView>(city);
    ASSERT_EQ(popups.size(), 1u);
    // Scene units are twice the design units, so the design point (-8, 155) is expected at (-16,
    // 310).
    EXPECT_FLOAT_EQ(popups[0]->position().x, -8 * 2);
    EXPECT_FLOAT_EQ(popups[0]->position().y, 155 * 2);
    // The popup removes itself within a second, without another tap.
    seconds(1);
    EXPECT_TRUE(childrenOf<AutoFadeSpriteView>(city).empty());

    // This event ends the diversion to the city; the same tap on tab 1 now changes the scene.
    root()->eventFromView("DisableIgnoreButtonTap", {});
    tapTab(1);
    EXPECT_EQ(root()->currentSceneNumber(), 0);
}

TEST_F(RootSceneTest, BadgeShowsHidesAndFollowsTheTabLock) {
    returningPlayer();
    launch();
    EXPECT_FALSE(badge()->isVisible());
    root()->eventFromView("drawNewEventIcon", {});
    EXPECT_TRUE(badge()->isVisible());
    // On the city's tab (x 192 to 256), clear of the info tab beside it.
    engine::Rect box = DesignSpace::toDesign(badge()->worldBoundingBox());
    EXPECT_GE(box.minX(), 192);
    EXPECT_LE(box.maxX(), 252);
    EXPECT_GE(box.minY(), 80);
    EXPECT_FLOAT_EQ(box.size.width, 44);

    // The lock fades the badge through its opacity and leaves the visible flag alone, so unlocking
    // can bring it back without a new drawNewEventIcon.
    root()->eventFromView("lockBottomTab", {});
    seconds(0.3);
    EXPECT_EQ(badge()->opacity(), 0);
    tapTab(2);
    EXPECT_EQ(root()->currentSceneNumber(), 0);
    root()->eventFromView("unLockBottomTab", {});
    seconds(0.3);
    EXPECT_EQ(badge()->opacity(), 255);
    tapTab(2);
    EXPECT_EQ(root()->currentSceneNumber(), 1);

    // Going to the city by way of a child has to move the active tab as well, and it hides the
    // badge because the player is now where it pointed.
    root()->changeSceneFromChild(3);
    EXPECT_EQ(root()->bottomTabBar()->activeButtonId(), 4);
    EXPECT_FALSE(badge()->isVisible());
    // Locking on the city tab must not fade the badge: it is hidden already and its opacity stays
    // at 255.
    root()->eventFromView("lockBottomTab", {});
    seconds(0.3);
    EXPECT_EQ(badge()->opacity(), 255);
}

TEST_F(RootSceneTest, AYesToADialogLeavesTheSceneCoveredAndADoneUncoversIt) {
    returningPlayer();
    launch();
    // The scene needs a web view of its own, or there would be nothing for the host to cover or
    // uncover.
    root()->currentScene()->addWebView(0, "http://example.test/ad.html", {0, 0}, {320, 50});
    // Goes yes, no, yes, so both changes of state are tried. The last argument to the host is 1 to
    // keep the view hidden after a yes and 0 to show it again.
    for (bool yes : {true, false, true}) {
        clearLog();
        root()->eventFromView(yes ? "onTutorialDialogDoneWithYes" : "onTutorialDialogDone", 41);
        EXPECT_EQ(
            hostCalls("hiddenWebView"),
            std::vector<std::string>{std::string("host: hiddenWebView 0 ") + (yes ? "1" : "0")})
            << yes;
    }
}

TEST_F(RootSceneTest, BackgroundAndForegroundRedrawTheBannerOnce) {
    engine::AdNetwork::shared().setStandIns(true);
    returningPlayer();
    launch();
    // The delegate is made here and works on the shared director, so it acts on the shell that is
    // already running. The log is cleared next, so the banner shown at launch is not counted.
    AppDelegate app;
    clearLog();
    app.applicationDidEnterBackground();
    EXPECT_FALSE(engine::Director::shared().isAnimating());
    app.applicationWillEnterForeground();
    EXPECT_TRUE(engine::Director::shared().isAnimating());
    // Counted over the children because childByTag() returns a single node and would not reveal a
    // second banner area left behind by the redraw.
    int banners = 0;
    for (const auto& child : root()->children())
        banners += child->tag() == RootScene::TAG_BANNER_AREA ? 1 : 0;
    EXPECT_EQ(banners, 1);
    int shows = 0;
    // rfind() with position 0 matches only at the start of the line, so whatever follows the spot
    // id does not matter.
    for (const std::string& line : log())
        shows += line.rfind("ads: show banner 30001", 0) == 0 ? 1 : 0;
    EXPECT_EQ(shows, 1);
    const engine::AdNetwork::Banner& shown = engine::AdNetwork::shared().banner();
    EXPECT_EQ(shown.spotId, "30001");
    EXPECT_EQ(shown.adType, 1);
    EXPECT_EQ(shown.xAlign, 1);
    EXPECT_EQ(shown.yAlign, 0);
    EXPECT_TRUE(shown.flag);
    engine::Node* area = root()->childByTag(RootScene::TAG_BANNER_AREA);
    EXPECT_EQ(area->worldBoundingBox(), (engine::Rect{{0, 0}, {640, 100}}));
}

TEST_F(RootSceneTest, BackgroundWithoutTheRootSceneOnTopOnlyStopsTheFrames) {
    returningPlayer();
    launch();
    // A plain node added last puts something other than the root scene on top. The frames must
    // still stop and start, but the banner must not be touched.
    engine::Director::shared().runningScene()->addChild(engine::Node::create());
    AppDelegate app;
    clearLog();
    app.applicationDidEnterBackground();
    EXPECT_FALSE(engine::Director::shared().isAnimating());
    app.applicationWillEnterForeground();
    EXPECT_TRUE(engine::Director::shared().isAnimating());
    EXPECT_FALSE(logged("ads: "));
}

TEST_F(RootSceneTest, SeedOverrideFixesTheRandomNumbers) {
    // Takes the first number that seed 7 gives. Launching then seeds again with the override, and
    // the next number must be the same one, which also means that launching draws none from this
    // sequence after seeding.
    srand48(7);
    long expected = lrand48();
    RootScene::setSeedOverride(7);
    launch();
    EXPECT_EQ(lrand48(), expected);
}

}  // namespace

namespace {

TEST_F(RootSceneTest, ScreenLockOnTheRootBlocksTheTabBarUntilUnlocked) {
    returningPlayer();
    launch();
    VeskUtil::lockScreen();
    // The lock is a layer hung on the root itself, which puts it in the way of the tab bar as well
    // as the scene.
    ASSERT_NE(root()->childByTag(ScreenLockLayer::kTag), nullptr);
    tapTab(2);
    EXPECT_EQ(root()->currentSceneNumber(), 0);
    VeskUtil::unLockScreen();
    // Gives the lock time to go before the next tap.
    seconds(0.5);
    tapTab(2);
    EXPECT_EQ(root()->currentSceneNumber(), 1);
    VeskUtil::unLockScreen();  // nothing to unlock: nothing happens
}

// When the store refuses writes, the player is told once that progress is not being saved, and
// the game keeps trying: a write after the store is back lands.
TEST_F(RootSceneTest, AFailingSaveIsToldOnceAndWritesKeepTrying) {
    returningPlayer();
    launch();
    // The path is noted before closing, because the same file is opened again further down.
    std::string path = store().path();
    store().close();
    // Three writes fail in a row, and the single dialog counted below shows that the repeats stay
    // silent.
    for (int money : {5, 6, 7})
        VeskUtil::setValueToUserDefault("SAVED_KEY_CURRENT_MONEY", money, VeskUtil::kIntValue);
    seconds(1);
    auto dialogs = childrenOf<DialogTutorialView>(root());
    ASSERT_EQ(dialogs.size(), 1u);
    auto* title =
        dynamic_cast<engine::Label*>(dialogs[0]->childByTag(DialogTutorialView::kTitleTag));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->string(), "セーブできません");
    ASSERT_TRUE(store().open(path));
    VeskUtil::setValueToUserDefault("SAVED_KEY_CURRENT_MONEY", 8, VeskUtil::kIntValue);
    // Read back from the store itself, so the value has really been written and the earlier
    // failures did not switch saving off.
    EXPECT_EQ(store().getInt("SAVED_KEY_CURRENT_MONEY", -1), 8);
    // The one dialog is still the first: neither the recovery nor the successful write adds
    // another.
    EXPECT_EQ(childrenOf<DialogTutorialView>(root()).size(), 1u);
}

}  // namespace
