#pragma once

#include "engine/scene/Sprite.h"

// The money window: shows the saved 人事力 and is the one door through which it changes.
class CurrentMoneyView : public engine::Sprite {
public:
    static constexpr int kAmountTag = 10025;

    static engine::Ref<CurrentMoneyView> create();

    virtual bool init();
    // Shows the saved amount again.
    void updatePrice();
    // Saves the amount plus delta, never below 0, and shows it.
    void addPrice(int delta);
};
