#pragma once

#include <cstdint>

#include "engine/base/Dict.h"
#include "src/ui/AlphaLayer.h"
#include "src/ui/VeskCallBack.h"

// Stand-in document icon until the real floor pieces land.
class HireDocIconView : public AlphaLayer {
public:
    static engine::Ref<HireDocIconView> createWithParam(const engine::Dict& params);
    virtual bool init(const engine::Dict& params);

    void onFrame(uint32_t now);
    int charaId() const { return charaId_; }
    uint32_t endTime() const { return endTime_; }
    int posIndex() const { return posIndex_; }

private:
    VeskCallBack* sink_ = nullptr;
    uint32_t endTime_ = 0;
    int charaId_ = 0;
    int posIndex_ = 0;
    int state_ = 0;
    int frameCounter_ = 0;
    bool ending_ = false;
};
