#pragma once

#include "engine/base/Dict.h"
#include "src/ui/ModalView.h"
#include "src/ui/VeskCallBack.h"

// The word's card of the dictionary: name, price, description and its phrase in a speech
// bubble. While it is open nothing under it takes a touch.
class MaterialDetailView : public ModalView, public VeskCallBack {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr int kCloseButtonTag = 10025;

    // Parameters: "objId" (the word id) and "drawType".
    static engine::Ref<MaterialDetailView> create(const engine::Dict& params, VeskCallBack* sink);
    MaterialDetailView();

    virtual bool init(const engine::Dict& params, VeskCallBack* sink);
    void onCloseMaterialDetailView();
    void eventFromView(const std::string& name, const engine::Value& object) override;

    int materialId() const { return materialId_; }

private:
    int materialId_ = 0;
    int drawType_ = 1;
};
