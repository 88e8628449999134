#pragma once

#include "src/shell/BaseScene.h"

// The city tab. For now it shows the street and runs the parts of the first-run tutorial that
// the shell hands it: the tab taps it refuses, the game-flow picture and the end of the tutorial.
class CityScene : public BaseScene {
public:
    static engine::Ref<CityScene> create();

    bool init(VeskCallBack* parent) override;
    void eventFromView(const std::string& name, const engine::Value& object) override;
    void mainLoop(float dt);

    // The little "not yet" balloon of the first tutorial, its top-left corner at (x, y).
    void showTutorialPopup(float x, float y);

private:
    void onTextTutorialDone(int id);
    void openGameFlowHelp();
};
