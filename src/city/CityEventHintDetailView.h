#pragma once

#include "engine/base/Dict.h"
#include "engine/scene/LabelBMFont.h"
#include "src/ui/ModalView.h"
#include "src/ui/VeskCallBack.h"

// The window in which a company hands the player one or two recipe hints, the key words in dark
// red. Showing a hint is what makes it found: the first showing time is kept for the recipe desk
// and the sessions. Nothing behind it takes a touch until its OK button closes it.
class CityEventHintDetailView : public ModalView {
public:
    static constexpr int kTouchPriority = -130;
    static constexpr int kWindowTag = 10025;
    static constexpr int kOkButtonTag = 10026;
    static constexpr int kFirstTitleTag = 10030;
    static constexpr int kFirstTextTag = 10035;
    // Only this many hints are ever revealed.
    static constexpr int kShownHints = 2;
    // A hint counts as found this long before it was shown.
    static constexpr unsigned kFoundBackdate = 1200;

    // Parameter "hintIds": an array of recipe-hint ids as strings.
    static engine::Ref<CityEventHintDetailView> create(const engine::Dict& params,
                                                       VeskCallBack* sink);
    // Takes every touch from now on.
    CityEventHintDetailView();

    virtual bool init(const engine::Dict& params, VeskCallBack* sink);
    // Colours the hint text of a recipe-hint row: black, its highlighted runs dark red.
    static void tweakHintHighLight(engine::LabelBMFont* label, const engine::Value& row);
    void onFadeDone();
    void onCloseCityEventHintDetailView();

private:
    void addWindow();
    void addHint(const engine::Value& row, int k, float y);
    void addOkButton();
    static void recordFound(int id);
    void reveal(int tag);
};
