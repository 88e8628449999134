/*
 * Drives each frame and decides whether it is worth drawing. mainLoop moves the clock, runs the
 * posted jobs, updates the scheduler and then draws if the scene change count differs from the one
 * last shown. Swapping the scene or the overlay notes a change, so the next frame shows it, and
 * idleSeconds uses the same test to tell how long nothing will need doing.
 */
#include "engine/core/Director.h"

#include <limits>

#include "engine/action/ActionManager.h"
#include "engine/base/Clock.h"
#include "engine/base/MainQueue.h"
#include "engine/base/SceneChanges.h"
#include "engine/core/Scheduler.h"
#include "engine/render/PictureSet.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace engine {

Director& Director::shared() {
    static Director d;
    return d;
}

void Director::setContentScaleFactor(float factor) {
    contentScaleFactor_ = factor > 0 ? factor : 1;
    SceneChanges::note();
    PictureSet::chooseFor(contentScaleFactor_);
}

void Director::runWithScene(Ref<Scene> scene) {
    replaceScene(std::move(scene));
}

void Director::replaceScene(Ref<Scene> scene) {
    // Holds the old scene until its exit and cleanup are done. By then running_ is already the new
    // scene, so that is what runningScene() returns to code called from them.
    Ref<Scene> old = running_;
    running_ = std::move(scene);
    SceneChanges::note();
    if (old) {
        old->onExit();
        old->cleanup();
    }
    if (running_)
        running_->onEnter();
}

void Director::end() {
    replaceScene(nullptr);
    // Cleared last, so that a quit requested while the scene exits is dropped as well.
    quitRequested_ = false;
}

void Director::setOverlay(Ref<Node> overlay) {
    if (overlay_) {
        overlay_->onExit();
        overlay_->cleanup();
    }
    overlay_ = std::move(overlay);
    SceneChanges::note();
    if (overlay_)
        overlay_->onEnter();
}

void Director::mainLoop(double dt) {
    // Time goes on in the background too: the game reads it when it comes back.
    Clock::advance(dt);
    if (!animating_)
        return;
    ++frames_;
    MainQueue::shared().drain();
    Scheduler::shared().update(static_cast<float>(dt));
    if (drawEveryFrame_ && needsDraw())
        drawScene();
}

bool Director::needsDraw() const {
    // everDrawn_ forces the first frame, when both counts may still be 0.
    return !everDrawn_ || SceneChanges::count() != shownChanges_;
}

double Director::idleSeconds() const {
    if (!animating_)
        return std::numeric_limits<double>::infinity();
    if (needsDraw() || MainQueue::shared().pending() > 0 || ActionManager::shared().hasRunning())
        return 0;
    return Scheduler::shared().secondsToNextCall();
}

void Director::drawScene() {
    if (!renderer_ || !renderer_->isOpen())
        return;
    // Taken before drawing: a change made while the frame is drawn shows in the next one.
    shownChanges_ = SceneChanges::count();
    everDrawn_ = true;
    ++drawn_;
    prefetch_.beforeDraw(*renderer_, {running_.get(), overlay_.get()});
    renderer_->beginFrame({0, 0, 0, 255});
    if (running_)
        running_->visit(*renderer_, AffineTransform::identity());
    if (overlay_)
        overlay_->visit(*renderer_, AffineTransform::identity());
    renderer_->endFrame();
}

}  // namespace engine
