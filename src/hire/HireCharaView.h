#pragma once

#include <cstdint>

#include "engine/base/Dict.h"
#include "src/ui/AlphaLayer.h"
#include "src/ui/VeskCallBack.h"

// Stand-in student until the real floor pieces land: it fades in, stands, and leaves when picked.
class HireCharaView : public AlphaLayer {
public:
    static engine::Ref<HireCharaView> createWithParam(const engine::Dict& params);
    virtual bool init(const engine::Dict& params);

    void onFrame(uint32_t now);
    bool onPicked();
    int charaId() const { return charaId_; }
    int slot() const { return slot_; }
    bool isNew() const { return isNew_; }

private:
    VeskCallBack* sink_ = nullptr;
    bool isNew_ = false;
    int charaId_ = 0;
    int slot_ = 0;
    int state_ = 0;
    int frameCounter_ = 0;
};
