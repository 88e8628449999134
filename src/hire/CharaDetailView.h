#pragma once

#include "engine/base/Dict.h"
#include "src/ui/AlphaLayer.h"
#include "src/ui/VeskCallBack.h"

// Stand-in résumé until the real one lands: a paper and a close button.
class CharaDetailView : public AlphaLayer, public VeskCallBack {
public:
    static engine::Ref<CharaDetailView> create(const engine::Dict& params, VeskCallBack* sink);
    virtual bool init(const engine::Dict& params, VeskCallBack* sink);
    void eventFromView(const std::string& name, const engine::Value& object) override;
    void onCloseCharaDetailView();

private:
    VeskCallBack* sink_ = nullptr;
    int charaId_ = 0;
    int drawType_ = 0;
};
