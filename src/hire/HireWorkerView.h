#pragma once

#include <cstdint>

#include "engine/base/Dict.h"
#include "src/ui/AlphaLayer.h"

// Stand-in staff member until the real floor pieces land.
class HireWorkerView : public AlphaLayer {
public:
    static engine::Ref<HireWorkerView> createWithParam(const engine::Dict& params);
    virtual bool init(const engine::Dict& params);
    void onFrame(uint32_t now);
};
