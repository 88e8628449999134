#pragma once

#include <string>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

// One web view of the Java host, shown above the game's surface in one of the scene's slots.
class VeskWebView : public engine::Object {
public:
    static engine::Ref<VeskWebView> create();

    // Position and size in window points.
    void drawWebView(const std::string& url, int slot, int x, int y, int width, int height);
    void setHidden(bool hidden);
    void removeWebView();

    int slot() const { return slot_; }
    // 1 hidden, 0 shown, -1 before anything was asked.
    int hiddenFlag() const { return hidden_; }

    // Opens an address in the phone's browser or store.
    static void execOpenURL(const std::string& url);

private:
    int slot_ = -1;
    int hidden_ = -1;
};
