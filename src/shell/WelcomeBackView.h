#pragma once

#include <string>
#include <vector>

#include "src/ui/ModalView.h"

// The small panel that greets a player back after a long absence with what happened meanwhile.
// It takes every touch, so the tap that closes it hires nobody behind it.
class WelcomeBackView : public ModalView {
public:
    static constexpr int kTouchPriority = -130;

    static engine::Ref<WelcomeBackView> create(const std::vector<std::string>& lines);
    WelcomeBackView() : ModalView(kTouchPriority) {}

    bool init(const std::vector<std::string>& lines);
    bool onTouchBegan(engine::Touch& touch) override;
    // Leaves at once, touches and all.
    void close();
};
