/*
 * Walks a frame's draws from last to first, gathering the boxes that later draws overwrite, and
 * works out for each draw whether it is hidden or which of its rows stay in sight. A draw is
 * tested before its own box is gathered, so only later draws can hide it. Results keep the order
 * of the input.
 */
#include "engine/render/RendererCover.h"

#include <algorithm>

namespace engine {

using Box = RendererRaster::Box;

bool RendererCover::contains(const Box& outer, const Box& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

void RendererCover::add(std::vector<Box>& covered, Box box) {
    // A row of tabs side by side, or a bar over a strip, reads as one box.
    for (std::size_t i = 0; i < covered.size();) {
        const Box& o = covered[i];
        bool sideBySide =
            o.y == box.y && o.h == box.h && o.x <= box.x + box.w && box.x <= o.x + o.w;
        bool stacked = o.x == box.x && o.w == box.w && o.y <= box.y + box.h && box.y <= o.y + o.h;
        if (contains(o, box))
            return;
        // Each of these unions is exactly a rectangle, so no unpainted pixel gets claimed: x 0-10
        // and 10-20 with equal y and height become 0-20.
        if (contains(box, o) || sideBySide || stacked) {
            int x0 = std::min(o.x, box.x), y0 = std::min(o.y, box.y);
            int x1 = std::max(o.x + o.w, box.x + box.w), y1 = std::max(o.y + o.h, box.y + box.h);
            box = {x0, y0, x1 - x0, y1 - y0};
            covered.erase(covered.begin() + static_cast<long>(i));
            // The grown box may now meet boxes already passed over, so the search restarts; each
            // restart has removed one box, so it ends.
            i = 0;
            continue;
        }
        ++i;
    }
    covered.push_back(box);
}

std::vector<RendererCover::Shown> RendererCover::shown(const std::vector<Draw>& draws) {
    std::vector<Shown> result(draws.size());
    std::vector<Box> covered;
    for (std::size_t i = draws.size(); i-- > 0;) {
        const Draw& d = draws[i];
        const Box& t = d.touches;
        Shown& s = result[i];
        // One gathered box must hold the whole draw; several that cover it only together do not
        // count here.
        bool hidden = t.w <= 0 || t.h <= 0 ||
                      std::any_of(covered.begin(), covered.end(),
                                  [&](const Box& c) { return contains(c, t); });
        if (!hidden && d.byRows) {
            // The rows that boxes right across it leave in sight.
            std::vector<Rows> open{{t.y, t.y + t.h}};
            for (const Box& c : covered) {
                if (c.x > t.x || c.x + c.w < t.x + t.w)
                    continue;
                std::vector<Rows> left;
                for (const Rows& r : open) {
                    // Rows 0-10 cut by a box over 3-6 leave 0-3 and 6-10; a box outside the range
                    // leaves it whole.
                    if (c.y > r.top)
                        left.push_back({r.top, std::min(r.bottom, c.y)});
                    if (c.y + c.h < r.bottom)
                        left.push_back({std::max(r.top, c.y + c.h), r.bottom});
                }
                open.swap(left);
            }
            hidden = open.empty();
            // A single range of full height is not stored, since empty rows already mean the whole
            // draw.
            if (!hidden && !(open.size() == 1 && open[0].top == t.y && open[0].bottom == t.y + t.h))
                s.rows = std::move(open);
        }
        s.hidden = hidden;
        if (d.overwrites && t.w > 0 && t.h > 0)
            add(covered, t);
    }
    return result;
}

}  // namespace engine
