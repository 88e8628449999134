#pragma once

#include "engine/base/Dict.h"
#include "engine/base/Geometry.h"
#include "src/ui/AlphaLayer.h"
#include "src/ui/VeskCallBack.h"

// One member of the hiring staff, seated behind the table. The staff sit still.
class HireWorkerView : public AlphaLayer {
public:
    static constexpr int kPictureTag = 10025;

    // Parameter: "indexNumber" (boxed integer, 1 for the first staff member). The sink is the
    // floor.
    static engine::Ref<HireWorkerView> createWithParam(const engine::Dict& params,
                                                       VeskCallBack* sink);
    virtual bool init(const engine::Dict& params, VeskCallBack* sink);

    void onFrame(unsigned now);
    // The top-left corner of a seat inside the staff layer; seats 1 to 10 are laid out.
    static engine::Vec2 calcPosFromIndex(int index);

    int indexNumber() const { return indexNumber_; }
    engine::Vec2 seatPosition() const { return seatPosition_; }

private:
    VeskCallBack* eventSink_ = nullptr;
    int indexNumber_ = 0;
    engine::Vec2 seatPosition_;
};
