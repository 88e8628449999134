#pragma once

#include <string>

#include "engine/scene/Node.h"

// The desk's full-screen pictures are drawn for screens up to 568 design units high. On taller
// screens the band above them is filled with the picture's own top rows, stretched, so the
// bookshelf (or the creation's veil) goes on up to the top edge; the lists' white veils cover
// the whole window.
class RecipeBackdrop {
public:
    static constexpr float kPictureHeight = 568;

    // Adds the band to parent, after whatever it holds, and returns it; nothing (null) on screens
    // of 568 or less.
    static engine::Node* addTopBand(engine::Node* parent, const std::string& path);
    // A white veil over the whole window, however tall, under a full-screen list; bottom is the
    // window's bottom edge in the parent's design units.
    static void addWhiteVeil(engine::Node* parent, float bottom);
};
