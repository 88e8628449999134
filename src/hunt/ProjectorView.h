#pragma once

#include "engine/base/Dict.h"
#include "src/ui/AlphaLayer.h"

// The projector in front of the session room's wall; it only decorates.
class ProjectorView : public AlphaLayer {
public:
    static constexpr int kProjectorTag = 10025;
    static constexpr int kScreenTag = 10026;

    // The parameters are not read.
    static engine::Ref<ProjectorView> createWithParam(const engine::Dict& params);
    virtual bool init(const engine::Dict& params);
};
