#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Value.h"
#include "engine/scene/LabelBMFont.h"
#include "src/recipe/RecipeMaterialImageView.h"
#include "src/ui/AlphaLayer.h"
#include "src/ui/VeskCallBack.h"

// The chosen hint on the desk: the president's words on a sheet of paper, the phrases that stand
// for the recipe's words in dark red, and under each phrase a word slot to fill.
class RecipeHintDetailView : public AlphaLayer, public VeskCallBack {
public:
    static constexpr int kNumberLabelTag = 10025;
    static constexpr int kFirstLineTag = 10026;
    static constexpr int kFirstSlotTag = 10035;  // slot k carries 10034 + k
    static constexpr int kSlotCount = 4;

    // A phrase of a line: its first character and its length, in characters.
    using Span = std::pair<int, int>;

    static engine::Ref<RecipeHintDetailView> create(VeskCallBack* sink);

    virtual bool init(VeskCallBack* sink);

    // Shows the hint of a student with empty slots.
    void drawInit(int hintId);
    void onAppear();
    void onCancel();
    void onDisappear();
    void setMaterial(int materialId, int indexNumber);
    // The words of the filled slots, in slot order.
    engine::Array getValidMaterialIds() const;
    // The slots stop (and start again) taking taps while a creation runs.
    void execThinking();
    void finishThinking();
    void eventFromView(const std::string& name, const engine::Value& object) override;

    int targetRecipeId() const { return targetRecipeId_; }
    const engine::Array& hintStrList() const { return hintStrList_; }
    RecipeMaterialImageView* slot(int indexNumber) const;
    engine::LabelBMFont* line(int i) const;

    // Which spans ("p_n", offsets over all lines) fall inside each line; a span that reaches the
    // last character of its line or runs into the next is left out.
    static std::vector<std::vector<Span>> assignSpans(const engine::Array& spans,
                                                      const engine::Array& lines);

private:
    // Shows a line with its phrases in red and a slot under each; returns the slots used.
    int drawLine(int i, const std::string& text, const std::vector<Span>& spans, float y,
                 int slotNumber);
    void placeSlot(RecipeMaterialImageView& slot, engine::LabelBMFont& label, Span span, float y);

    VeskCallBack* sink_ = nullptr;
    int targetRecipeId_ = 0;
    engine::Array hintStrList_;
};
