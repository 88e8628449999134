#pragma once

#include <string>

#include "engine/scene/Sprite.h"
#include "src/ui/VeskCallBack.h"

// A picture that fades in, stays, fades out and removes itself: the short pop-up marks and
// notices of the floors.
class AutoFadeSpriteView : public engine::Sprite {
public:
    static engine::Ref<AutoFadeSpriteView> createWithFilePath(const std::string& path);

    // Times in seconds; a step shorter than 0.01 s is left out. The sink may be null.
    void initForDraw(VeskCallBack* sink, int startOpacity, float showTime, float fadeInTime,
                     float fadeOutTime);
    // Tells the sink (when there is one) and leaves the parent.
    void onDisappear();

private:
    VeskCallBack* sink_ = nullptr;
    // Sent with the disappearance; every view of the game leaves it at 0.
    int identifier_ = 0;
};
