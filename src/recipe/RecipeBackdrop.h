#pragma once

#include <string>

#include "engine/scene/Node.h"

// The desk's full-screen pictures are drawn for screens up to 568 design units high (above that
// they go on with ViewHelper's top band); the lists' white veils cover the whole window.
class RecipeBackdrop {
public:
    static constexpr float kPictureHeight = 568;

    // A white veil over the whole window, however tall, under a full-screen list; bottom is the
    // window's bottom edge in the parent's design units.
    static void addWhiteVeil(engine::Node* parent, float bottom);
};
