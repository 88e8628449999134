#pragma once

#include <cstdint>

#include "engine/base/Geometry.h"
#include "engine/base/Value.h"
#include "src/ui/AlphaLayer.h"
#include "src/ui/VeskCallBack.h"

// The share button of a résumé. A share completed by the host earns one business card and locks
// every share button for 15 minutes, counted from the saved time of that share, so the lock
// survives closing the sheet and restarting; while locked it counts the minutes and seconds down.
// The first press only asks for the share tutorial (39), which the sheet passes on.
class SNSShareButtonView : public AlphaLayer {
public:
    static constexpr int kButtonTag = 10025;
    static constexpr int kCountdownTag = 10026;
    static constexpr uint32_t kLockSeconds = 900;

    // The boxed character id of the résumé's student.
    static engine::Ref<SNSShareButtonView> create(const engine::Value& charaId, VeskCallBack* sink);
    virtual bool init(const engine::Value& charaId, VeskCallBack* sink);

    void onButton();
    void initShareDrawInfo();
    void reDrawShareDrawInfo(uint32_t elapsed);
    void onFrameCallBack();

    bool isLocked() const { return cooldownStart_ != 0; }

private:
    void showPicture(const char* path);

    int charaId_ = 0;
    VeskCallBack* eventSink_ = nullptr;
    uint32_t cooldownStart_ = 0;
    engine::Size viewSize_{100, 70};
};
