#pragma once

#include "engine/base/Dict.h"
#include "src/ui/AlphaLayer.h"

// The white panel with a frame line across its top and bottom edges, behind dialogs and message
// windows. Parameters: "sizeY" (height in design units, 300) and "opacity" (fraction, 0.8).
class WhiteFrameWindowView : public AlphaLayer {
public:
    static engine::Ref<WhiteFrameWindowView> createWithParam(const engine::Dict& params = {});

    virtual bool init(const engine::Dict& params);
};
