#pragma once

#include <optional>
#include <vector>

namespace bmfont {

struct BoxSize {
    int width = 0;
    int height = 0;
};

struct Placement {
    int page = 0;
    int x = 0;
    int y = 0;
};

struct Packing {
    int pageWidth = 0;
    int pageHeight = 0;
    int pageCount = 0;
    std::vector<Placement> places;  // one for each box, in the order given
};

// Places glyph boxes on pages in rows, tallest first, with a gap between boxes.
class PagePacker {
public:
    // The smallest page (256 x 256 up to maxSide x maxSide, each step doubling one side) that
    // holds every box; several pages of the largest size when one is not enough. Nothing when a
    // box is larger than the largest page.
    static std::optional<Packing> pack(const std::vector<BoxSize>& boxes, int maxSide, int gap);
    // The same packing for boxes scale times as large: pages and places scaled.
    static Packing scaled(const Packing& packing, int scale);

private:
    static std::optional<Packing> packOn(const std::vector<BoxSize>& boxes, int width, int height,
                                         int gap);
};

}  // namespace bmfont
