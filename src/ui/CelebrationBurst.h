#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

// A short burst of confetti with a bright sound for a moment worth celebrating (a company
// unlocked, an upgrade bought, a company cleared). It goes over everything, the message that
// tells of the moment included, is over in under a second, takes no touch and removes itself.
class CelebrationBurst : public engine::Node {
public:
    static constexpr float kSeconds = 0.8f;
    static constexpr int kPieces = 14;

    static constexpr int kZOrder = 100;

    // Puts a burst in front of everything round what target draws, and plays the sound.
    static void playOn(engine::Node* target);
    // halfBox: half the size of what is celebrated, in points.
    static engine::Ref<CelebrationBurst> create(engine::Size halfBox);

    bool init(engine::Size halfBox);
};
