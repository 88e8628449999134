#pragma once

#include <functional>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/core/PicturePrefetch.h"

namespace engine {

class Node;
class Renderer;
class Scene;

// Owns the frame loop and the running scene. One frame: the main-thread queue, then the
// scheduler (updates, timers, actions), then drawing.
class Director {
public:
    static Director& shared();

    // Window size in points; points are window pixels.
    Size winSize() const { return winSize_; }
    void setWinSize(Size size) { winSize_ = size; }

    // A picture's content size is its pixel size divided by this factor. Setting it chooses the
    // picture set that fits the window.
    float contentScaleFactor() const { return contentScaleFactor_; }
    void setContentScaleFactor(float factor);

    double frameInterval() const { return frameInterval_; }
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }

    // The frame loop runs only while animating; the app stops it in the background.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    // The game asks the program to end (the player said yes to quitting); the loop that runs
    // the frames ends at its next turn.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    void runWithScene(Ref<Scene> scene);
    void replaceScene(Ref<Scene> scene);
    Scene* runningScene() const { return running_.get(); }
    // Ends the running scene (exit and release), and any quit it asked for; the app does this
    // before shutting down.
    void end();

    // A node drawn above the running scene whatever scene runs (the host's own views).
    void setOverlay(Ref<Node> overlay);
    Node* overlay() const { return overlay_.get(); }

    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* renderer() const { return renderer_; }

    // Headless runs leave drawing to the moments a picture is asked for; a window draws a frame
    // whenever what it shows has changed.
    void setDrawEveryFrame(bool draw) { drawEveryFrame_ = draw; }

    // One frame of dt seconds. While the animation is stopped only the virtual clock moves.
    void mainLoop(double dt);
    // Draws the running scene without advancing time (screenshots).
    void drawScene();
    unsigned long frameCount() const { return frames_; }
    unsigned long framesDrawn() const { return drawn_; }
    // Whether something shown has changed since the last frame drawn.
    bool needsDraw() const;
    // How long the loop may wait before a frame has anything to do: 0 with a change to draw,
    // work from other threads, an action running or an update every frame; otherwise the time
    // to the next timer (infinity with none).
    double idleSeconds() const;

private:
    Size winSize_{640, 1136};
    float contentScaleFactor_ = 1;
    double frameInterval_ = 1.0 / 60;
    bool animating_ = true;
    bool quitRequested_ = false;
    bool drawEveryFrame_ = true;
    Ref<Scene> running_;
    Ref<Node> overlay_;
    Renderer* renderer_ = nullptr;
    PicturePrefetch prefetch_;
    unsigned long frames_ = 0;
    unsigned long drawn_ = 0;
    // The count of scene changes the last frame drawn showed.
    unsigned long shownChanges_ = 0;
    bool everDrawn_ = false;
};

}  // namespace engine
