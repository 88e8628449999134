#pragma once

#include "engine/base/Dict.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "src/ui/AlphaLayer.h"
#include "src/ui/VeskCallBack.h"

// One word slot of a recipe hint: a paper strip under a red phrase that shows the word put in it
// and opens the word chooser when tapped.
class RecipeMaterialImageView : public AlphaLayer {
public:
    static constexpr int kButtonTag = 10025;
    static constexpr int kLabelTag = 10026;

    // Parameters: "indexNumber" (boxed slot number 1 to 4). The sink is the hint view.
    static engine::Ref<RecipeMaterialImageView> create(const engine::Dict& params,
                                                       VeskCallBack* sink);

    virtual bool init(const engine::Dict& params, VeskCallBack* sink);

    // Puts a word in the slot (0 empties it); a new word flashes once when flash is set.
    void reDraw(int materialId, bool flash);
    void enableButtons(bool enabled);
    void onButton();

    int indexNumber() const { return indexNumber_; }
    int materialId() const { return materialId_; }
    engine::Menu* button() const;
    engine::Label* label() const;

private:
    void addFlash();

    VeskCallBack* sink_ = nullptr;
    int indexNumber_ = 0;
    int materialId_ = 0;
};
