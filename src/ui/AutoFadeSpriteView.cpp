/*
 * Plays a picture's short life as one action sequence: fade in, stay, fade out, then onDisappear,
 * which tells the sink and removes the sprite. initForDraw starts it after creation.
 */
#include "src/ui/AutoFadeSpriteView.h"

#include <vector>

#include "engine/action/Actions.h"
#include "engine/render/TextureCache.h"
#include "src/core/ViewEvents.h"

namespace {

bool isLongEnough(float seconds) {
    // Cuts to whole hundredths: 0.005 s gives 0 and is left out, 0.2 s gives 20.
    return static_cast<int>(seconds * 100) > 0;
}

}  // namespace

engine::Ref<AutoFadeSpriteView> AutoFadeSpriteView::createWithFilePath(const std::string& path) {
    engine::Ref<AutoFadeSpriteView> view = engine::make<AutoFadeSpriteView>();
    view->setTexture(engine::TextureCache::shared().get(path));
    return view;
}

void AutoFadeSpriteView::initForDraw(VeskCallBack* sink, int startOpacity, float showTime,
                                     float fadeInTime, float fadeOutTime) {
    // A null sink leaves an earlier one in place.
    if (sink)
        sink_ = sink;
    setOpacity(startOpacity & 0xFF);
    std::vector<engine::Ref<engine::Action>> steps;
    if (isLongEnough(fadeInTime))
        steps.push_back(engine::FadeTo::create(fadeInTime, 255));
    if (isLongEnough(showTime))
        steps.push_back(engine::DelayTime::create(showTime));
    if (isLongEnough(fadeOutTime))
        steps.push_back(engine::FadeTo::create(fadeOutTime, 0));
    // Added even when every timed step is left out, so the sprite still removes itself.
    steps.push_back(engine::CallFunc::create([this] { onDisappear(); }));
    runAction(engine::Sequence::create(std::move(steps)));
}

void AutoFadeSpriteView::onDisappear() {
    // Keeps the sprite alive if the sink or removeFromParent drops the last other reference.
    engine::Ref<AutoFadeSpriteView> keep(this);
    if (sink_)
        sink_->eventFromView(ViewEvent::onAutoFadeSpriteDisappeared, identifier_);
    removeFromParent();
}
