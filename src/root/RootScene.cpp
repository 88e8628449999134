/*
 * Runs the five tab scenes one at a time under a shared shell of tab bar, banner or goal strip,
 * badge and marks. Views report through eventFromView and the host through eventFromNative; an
 * event is handled here, handed to the current scene or handed to a registered receiver.
 * changeScene swaps the scenes and drops the receivers before the old scene goes. Scene numbers
 * run from 0 to 4 but tab numbers from 1 to 5, hence the many steps of 1 between them. Two
 * scheduled jobs keep the waiting-work display current and save the time last seen.
 */
#include "src/root/RootScene.h"

#include <cstdlib>
#include <string>

#include "engine/action/Actions.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/AdNetwork.h"
#include "engine/platform/AppConfig.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "src/bridge/InAppPurchase.h"
#include "src/bridge/NewAppAlertText.h"
#include "src/bridge/VeskAppLinkAlet.h"
#include "src/city/CityScene.h"
#include "src/core/DesignSpace.h"
#include "src/core/SavedKeys.h"
#include "src/core/VeskGlobalData.h"
#include "src/core/VeskSoundManager.h"
#include "src/core/VeskUtil.h"
#include "src/core/ViewEvents.h"
#include "src/hire/HireScene.h"
#include "src/hunt/HuntScene.h"
#include "src/info/InfoScene.h"
#include "src/recipe/RecipeScene.h"
#include "src/root/AwayNews.h"
#include "src/root/GoalStripView.h"
#include "src/root/KeyCommands.h"
#include "src/root/NextGoal.h"
#include "src/root/WaitingWork.h"
#include "src/shell/DialogTutorialView.h"
#include "src/shell/TextTutorialView.h"
#include "src/shell/WelcomeBackView.h"
#include "src/ui/ModalView.h"
#include "src/ui/ScreenLockLayer.h"
#include "src/ui/VeskButtonListView.h"
#include "src/ui/ViewHelper.h"

namespace {

// A scene number; the button of the same tab is 4.
constexpr int kCityScene = 3;
constexpr int kMarkedTabs = 3;
constexpr const char* kTabMarkPicture = "bottom_tab_mark.png";
constexpr float kFadeSeconds = 0.2f;
constexpr const char* kTabPictureFolder = "Images/common/bottom_buttons/";
constexpr const char* kTabPictures[] = {"func_hire", "func_recipe", "func_hunt", "func_city",
                                        "func_info"};
constexpr const char* kTutorialMaster = "csv/tutorial_master.csv";
constexpr const char* kMessageSound = "Sounds/se_mother.mp3";
constexpr const char* kTutorialPointer = "Images/tutorial/help_tap_icon.png";
constexpr float kPointerSize = 56;
constexpr const char* kAlertPath = "/alerts_and/Tenkoro_alert_and.txt";
constexpr int kRestoredPurchaseMessage = 54;
// How often the time the game was last on screen is saved, so a closed game loses little.
constexpr float kSeenSeconds = 30;
// Not a row of the tutorial master: the message that progress cannot be saved.
constexpr int kSaveFailureMessage = -1;

// A static inside a function, so it is ready whenever setSeedOverride is first called.
std::optional<long>& seedOverride() {
    static std::optional<long> seed;
    return seed;
}

// Callers check for a null row before using it. Field 1 picks the kind of view: 0 is a dialog,
// another number a text step.
engine::Value tutorialRow(int id) {
    return VeskUtil::getArrayFromMasteArrayById(id, VeskUtil::loadSomeCSV(kTutorialMaster));
}

}  // namespace

engine::Ref<engine::Scene> RootScene::scene() {
    // Seeded before the first tab scene is built, so its draws already follow the seed.
    srand48(seedOverride().value_or(static_cast<long>(engine::Clock::now())));
    engine::Ref<engine::Scene> scene = engine::Scene::create();
    if (engine::Ref<RootScene> root = create()) {
        // On a window wider than the design, the game stands in the middle.
        root->setPosition(DesignSpace::margin(), 0);
        scene->addChild(root);
    }
    return scene;
}

engine::Ref<RootScene> RootScene::create() {
    engine::Ref<RootScene> root = engine::make<RootScene>();
    return root->init() ? root : nullptr;
}

void RootScene::setSeedOverride(std::optional<long> seed) {
    seedOverride() = seed;
}

bool RootScene::init() {
    if (!BaseScene::init(this))
        return false;
    // Set before the first tab is built, so code that runs during that build can already reach the
    // root through it.
    VeskGlobalData::sharedManager()->rootLayer = this;
    bool tutorialDone = VeskGlobalData::getTutorialState(0) != 0;
    // The tab bar, badge and marks do not exist yet, so the lookups of them in this first call
    // find nothing and are skipped.
    changeScene(tutorialDone ? 0 : kCityScene);
    addBottomTabBar(tutorialDone);
    addNewEventIcon();
    addTabMarks();
    if (!tutorialDone)
        bottomTabBar()->ignoreButtonTap = true;
    callBacker_.setCallBackObj(this);
    updatePurchaseItemInfo();
    drawBottomBanner();
    checkNewAppWebAlert();
    schedule("waitingWork", [this](float) { followWaitingWork(); });
    // Has to read the time saved by the last session before the job below starts to overwrite it.
    welcomeBack();
    schedule(
        "markSeen", [this](float) { markSeen(); }, kSeenSeconds);
    return true;
}

// The positions run "0_0", "64_0" up to "256_0": five buttons, each 64 units from the next, across
// a width of 320.
void RootScene::addBottomTabBar(bool tutorialDone) {
    engine::Array normal, active, positions;
    for (int i = 0; i < 5; ++i) {
        std::string path = std::string(kTabPictureFolder) + kTabPictures[i];
        normal.emplace_back(path + ".png");
        active.emplace_back(path + "_on.png");
        positions.emplace_back(std::to_string(64 * i) + "_0");
    }
    // The first button must agree with the scene init has just opened: 1 for scene 0, or 4 for the
    // city.
    engine::Dict params{{"parent", engine::Ref<engine::Object>(this)},
                        {"callBackId", ViewEvent::bottomButtonPressed},
                        {"basePos", "0_0"},
                        {"posList", positions},
                        {"imageNameList", normal},
                        {"imageNameListActive", active},
                        {"initButtonId", tutorialDone ? 1 : kCityScene + 1}};
    engine::Ref<VeskButtonListView> tabBar = VeskButtonListView::create(params, this);
    addChild(tabBar, 0, TAG_BOTTOM_TAB_BAR);
    ViewHelper::setOrigin(tabBar, 0, 50);
}

void RootScene::addNewEventIcon() {
    engine::Ref<engine::Sprite> badge =
        engine::Sprite::create(std::string(kTabPictureFolder) + "bottom_tab_new_event_icon.png");
    // Inside the city's tab, clear of the info tab beside it.
    ViewHelper::setScale(badge, 44, 32);
    ViewHelper::setOrigin(badge, 204, 120);
    // Hidden until a scene sends drawNewEventIcon; opening the city tab hides it again.
    badge->setVisible(false);
    badge->setName("tabBadge4");
    addChild(badge, 0, TAG_NEW_EVENT_ICON);
}

// A small mark at the top right corner of each tab where something can wait, inside the tab.
void RootScene::addTabMarks() {
    for (int tab = 1; tab <= kMarkedTabs; ++tab) {
        engine::Ref<engine::Sprite> mark =
            engine::Sprite::create(std::string(kTabPictureFolder) + kTabMarkPicture);
        ViewHelper::setScale(mark, 18, 18);
        // For tab 1 this is 43, so a mark 18 wide ends at 61, inside the tab's 0 to 64.
        ViewHelper::setOrigin(mark, static_cast<float>(64 * tab - 21), 104);
        mark->setVisible(false);
        mark->setName("tabBadge" + std::to_string(tab));
        // The marks' tags run from TAG_TAB_MARK + 1 to + 3, a range that isCovered,
        // bringShellToFront and followWaitingWork count on.
        addChild(mark, 0, TAG_TAB_MARK + tab);
    }
}

void RootScene::addGoalStrip() {
    // Every banner draw that fails comes here, including those on a return from the background, so
    // an existing strip is kept.
    if (childByTag(TAG_GOAL_STRIP))
        return;
    engine::Ref<GoalStripView> strip = GoalStripView::create(this);
    ViewHelper::setOrigin(strip, 0, GoalStripView::kHeight);
    addChild(strip, 0, TAG_GOAL_STRIP);
    // No real key is empty, so the next followWaitingWork is sure to fill the new strip.
    waitingKey_.clear();
}

void RootScene::followWaitingWork() {
    VeskButtonListView* tabBar = bottomTabBar();
    bool locked = tabBar && !tabBar->isEnabled();
    bool covered = isCovered();
    uint32_t now = engine::Clock::now();
    // What waits is read again only once something was saved, the screen changed or time alone
    // changes it (a selection ending, a word owed).
    std::string key = std::to_string(engine::SettingsStore::shared().commitCount()) + " " +
                      std::to_string(currentSceneNumber_) + (locked ? " locked" : "") +
                      (covered ? " covered" : "");
    // The key joins the commit count, the scene number and the two flags, such as "57 2 locked".
    // While it stays the same and changesAt lies ahead, the last reading still holds.
    if (key == waitingKey_ && now < waitingChangesAt_)
        return;
    waitingKey_ = key;
    WaitingWork work = WaitingWork::read(now);
    waitingChangesAt_ = work.changesAt;
    // There is no strip while a banner is shown. A locked tab bar or a window over the scene hides
    // the goal, since its tap could not be followed then.
    if (auto* strip = dynamic_cast<GoalStripView*>(childByTag(TAG_GOAL_STRIP)))
        strip->show(locked || covered ? std::nullopt : NextGoal::choose(work));
    for (int tab = 1; tab <= kMarkedTabs; ++tab) {
        // Unlike the goal, a mark stays under a covering window. The open tab has none, because
        // the player is already there.
        if (engine::Node* mark = childByTag(TAG_TAB_MARK + tab))
            mark->setVisible(work.firstTutorialDone && !locked && tab - 1 != currentSceneNumber_ &&
                             NextGoal::waitsOn(work, tab));
    }
}

// Whatever is neither the current scene nor a listed piece of the shell counts as a cover: a
// dialog, a tutorial step, its pointer, the screen lock. A new shell piece must be added to this
// list, or the goal strip would stay hidden.
bool RootScene::isCovered() const {
    for (const auto& child : children()) {
        int tag = child->tag();
        bool own = child.get() == currentScene_ || tag == TAG_BOTTOM_TAB_BAR ||
                   tag == TAG_NEW_EVENT_ICON || tag == TAG_BANNER_AREA || tag == TAG_GOAL_STRIP ||
                   (tag > TAG_TAB_MARK && tag <= TAG_TAB_MARK + kMarkedTabs);
        if (!own)
            return true;
    }
    return false;
}

void RootScene::onGoalStripTapped(int tab) {
    VeskButtonListView* tabBar = bottomTabBar();
    // The strip obeys the same locks as the tab bar; otherwise a tap on it could leave a tutorial
    // that holds the player on one tab.
    if (tab - 1 == currentSceneNumber_ || !tabBar || !tabBar->isEnabled() ||
        tabBar->ignoreButtonTap)
        return;
    VeskSoundManager::playCommandButtonSound();
    // No tab button was pressed, so the bar's highlight has to be moved along with the scene.
    changeSceneFromChild(tab - 1);
}

VeskButtonListView* RootScene::bottomTabBar() const {
    return dynamic_cast<VeskButtonListView*>(childByTag(TAG_BOTTOM_TAB_BAR));
}

// The scene comes back without its init having been run by the root; changeScene calls that once
// the scene is its child. Another number gives null, which leaves the shell without a scene.
engine::Ref<BaseScene> RootScene::createTabScene(int number) {
    switch (number) {
        case 0:
            return HireScene::create();
        case 1:
            return RecipeScene::create();
        case 2:
            return HuntScene::create();
        case 3:
            return CityScene::create();
        case 4:
            return InfoScene::create();
        default:
            return nullptr;
    }
}

void RootScene::changeScene(int number) {
    // Set first, so that events sent while the new scene is being built are judged against the new
    // number.
    currentSceneNumber_ = number;
    if (currentScene_) {
        // Must run while currentScene_ still points at the leaving scene, as it reaches the scene
        // through that pointer.
        prepareForRelease();
        // The receivers of the host's answers are views of the tab that goes.
        purchaseReceiver_ = nullptr;
        adMovieReceiver_ = nullptr;
        // The Ref keeps the scene alive until it is out of the tree. currentScene_ is cleared
        // before the removal, so an event sent meanwhile does not reach a scene that is going.
        engine::Ref<BaseScene> leaving(currentScene_);
        currentScene_ = nullptr;
        removeChild(leaving.get());
    }
    engine::Ref<BaseScene> next = createTabScene(number);
    // Done before the city's init, so that a drawNewEventIcon sent during the build can still show
    // the badge afterwards.
    if (number == kCityScene) {
        if (engine::Node* badge = childByTag(TAG_NEW_EVENT_ICON))
            badge->setVisible(false);
    }
    if (next) {
        // The scene may send its first events to the root while it is being built.
        currentScene_ = next.get();
        addChild(next);
        next->setPosition(0, 0);
        // On failure the shell stays up with no scene; this is why uses of currentScene_ test it
        // first.
        if (!next->init(this)) {
            currentScene_ = nullptr;
            removeChild(next.get());
        }
    }
    // The new scene was added last and would otherwise be drawn over the shell.
    bringShellToFront();
    // The pictures only the tab just left drew go; the new tab holds what it shows.
    engine::TextureCache::shared().removeUnused();
}

void RootScene::bringShellToFront() {
    // The order is 0 already; setting it again places each node after its equals. The list is
    // therefore the drawing order, with the marks last and on top.
    for (int tag : {TAG_BOTTOM_TAB_BAR, TAG_BANNER_AREA, TAG_GOAL_STRIP, TAG_NEW_EVENT_ICON,
                    TAG_TAB_MARK + 1, TAG_TAB_MARK + 2, TAG_TAB_MARK + 3}) {
        if (engine::Node* node = childByTag(tag))
            node->setZOrder(0);
    }
}

void RootScene::changeSceneFromChild(int number) {
    // Button ids start at 1, so scene 2 lights button 3.
    if (VeskButtonListView* tabBar = bottomTabBar())
        tabBar->changeButtonStateForcedly(number + 1);
    changeScene(number);
}

void RootScene::tellScene(const std::string& name, const engine::Value& object) {
    if (currentScene_)
        currentScene_->eventFromView(name, object);
}

void RootScene::fadeNewEventIcon(int opacity) {
    engine::Node* badge = childByTag(TAG_NEW_EVENT_ICON);
    // Only the opacity changes, not the visibility, so unlocking the bar cannot bring up a badge
    // that no event has asked for.
    if (badge && badge->isVisible())
        badge->runAction(engine::FadeTo::create(kFadeSeconds, opacity));
}

void RootScene::eventFromView(const std::string& name, const engine::Value& object) {
    // Meant for the events that carry a number; the other branches pass the object on whole or
    // ignore it.
    int value = object.asInt();
    VeskButtonListView* tabBar = bottomTabBar();
    if (name == ViewEvent::onTutorialEvent) {
        onTutorialEvent(value);
    } else if (name == ViewEvent::onDialogMsg) {
        onDialogMsg(value);
    } else if (name == ViewEvent::bottomButtonPressed) {
        // A tap on the open tab must not tear its scene down and build it again.
        if (value - 1 == currentSceneNumber_)
            return;
        VeskSoundManager::playCommandButtonSound();
        changeScene(value - 1);
    } else if (name == ViewEvent::lockBottomTab || name == ViewEvent::unLockBottomTab) {
        bool unlock = name == ViewEvent::unLockBottomTab;
        // Lock and unlock share this branch: the bar takes touches again only on unlock, and the
        // badge fades along with it.
        if (tabBar)
            tabBar->changeTouchableState(unlock);
        fadeNewEventIcon(unlock ? 255 : 0);
    } else if (name == ViewEvent::drawNewEventIcon) {
        if (engine::Node* badge = childByTag(TAG_NEW_EVENT_ICON))
            badge->setVisible(true);
    } else if (name == ViewEvent::onTutorialDialogDone ||
               name == ViewEvent::onTutorialDialogDoneWithYes) {
        // The scene hears the answer first, then the full-screen event, whose flag is true only
        // for a yes. The pointer is tested again because handling the answer may have changed the
        // scene.
        tellScene(name, object);
        if (currentScene_)
            currentScene_->onFullScreenEvent(name == ViewEvent::onTutorialDialogDoneWithYes);
    } else if (name == ViewEvent::onTextTutorialDone) {
        // The pointer is a child of the root and not of the step, so it has to be removed here
        // when the step ends.
        removeChildByTag(TAG_TUTORIAL_POINTER);
        tellScene(name, object);
    } else if (name == ViewEvent::VeskButtonListViewIgnoreButtonTap) {
        // The tap changes no tab here; the scene is told of it under another name and decides what
        // follows.
        tellScene(ViewEvent::onBottomTabTapped, object);
    } else if (name == ViewEvent::DisableIgnoreButtonTap) {
        if (tabBar)
            tabBar->ignoreButtonTap = false;
    } else if (name == ViewEvent::updatePurchaseItemInfo) {
        updatePurchaseItemInfo();
    } else if (name == ViewEvent::onGoalStripTapped) {
        onGoalStripTapped(value);
    } else if (KeyCommands::isQuitYes(name, object)) {
        // Saved at once, so the next absence counts from the quit and not from the last periodic
        // save, up to 30 s earlier.
        markSeen();
        engine::Director::shared().requestQuit();
    }
}

void RootScene::drawBottomBanner() {
    const VeskGlobalData* data = VeskGlobalData::sharedManager();
    float bannerHeight = 50 * data->scaleY;
    // Runs at start and on each return from the background, so the area is added only once.
    if (!childByTag(TAG_BANNER_AREA)) {
        engine::Ref<engine::Sprite> area =
            engine::Sprite::create("Images/corvanta/corvanta_adarea.png");
        // Anchored at its top left corner, so that placing it at the banner's height makes it hang
        // down to the screen's bottom edge.
        area->setAnchorPoint({0, 1});
        ViewHelper::setScale(area, 320, 50);
        area->setPosition(0, bannerHeight);
        addChild(area, 0, TAG_BANNER_AREA);
    }
    bool shown = engine::AdNetwork::shared().showBanner(
        engine::AppConfig::shared().get("ads.banner_spot_id"), 1, 1, 0, true);
    // Without a banner its area shows the player's next goal.
    if (!shown) {
        addGoalStrip();
    } else if (engine::Node* strip = childByTag(TAG_GOAL_STRIP)) {
        // A banner that arrives on a later try takes the place back from the strip.
        removeChild(strip);
    }
}

void RootScene::removeBottomBanner() {}

void RootScene::lockScreen() {
    // While this layer is among the children, KeyCommands also refuses keys and the wheel, and
    // isCovered hides the goal.
    addChild(ScreenLockLayer::create(), 0, ScreenLockLayer::kTag);
}

void RootScene::unLockScreen() {
    if (auto* lock = dynamic_cast<ScreenLockLayer*>(childByTag(ScreenLockLayer::kTag)))
        lock->removeLayer();
}

void RootScene::onGoToInActive() {
    // Marks the start of the absence that welcomeBack measures on return.
    markSeen();
    removeBottomBanner();
    if (currentScene_)
        currentScene_->onGoToInActive();
}

void RootScene::onBackFromInActive() {
    drawBottomBanner();
    if (currentScene_)
        currentScene_->onBackFromInActive();
    // Comes after the scene's own return, so a window the scene has opened on the root by then
    // keeps the panel away.
    welcomeBack();
}

void RootScene::markSeen() {
    VeskUtil::setValueToUserDefault(SAVED_KEY_LAST_SEEN_TIME, std::to_string(engine::Clock::now()),
                                    VeskUtil::kStringValue);
}

// A window of the game (a tutorial, a message, the panel itself) already waits for a tap.
bool RootScene::isModalShown() const {
    // Looks at direct children only; a window opened inside the tab scene does not count.
    for (const engine::Ref<engine::Node>& child : children()) {
        if (dynamic_cast<ModalView*>(child.get()))
            return true;
    }
    return false;
}

// A tutorial or a message never opens over the panel: the panel gives way.
void RootScene::closeWelcomeBack() {
    for (const engine::Ref<engine::Node>& child : children()) {
        if (auto* panel = dynamic_cast<WelcomeBackView*>(child.get())) {
            panel->close();
            // Leaves the loop at once, since closing may take the panel out of the list being
            // walked.
            return;
        }
    }
}

// After a long absence a panel tells what the floors hold now. It waits for no tutorial: the
// first run and any window already open go without it.
void RootScene::welcomeBack() {
    engine::Value saved =
        VeskUtil::getValueFromUserDetaul(SAVED_KEY_LAST_SEEN_TIME, VeskUtil::kStringValue);
    uint32_t now = engine::Clock::now();
    // After the old time has been read, or the absence would always be 0, and before the early
    // returns, so that every start and return is recorded.
    markSeen();
    if (saved.isNull() || VeskGlobalData::getTutorialState(0) == 0 || isModalShown())
        return;
    uint32_t lastSeen = VeskUtil::parseUnsigned(saved.asString());
    // With the clock set back, now - lastSeen would wrap to a huge unsigned number and report an
    // absence that never was.
    if (lastSeen >= now)
        return;
    AwayNews news = AwayNews::read(lastSeen, now);
    if (!news.worthTelling())
        return;
    if (engine::Ref<WelcomeBackView> panel = WelcomeBackView::create(news.lines()))
        addChild(panel, 1);
}

void RootScene::prepareForRelease() {
    if (currentScene_)
        currentScene_->prepareForRelease();
}

void RootScene::showDialogRow(const engine::Value& row) {
    engine::Ref<DialogTutorialView> view = DialogTutorialView::createWithParamParent(row, this);
    if (!view)
        return;
    // Only once the dialog exists, so that a failed creation does not cost the player the panel.
    closeWelcomeBack();
    addChild(view, 1);
    view->setOpacity(0);
    ViewHelper::viewFade(view, kFadeSeconds, true);
    ViewHelper::setOrigin(view, 0, 0);
    // Tells the scene that a full-screen view is opening; the dialog's answer later sends the same
    // event again.
    if (currentScene_)
        currentScene_->onFullScreenEvent(true);
}

// The store refused a write (a full disk, a file that went read-only): the player learns it
// from one message, and the game plays on, trying every write again.
void RootScene::showSaveFailure() {
    // Laid out like a row of the tutorial master, with the id, a 0 for a dialog, the title and the
    // text, so showDialogRow can take it as it is.
    showDialogRow(engine::Array{std::to_string(kSaveFailureMessage), "0", "セーブできません",
                                "保存先に書き込めないため+進みぐあいが保存されません。+"
                                "空き容量を確かめてください。"});
    VeskSoundManager::playGlobalSoundDirectly(kMessageSound);
}

// Above the tutorial and dialog messages (1), so a celebration shows over the message it goes
// with.
void RootScene::showOnTop(engine::Ref<engine::Node> node) {
    addChild(std::move(node), 2);
}

void RootScene::onDialogMsg(int id) {
    engine::Value row = tutorialRow(id);
    if (row.isNull())
        return;
    // A row of the other kind opens nothing here, though the sound still plays. No tutorial state
    // is consulted or set, so the same message can be shown repeatedly.
    if (VeskUtil::intFieldAt(row, 1) == 0)
        showDialogRow(row);
    VeskSoundManager::playGlobalSoundDirectly(kMessageSound);
}

void RootScene::onTutorialEvent(int id) {
    // A step whose state is already set is not shown a second time.
    if (VeskGlobalData::getTutorialState(id) != 0)
        return;
    engine::Value row = tutorialRow(id);
    if (row.isNull())
        return;
    if (VeskUtil::intFieldAt(row, 1) != 0) {
        engine::Ref<TextTutorialView> view = TextTutorialView::createWithParamParent(row, this);
        if (!view)
            return;
        closeWelcomeBack();
        // Aimed before its pointer point is asked for; a step that yields no point gets no
        // pointer.
        view->aimAt(this);
        addChild(view, 1);
        showTutorialPointer(view->pointerPoint());
        view->setOpacity(0);
        // Starts 800 units to the left and transparent, then slides and fades in together over 0.2
        // s.
        ViewHelper::setOrigin(view, -800, 0);
        view->runAction(engine::Spawn::create({engine::FadeTo::create(kFadeSeconds, 255),
                                               engine::MoveTo::create(kFadeSeconds, {0, 0})}));
    } else {
        showDialogRow(row);
    }
    // Ids up to 2 are not marked by being shown. State 0 in particular is what init and
    // welcomeBack read as the end of the first run, so opening its step must not set it.
    if (id > 2)
        VeskGlobalData::setTutorialState(id);
    VeskSoundManager::playGlobalSoundDirectly(kMessageSound);
}

// The pointer lies on what a tutorial step is about, outside the step's panel.
void RootScene::showTutorialPointer(std::optional<engine::Vec2> point) {
    // Removed before the test, so a step without a point also clears the pointer of the step
    // before it.
    removeChildByTag(TAG_TUTORIAL_POINTER);
    if (!point)
        return;
    engine::Ref<engine::Sprite> pointer = engine::Sprite::create(kTutorialPointer);
    ViewHelper::setScale(pointer, kPointerSize, kPointerSize);
    // The pointer's tip is at the top middle of its picture.
    ViewHelper::setCenterAsHalfAnchor(pointer, point->x, point->y - kPointerSize / 2);
    pointer->setName("tutorialPointer");
    addChild(pointer, 2, TAG_TUTORIAL_POINTER);
}

void RootScene::eventFromNative(const std::string& event, const std::string& data, int value) {
    // Split at the first underscore, so the name may hold more of them: "a_b_c" gives the kind "a"
    // and the name "b_c". An event without an underscore is ignored.
    std::size_t separator = event.find('_');
    if (separator == std::string::npos)
        return;
    std::string kind = event.substr(0, separator);
    std::string name = event.substr(separator + 1);
    if (kind == ViewEvent::InAppPurchase) {
        onPurchaseEvent(name, data, value);
    } else if (kind == ViewEvent::AdMovie && adMovieReceiver_) {
        adMovieReceiver_->eventFromView(name, engine::Array{data, value});
    }
}

void RootScene::onPurchaseEvent(const std::string& name, const std::string& data, int value) {
    // A restored purchase is settled here, and the registered receiver is not told of it.
    if (name == ViewEvent::RecoverPurchase) {
        onRecoverPurchase(data);
        return;
    }
    // Stored before the receiver is called, so the receiver can already read the new data.
    if (name == ViewEvent::GetInfoSuccess)
        VeskGlobalData::setPurchaseItemInfo(data);
    // Each of these four answers ends a request. One left out would keep the pending flag set and
    // block further requests.
    if (name == ViewEvent::GetInfoSuccess || name == ViewEvent::GetInfoTimeOut ||
        name == ViewEvent::GetInfoIsInvalid || name == ViewEvent::FailedGetInfo)
        purchaseInfoPending_ = false;
    if (purchaseReceiver_)
        purchaseReceiver_->eventFromView(name, engine::Array{data, value});
}

void RootScene::onRecoverPurchase(const std::string& productId) {
    const engine::Value* cards = VeskGlobalData::sharedManager()->purchaseItems.find(productId);
    // A product id missing from the purchase table brings no cards and no message.
    if (!cards)
        return;
    int count = cards->asInt();
    VeskGlobalData::addPurchaseItemValue(count);
    // Each restored purchase gets its own message, saying how many cards it brought.
    scheduleOnce(
        "recoverMessage" + std::to_string(++recoverMessages_),
        [this, count] {
            // Set when the message runs, not when the purchase arrives: several restores may come
            // in before the first message, and each callback holds its own count. The number in
            // the schedule's key keeps those callbacks apart.
            restoredCards_ = count;
            onDrawPurchaseRecoverMessage();
        },
        0.01f);
}

void RootScene::setPurchaseEventCallBackForChild(VeskCallBack* receiver) {
    // A plain pointer that the next call replaces. changeScene clears it, but a receiver that goes
    // while its tab stays has to be unset before that.
    purchaseReceiver_ = receiver;
}

void RootScene::setAdMovieEventCallBackForChild(VeskCallBack* receiver) {
    adMovieReceiver_ = receiver;
}

void RootScene::updatePurchaseItemInfo() {
    // One request at a time; onPurchaseEvent clears the flag when an answer comes.
    if (purchaseInfoPending_)
        return;
    // Set before the call, so that an answer arriving during it would not leave the flag standing.
    purchaseInfoPending_ = true;
    InAppPurchase::getPurchaseItemInfoListAsync(
        VeskGlobalData::getPurchaseItemIds(true).asString());
    engine::Log::write("update PurchaseItemInfo...");
}

// The message's text holds "%d" where the number of restored cards goes.
void RootScene::onDrawPurchaseRecoverMessage() {
    engine::Value row = tutorialRow(kRestoredPurchaseMessage);
    if (row.isNull())
        return;
    engine::Array fields = row.asArray();
    // A row that is too short or has no text in field 3 is shown unchanged.
    if (fields.size() > 3 && fields[3].isString()) {
        std::string text = fields[3].asString();
        std::size_t at = text.find("%d");
        // Two characters are replaced, so with 5 cards "%d" becomes "5".
        if (at != std::string::npos)
            fields[3] = text.replace(at, 2, std::to_string(restoredCards_));
    }
    showDialogRow(fields);
    VeskSoundManager::playGlobalSoundDirectly(kMessageSound);
}

void RootScene::checkNewAppWebAlert() {
    std::string host = engine::AppConfig::shared().get("web.host");
    // The path begins with a slash, so those at the host's end are dropped to avoid doubling it. A
    // host made only of slashes ends up empty and counts as not configured.
    while (!host.empty() && host.back() == '/')
        host.pop_back();
    if (host.empty()) {
        engine::Log::write("new-app alert: no web host configured");
        return;
    }
    // The callback captures a plain this, so a Ref to the root goes along with the request.
    engine::HttpClient::shared().get(
        host + kAlertPath,
        [this](int status, std::string body) { onNewAppWebAlertResult(status, body); },
        engine::Ref<engine::Object>(this));
}

void RootScene::onNewAppWebAlertResult(int status, const std::string& body) {
    // A failed request is passed over in silence, as is a body that does not parse; the game does
    // not depend on this alert.
    if (status != 200)
        return;
    if (std::optional<NewAppAlertText> alert = NewAppAlertText::parse(body))
        VeskAppLinkAlet().execOpenAppLinkAlet(alert->alertId, alert->firstText, alert->secondText,
                                              alert->message);
}
