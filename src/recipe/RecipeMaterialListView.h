#pragma once

#include <string>

#include "engine/base/Dict.h"
#include "src/ui/AlphaLayer.h"
#include "src/ui/VeskCallBack.h"

// The word chooser of a slot: the phrase the slot stands for, "ってどの言霊だろう？" and the
// stock of words held, from which a tap picks the word for the slot.
class RecipeMaterialListView : public AlphaLayer, public VeskCallBack {
public:
    static constexpr int kCancelButtonTag = 10026;

    // Parameters: "indexNumber" (boxed slot number), "hintStr" (the slot's phrase). The sink is
    // the desk.
    static engine::Ref<RecipeMaterialListView> create(const engine::Dict& params,
                                                      VeskCallBack* sink);

    virtual bool init(const engine::Dict& params, VeskCallBack* sink);

    void eventFromView(const std::string& name, const engine::Value& object) override;
    void onCancelRecipeMaterialListView();

    int indexNumber() const { return indexNumber_; }

private:
    void addStockList();
    void addTexts(const std::string& phrase);
    void close(const engine::Value& choice);

    VeskCallBack* sink_ = nullptr;
    int indexNumber_ = 0;
};
