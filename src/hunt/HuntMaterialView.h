#pragma once

#include "engine/base/Dict.h"
#include "engine/base/Geometry.h"
#include "src/ui/AlphaLayer.h"
#include "src/ui/VeskCallBack.h"

// One word standing on the session floor: a plate with the word's text on one or two lines and
// its red highlight, the new mark for a word never held, a fade-in, a slow float while it waits,
// and the pick-up that tells the scene first that it was harvested and then that it has gone.
// The scene's frame loop drives it; it has no timers of its own.
class HuntMaterialView : public AlphaLayer {
public:
    enum State { kAppearing = 0, kWaiting = 1, kPicked = 2, kLeaving = 3, kGone = 4 };

    static constexpr int kPlateTag = 10025;
    static constexpr int kFirstLineTag = 10028;
    static constexpr int kSecondLineTag = 10029;
    static constexpr int kNewMarkTag = 10030;
    // Frames of a fade-in, of one float cycle and of the pick-up before the word is gone.
    static constexpr int kAppearFrames = 12;
    static constexpr int kFloatCycleFrames = 131;
    static constexpr int kLeaveFrames = 15;

    // Parameters: "materialId", "targetIndex", "isReborn", "materialCategory" (integers) and
    // "parent" (the sink, as an object). Null for a word the master does not know.
    static engine::Ref<HuntMaterialView> createWithParam(const engine::Dict& params,
                                                         VeskCallBack* parent);

    virtual bool init(const engine::Dict& params, VeskCallBack* parent);

    // Puts the plate's centre on a slot position (design units); lower words stand in front.
    void initMaterialPos(engine::Vec2 position);
    void onFrame(unsigned now);
    // True when the word was waiting and is now picked.
    bool onPicked();
    // A harvest that could not be saved: the word waits where it stood.
    void standAgain();

    int state() const { return state_; }
    int materialId() const { return materialId_; }
    int materialCategory() const { return materialCategory_; }
    int targetIndex() const { return targetIndex_; }
    int lineCount() const { return lineCount_; }
    engine::Vec2 basePosition() const { return basePosition_; }
    engine::Vec2 floatOffset() const { return floatOffset_; }
    engine::Size plateSize() const { return plateSize_; }

private:
    void buildPlate(const engine::Value& row);
    void placeAt(engine::Vec2 design);
    void floatStep();

    VeskCallBack* parent_ = nullptr;
    int state_ = kAppearing;
    int frameCount_ = 0;
    int isReborn_ = 0;
    int lineCount_ = 1;
    engine::Vec2 floatOffset_;
    engine::Vec2 basePosition_;
    engine::Size plateSize_;
    int materialId_ = 0;
    int materialCategory_ = 1;
    int targetIndex_ = 0;
};
