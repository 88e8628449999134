#pragma once

#include <string>

#include "engine/base/Dict.h"
#include "engine/base/Value.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "src/ui/VeskCallBack.h"

// A row of image buttons of which one is active, drawn with its "active" picture: the bottom
// tab bar and the info tab's buttons. Button i (from 0) has the tag i + 1, its id.
class VeskButtonListView : public engine::Menu {
public:
    // Parameters: "callBackId" (the event sent when the active button changes), "basePos"
    // ("x_y"), "posList" (per button "x_y": its lower-left corner from basePos),
    // "imageNameList", "imageNameListActive" and "initButtonId" (1).
    static engine::Ref<VeskButtonListView> create(const engine::Dict& params, VeskCallBack* sink);

    virtual bool init(const engine::Dict& params, VeskCallBack* sink);

    void onButton(engine::MenuItem* item);
    void reDrawButtons();
    // Makes the button active without telling anyone.
    void changeButtonStateForcedly(int buttonId);
    // Turns the touches on or off and fades the list in or out over 0.2 s.
    void changeTouchableState(bool touchable);

    int activeButtonId() const { return activeButtonId_; }

    // While true a tap on the active button is ignored.
    bool ignoreActiveButtonTap = true;
    // While true every tap is refused ("VeskButtonListViewIgnoreButtonTap") and nothing changes.
    bool ignoreButtonTap = false;

private:
    VeskCallBack* sink_ = nullptr;
    engine::Array imageNames_;
    engine::Array activeImageNames_;
    std::string eventName_;
    int activeButtonId_ = 1;
};
