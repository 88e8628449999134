#pragma once

#include <vector>

#include "engine/base/Dict.h"
#include "engine/input/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/ui/ModalView.h"
#include "src/ui/VeskCallBack.h"

// The creation on the desk: the chosen words and the hint's phrases float up on a pink board
// while "作成中" counts its dots, then a white flash; a success hands over to the new form, a
// failure shows its picture for a while. It only shows a creation the desk has already saved.
// Nothing under it takes a touch while it runs.
class RecipeCreationAnimView : public ModalView {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr int kMaxLabels = 15;

    enum Phase {
        kFadeIn = 0,
        kWorking = 1,
        kSuccess = 2,
        kFailure = 3,
        kFailureWait = 4,
        kDone = 99
    };

    // Parameters: "resultObjId" (the student id, 0 for a failure), "materialIds" (the filled
    // slots' words in slot order), "hintStrList" (the hint's phrases), "targetRecipeId".
    static engine::Ref<RecipeCreationAnimView> create(const engine::Dict& params,
                                                      VeskCallBack* sink);
    RecipeCreationAnimView();

    virtual bool init(const engine::Dict& params, VeskCallBack* sink);
    void mainLoop(float dt);
    void labelAppearAnim(engine::Node* node);

    int phase() const { return phase_; }
    bool missingWord() const { return missingWord_; }
    const std::vector<engine::Label*>& labels() const { return labels_; }

private:
    // The floating texts: each chosen word's name and phrase, then the hint's phrases.
    engine::Array listTexts(const engine::Array& materialIds, const engine::Array& hintStrList);
    static bool isAnyWordNeverHeld(int targetRecipeId);
    void addLabels(const engine::Array& texts);
    void showWorkingMessageWidth(float width);
    void stepWorking();
    void showFailure();
    void addFailureNote();
    void finish(const char* event);

    int resultObjId_ = 0;
    bool missingWord_ = false;
    // Of the chosen words, those that stood in the blank the recipe wants them in.
    int rightPlaces_ = 0;
    int phase_ = kFadeIn;
    int frameCount_ = 0;
    int dotCount_ = 0;
    int labelIndex_ = 0;
    int workFrames_ = 0;
    engine::Sprite* pinkBoard_ = nullptr;
    engine::Sprite* workingBg_ = nullptr;
    // The veil's band above a tall screen's picture, if any.
    engine::Node* workingBand_ = nullptr;
    engine::Sprite* workingMsg_ = nullptr;
    engine::Sprite* whiteFlash_ = nullptr;
    float msgPixelWidth_ = 0;
    std::vector<engine::Label*> labels_;
};
