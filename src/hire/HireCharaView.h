#pragma once

#include "engine/base/Dict.h"
#include "engine/base/Geometry.h"
#include "src/ui/AlphaLayer.h"
#include "src/ui/VeskCallBack.h"

// A student standing in one of the 33 floor slots, breathing while it waits to be hired. A pick
// lifts its hire value over its head and fades it out; the scene hears "onCharaPicked" on the
// first frame of the leaving animation and "onCharaDisappear" on its 25th, each with the view.
// Every count is a frame of the floor, so the student stands still while the floor is paused.
class HireCharaView : public AlphaLayer {
public:
    static constexpr int kShadowTag = 10025;
    static constexpr int kPictureTag = 10026;
    static constexpr int kValueTag = 10027;
    static constexpr int kNewMarkTag = 10028;
    static constexpr int kSlotCount = 33;

    enum State { kFadingIn = 0, kIdle = 1, kPicked = 2, kLeaving = 3, kGone = 4 };

    // Parameters: "charaId", "charaIndexNumber" (the slot) and "isReborn" (boxed integers; 1 for
    // a student restored from the saved floor, who stands there at once). The sink is the floor.
    static engine::Ref<HireCharaView> createWithParam(const engine::Dict& params,
                                                      VeskCallBack* sink);
    virtual bool init(const engine::Dict& params, VeskCallBack* sink);

    void onFrame(unsigned now);
    // True only for a student standing idle; its animation starts on the next frame.
    bool onPicked();
    // A hire that could not be saved: the student stands in its slot again, waiting.
    void standAgain();
    void setCharaPos();

    // The design point a slot's student is centred on.
    static engine::Vec2 floorPositionOfSlot(int slot);

    int charaId() const { return charaId_; }
    int slot() const { return slot_; }
    bool isNew() const { return isNew_; }
    int state() const { return state_; }
    engine::Vec2 floorPosition() const { return floorPosition_; }

private:
    void addPieces();
    void breathe();
    void startLeaving();

    VeskCallBack* eventSink_ = nullptr;
    bool isNew_ = false;
    int charaId_ = 0;
    int slot_ = 0;
    int state_ = kFadingIn;
    int frameCounter_ = 0;
    int idleFrame_ = 0;
    int isReborn_ = 0;
    engine::Vec2 floorPosition_;
    engine::Size viewSize_{150, 150};
    float baseScale_ = 1;
    float currentScale_ = 1;
    float scaleStep_ = 0;
};
