#pragma once

#include "engine/base/Dict.h"
#include "engine/input/Touch.h"
#include "src/ui/AlphaLayer.h"
#include "src/ui/VeskCallBack.h"

// The word's card of the dictionary: name, price, description and its phrase in a speech
// bubble. While it is open nothing under it takes a touch.
class MaterialDetailView : public AlphaLayer, public VeskCallBack {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr int kCloseButtonTag = 10025;

    // Parameters: "objId" (the word id) and "drawType".
    static engine::Ref<MaterialDetailView> create(const engine::Dict& params, VeskCallBack* sink);
    MaterialDetailView();
    ~MaterialDetailView() override;

    virtual bool init(const engine::Dict& params, VeskCallBack* sink);
    void onCloseMaterialDetailView();
    void eventFromView(const std::string& name, const engine::Value& object) override;
    bool onTouchBegan(engine::Touch& touch) override;

    int materialId() const { return materialId_; }

private:
    void releaseTouches();

    VeskCallBack* sink_ = nullptr;
    int materialId_ = 0;
    int drawType_ = 1;
};
