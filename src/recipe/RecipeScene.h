#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/input/Touch.h"
#include "src/recipe/RecipeHintDetailView.h"
#include "src/shell/BaseScene.h"

// The recipe tab: the desk on which found hints are filled with harvested words and turned into
// a student's posting form. Nothing of the desk is saved; only the word stock and the student's
// state change, when a creation runs.
class RecipeScene : public BaseScene {
public:
    static engine::Ref<RecipeScene> create();

    bool init(VeskCallBack* parent) override;
    void eventFromView(const std::string& name, const engine::Value& object) override;
    bool onTouchBegan(engine::Touch& touch) override;

    void onHint();
    void onExec();
    void onCancel();
    // The student id when the filled slots make the hint's recipe, 0 when they do not, -1 when
    // their number does not match the recipe's.
    int checkIsCookable();
    void execCreation();
    void mainLoop(float dt);

    int resultObjId() const { return resultObjId_; }
    bool hasHintListOffset() const { return hasHintListOffset_; }
    engine::Vec2 hintListOffset() const { return hintListOffset_; }
    RecipeHintDetailView* detailView() const;

private:
    void addButton(const std::string& name, const std::string& path, engine::Vec2 origin,
                   void (RecipeScene::*handler)());
    void startTutorial();
    // False when the creation's saves could not be kept.
    bool saveCreation(const engine::Array& words) const;
    void onHintSelected(int hintId);
    void openMaterialList(const engine::Value& slotAndPhrase);
    void onCloseMaterialList(const engine::Value& choice);
    void onCreationFailed();
    void onCreationSucceeded();
    void onCloseNewDocDetailView();

    int resultObjId_ = 0;
    bool hasHintListOffset_ = false;
    engine::Vec2 hintListOffset_;
};
