#pragma once

#include <cstdint>

#include "engine/base/Geometry.h"

namespace engine {

// Stand-ins for the slowest of SDL's software drawing paths, written straight into a 32-bit
// ARGB frame. Each computes exactly what SDL computes for the same draw, bit for bit (the
// renderer's tests hold them to it), only several pixels at a time.
class RendererRaster {
public:
    // Of one row of a picture, the columns from its first pixel not clear to past its last.
    struct Span {
        uint16_t from, to;
    };
    // A 32-bit ARGB picture in memory; pitch counts pixels. A source may come with its rows'
    // spans, so that what is clear around them is not even read.
    struct Pixels {
        uint32_t* data;
        int pitch;
        const Span* spans = nullptr;
    };
    // A rectangle of whole pixels, rows from the top.
    struct Box {
        int x, y, w, h;
    };

    // Whether these are built for this processor (they need its 128-bit vector instructions);
    // where not, every draw goes through SDL.
    static bool available();

    // The part of box inside limit (empty when they do not meet).
    static Box intersect(const Box& box, const Box& limit);

    // The box set to one colour, or to source pixels from (fromX, fromY), nothing blended.
    static void fill(Pixels frame, const Box& box, uint32_t colour);
    static void copy(Pixels frame, const Box& box, Pixels source, int fromX, int fromY);
    // A colour blended over the box: what SDL's blended rectangle fill writes.
    static void fillBlended(Pixels frame, const Box& box, Color4B colour);
    // Source pixels from (fromX, fromY) blended over the box, untinted and at full opacity:
    // what SDL's blit of a picture with its own alpha writes.
    static void blend(Pixels frame, const Box& box, Pixels source, int fromX, int fromY);
    // The same with the source's colours and alpha modulated by tint (anything but untinted
    // at full opacity): what SDL's modulating blit writes.
    static void blendTinted(Pixels frame, const Box& box, Pixels source, int fromX, int fromY,
                            Color4B tint);
};

}  // namespace engine
