#pragma once

#include <cstdint>

#include "engine/base/Dict.h"
#include "engine/base/Geometry.h"
#include "src/ui/AlphaLayer.h"
#include "src/ui/VeskCallBack.h"

// A posting form under selection, lying on the table until its end time. The first frame after
// that time it fades for 31 frames; on the last it tells the floor "onDocSelected" (with the
// view) and leaves the table. The time comes from the floor, so a business card can end the
// selection early by passing a time an hour ahead.
class HireDocIconView : public AlphaLayer {
public:
    static constexpr int kIconTag = 10025;

    enum State { kWaiting = 0, kEnding = 1, kReportDue = 2, kDone = 3 };

    // Parameters: "charaId", "posIndex" (boxed integers) and "purchaseTimeStr" (the end time as
    // decimal seconds since the epoch). The sink is the floor.
    static engine::Ref<HireDocIconView> createWithParam(const engine::Dict& params,
                                                        VeskCallBack* sink);
    virtual bool init(const engine::Dict& params, VeskCallBack* sink);

    void onFrame(unsigned now);
    void setDocPos();

    int charaId() const { return charaId_; }
    uint32_t endTime() const { return endTime_; }
    void setEndTime(uint32_t endTime) { endTime_ = endTime; }
    int posIndex() const { return posIndex_; }
    int state() const { return state_; }
    engine::Vec2 iconPosition() const { return iconPosition_; }

private:
    VeskCallBack* eventSink_ = nullptr;
    uint32_t endTime_ = 0;
    int charaId_ = 0;
    int posIndex_ = 0;
    int state_ = kWaiting;
    int frameCounter_ = 0;
    bool ending_ = false;
    engine::Vec2 iconPosition_;
};
