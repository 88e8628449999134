#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

// Stand-ins for the slowest of SDL's software drawing paths, written straight into a 32-bit
// ARGB frame. Each computes exactly what SDL computes for the same draw, bit for bit (the
// renderer's tests hold them to it), only several pixels at a time.
class RendererRaster {
public:
    struct Runs;
    // A 32-bit ARGB picture in memory; pitch counts pixels. A source may come with its rows'
    // runs, so that what is clear is not even read and what is opaque is copied.
    struct Pixels {
        uint32_t* data;
        int pitch;
        const Runs* runs = nullptr;
    };
    // Of one row of a picture, columns from up to to that are all opaque, or that are worth
    // blending (what lies between two runs is clear).
    struct Run {
        uint16_t from, to;
        bool opaque;
    };
    // A picture's runs, row by row: row y's are runs[rows[y]] up to runs[rows[y + 1]]. Found
    // once for a picture drawn again and again; short opaque or clear stretches between
    // blended ones are blended with them.
    struct Runs {
        std::vector<Run> runs;
        std::vector<uint32_t> rows;
        static Runs of(Pixels picture, int w, int h);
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
