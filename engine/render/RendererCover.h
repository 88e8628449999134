#pragma once

#include <vector>

#include "engine/render/RendererRaster.h"

namespace engine {

// Which draws of a frame later draws paint over entirely, so they need not be drawn at all; a
// picture drawn at its own size, row for row, is drawn only in the rows that stay in sight.
class RendererCover {
public:
    struct Draw {
        RendererRaster::Box touches;  // every pixel the draw may change, or more
        bool overwrites = false;      // it sets every pixel of touches, whatever lay there
        bool byRows = false;          // its rows can be drawn apart (an unscaled picture)
        // Drawn within a smaller clip, it sets exactly the pixels there that it sets drawn whole.
        bool cutExactly = false;
    };
    struct Rows {
        int top, bottom;  // from top, up to but not including bottom
    };
    struct Shown {
        bool hidden = false;
        std::vector<Rows> rows;  // when not empty, only these rows of a draw by rows
    };

    // What of each draw, in drawing order, is left to draw.
    static std::vector<Shown> shown(const std::vector<Draw>& draws);

private:
    // The boxes already known to be painted over, merged where they meet edge to edge.
    static void add(std::vector<RendererRaster::Box>& covered, RendererRaster::Box box);
    static bool contains(const RendererRaster::Box& outer, const RendererRaster::Box& inner);
};

}  // namespace engine
