#pragma once

#include <optional>
#include <string>

#include "engine/scene/Scene.h"
#include "src/bridge/NativeCallBacker.h"
#include "src/bridge/VeskNativeCallBack.h"
#include "src/core/VeskRootLayer.h"
#include "src/shell/BaseScene.h"
#include "src/shell/VeskTabHost.h"

class VeskButtonListView;

// The one layer of the running scene: the bottom tab bar with its new-event badge and the marks
// of the tabs where something waits, the banner strip (or, without a banner, the next goal in
// its place), and the one tab scene shown. Shell events from the scenes end here, and so do the
// Java host's call-backs; it shows the tutorial and dialog messages.
class RootScene : public BaseScene,
                  public VeskNativeCallBack,
                  public VeskRootLayer,
                  public VeskTabHost {
public:
    static constexpr int TAG_BOTTOM_TAB_BAR = 10003;
    static constexpr int TAG_NEW_EVENT_ICON = 10005;
    static constexpr int TAG_BANNER_AREA = 10007;
    // The next goal's strip in the banner area, on a host without a banner.
    static constexpr int TAG_GOAL_STRIP = 10011;
    // The marks of the tabs (1 to 3) where something waits: 10012 plus the tab.
    static constexpr int TAG_TAB_MARK = 10012;
    static constexpr int TAG_TUTORIAL_POINTER = 10010;

    // The engine scene holding a new root scene; it seeds the random numbers first.
    static engine::Ref<engine::Scene> scene();
    static engine::Ref<RootScene> create();
    // A fixed seed for reproducible runs in place of the current time (none: the time).
    static void setSeedOverride(std::optional<long> seed);

    using BaseScene::init;
    bool init();

    void changeScene(int number);
    void changeSceneFromChild(int number) override;
    void eventFromView(const std::string& name, const engine::Value& object) override;
    void drawBottomBanner();
    void removeBottomBanner();
    void lockScreen() override;
    void unLockScreen() override;
    void showSaveFailure() override;
    void showOnTop(engine::Ref<engine::Node> node) override;
    void onGoToInActive() override;
    void onBackFromInActive() override;
    void prepareForRelease() override;

    // Tutorial and dialog messages.
    void onDialogMsg(int id);
    void onTutorialEvent(int id);

    // The Java host's call-backs, purchase information and the new-app alert.
    void eventFromNative(const std::string& event, const std::string& data, int value) override;
    void setPurchaseEventCallBackForChild(VeskCallBack* receiver) override;
    void setAdMovieEventCallBackForChild(VeskCallBack* receiver) override;
    void updatePurchaseItemInfo();
    void onDrawPurchaseRecoverMessage();
    void checkNewAppWebAlert();
    void onNewAppWebAlertResult(int status, const std::string& body);

    int currentSceneNumber() const { return currentSceneNumber_; }
    BaseScene* currentScene() const { return currentScene_; }
    VeskButtonListView* bottomTabBar() const;
    bool isPurchaseInfoPending() const { return purchaseInfoPending_; }

private:
    void showTutorialPointer(std::optional<engine::Vec2> point);
    static engine::Ref<BaseScene> createTabScene(int number);
    void addBottomTabBar(bool tutorialDone);
    void addNewEventIcon();
    void addTabMarks();
    void addGoalStrip();
    void bringShellToFront();
    // Redraws the next goal and the tab marks when the saved state, the second, the tab or what
    // covers the screen has changed since the last frame.
    void followWaitingWork();
    // A dialog, a tutorial or a screen lock over the tab: anything of the root's but its own
    // pieces and the tab scene.
    bool isCovered() const;
    void onGoalStripTapped(int tab);
    void fadeNewEventIcon(int opacity);
    void tellScene(const std::string& name, const engine::Value& object);
    // Adds the dialog of a tutorial master row on top and tells the scene it is covered.
    void showDialogRow(const engine::Value& row);
    void onPurchaseEvent(const std::string& name, const std::string& data, int value);
    // The time away: saved while the game is on screen, told when it comes back.
    void markSeen();
    bool isModalShown() const;
    void welcomeBack();
    void closeWelcomeBack();
    void onRecoverPurchase(const std::string& productId);

    int currentSceneNumber_ = -1;
    BaseScene* currentScene_ = nullptr;
    VeskCallBack* purchaseReceiver_ = nullptr;
    VeskCallBack* adMovieReceiver_ = nullptr;
    bool purchaseInfoPending_ = false;
    NativeCallBacker callBacker_;
    int recoverMessages_ = 0;
    int restoredCards_ = 0;
    std::string waitingKey_;
    uint32_t waitingChangesAt_ = 0;
};
