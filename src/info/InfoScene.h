#pragma once

#include <string>

#include "engine/base/Value.h"
#include "src/shell/BaseScene.h"

// The info tab: the total of hires, the buttons of the two dictionaries (students and words), the
// sound switch and the switch that decides whether a magic business card asks first. The sheets
// the dictionary opens (résumé, posting form, word detail) lie on top of it. While a dictionary
// is open the buttons, the switches and the bottom tab bar rest.
class InfoScene : public BaseScene {
public:
    static constexpr int kInfoButtonsTag = 10025;
    static constexpr int kResumeTag = 10026;

    static engine::Ref<InfoScene> create();

    bool init(VeskCallBack* parent) override;
    void eventFromView(const std::string& name, const engine::Value& object) override;
    void onFullScreenEvent(bool hide) override;
    bool onTouchBegan(engine::Touch& touch) override;

    void mainLoop(float dt);
    void onChangeSoundState();
    void onChangeDialogState();
    void enableButtons(bool enable);

    bool isDictionaryOpen() const { return dictionaryOpen_; }

private:
    void addBackground();
    void addTotal();
    void addInfoButtons();
    void addSwitches();
    void showDictionaryClose(bool shown);
    static float switchesY();
    void addLayer(const std::string& name);
    void onInfoButton(int id);
    void onCloseDictionaryList();
    void onTutorialDialogDone(int tutorial);

    bool dictionaryOpen_ = false;
};
