/*
 * Lays glyph boxes out in rows on pages. pack tries growing page sizes, running packOn afresh for
 * each, until one page holds everything or the largest size is reached; scaled then multiplies a
 * finished layout without packing again.
 */
#include "tools/fonts/PagePacker.h"

#include <algorithm>
#include <numeric>

namespace bmfont {

std::optional<Packing> PagePacker::packOn(const std::vector<BoxSize>& boxes, int width, int height,
                                          int gap) {
    // Sorting indices leaves places in the caller's order. Equal heights keep their input order,
    // so the same boxes give the same layout.
    std::vector<std::size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&boxes](std::size_t a, std::size_t b) {
        return boxes[a].height > boxes[b].height;
    });
    Packing packing{width, height, 1, std::vector<Placement>(boxes.size())};
    int x = gap;
    int y = gap;
    int rowHeight = 0;
    for (const std::size_t i : order) {
        const BoxSize& box = boxes[i];
        // Needs a gap on both sides: with gap 2, a 256 page takes boxes up to 252. Any box that
        // passes fits a fresh page, so the page break below needs no second check.
        if (box.width + 2 * gap > width || box.height + 2 * gap > height) {
            return std::nullopt;
        }
        if (x + box.width + gap > width) {
            x = gap;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        if (y + box.height + gap > height) {
            ++packing.pageCount;
            x = gap;
            y = gap;
            rowHeight = 0;
        }
        packing.places[i] = {packing.pageCount - 1, x, y};
        x += box.width + gap;
        rowHeight = std::max(rowHeight, box.height);
    }
    return packing;
}

std::optional<Packing> PagePacker::pack(const std::vector<BoxSize>& boxes, int maxSide, int gap) {
    int width = 256;
    int height = 256;
    while (true) {
        const auto packing = packOn(boxes, width, height, gap);
        const bool largest = width >= maxSide && height >= maxSide;
        if ((packing && packing->pageCount == 1) || largest) {
            return packing;
        }
        // Widens first, then evens out: 256x256, 512x256, 512x512, 1024x512.
        if (width > height) {
            height *= 2;
        } else {
            width *= 2;
        }
    }
}

// Gaps grow along with the places, while page numbers and the page count stay as they were.
Packing PagePacker::scaled(const Packing& packing, int scale) {
    Packing out = packing;
    out.pageWidth *= scale;
    out.pageHeight *= scale;
    for (Placement& place : out.places) {
        place.x *= scale;
        place.y *= scale;
    }
    return out;
}

}  // namespace bmfont
