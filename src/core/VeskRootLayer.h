#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

// What the floors below the root scene may ask of it. The root scene implements it and puts
// itself in VeskGlobalData::rootLayer, so core and ui reach it without knowing its class.
class VeskRootLayer {
public:
    virtual ~VeskRootLayer() = default;
    // Blocks every touch while a view rebuilds itself, until unLockScreen.
    virtual void lockScreen() = 0;
    virtual void unLockScreen() = 0;
    // Tells the player that progress cannot be saved (the store refused a write).
    virtual void showSaveFailure() = 0;
    // Puts a passing effect in front of everything, the shell's messages included; the node
    // removes itself when it is done. Its position is taken in window points.
    virtual void showOnTop(engine::Ref<engine::Node> node) = 0;
};
