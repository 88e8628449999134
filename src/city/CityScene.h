#pragma once

#include <optional>

#include "engine/input/Touch.h"
#include "engine/scene/MenuItem.h"
#include "src/shell/BaseScene.h"

// The city tab: a street map with the eight partner companies. A company stays locked until the
// total of hires reaches its count; an unlocked one shows its friendship level, a mark while a
// story event waits and "Clear!" once its story is done. A tap opens its event over the map; the
// back-home button opens the player's own company. A new player is walked through the first
// company's event here, and once every company is cleared the ending plays, once.
class CityScene : public BaseScene {
public:
    static constexpr int kCompanyCount = 8;
    static constexpr int kFirstCompany = 7;
    static constexpr int kEndingTutorial = 53;

    static engine::Ref<CityScene> create();

    bool init(VeskCallBack* parent) override;
    void eventFromView(const std::string& name, const engine::Value& object) override;
    bool onTouchBegan(engine::Touch& touch) override;
    void mainLoop(float dt);

    void reDrawCompanyState(int company);
    void onCompanyButton(engine::MenuItem* sender);
    void onGotoMyCompanyButton();
    static int getCompanyUnlockLv(int company);
    static bool checkGameClear();
    void onGotoEndingEvent();
    void enableButtons(bool enable);

    // The little "not yet" balloon of the first tutorial, its top-left corner at (x, y).
    void showTutorialPopup(float x, float y);

    bool isFirstTutorial() const { return firstTutorial_; }

private:
    void addCompany(int company);
    void addLockLabel(int company);
    void addBackHomeButton();
    void openEvent(const engine::Dict& params, bool fadeIn);
    // The view that takes the store's answers (none: nullptr).
    void setPurchaseReceiver(VeskCallBack* receiver);
    void onCityEventViewFinish(int company);
    void onTextTutorialDone(int id);
    void openGameFlowHelp();

    // True while the first tutorial has not reached the first company's event.
    bool firstTutorial_ = false;
    // The state of the company whose event the player opened last, as it was before.
    std::optional<int> stateAtOpening_;
};
