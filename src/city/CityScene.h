#pragma once

#include "src/shell/BaseScene.h"

// The city tab. For now it shows the street with the first company and runs the first-run
// tutorial: the tab taps it refuses, the first company, the game-flow picture and the end.
class CityScene : public BaseScene {
public:
    static engine::Ref<CityScene> create();

    bool init(VeskCallBack* parent) override;
    void eventFromView(const std::string& name, const engine::Value& object) override;
    void mainLoop(float dt);

    // The little "not yet" balloon of the first tutorial, its top-left corner at (x, y).
    void showTutorialPopup(float x, float y);

private:
    void addFirstCompanyButton();
    void onCompanyButton();
    void onTextTutorialDone(int id);
    void openGameFlowHelp();

    // True while the first tutorial has not reached the company.
    bool firstTutorial_ = false;
};
