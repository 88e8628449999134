#pragma once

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
};
