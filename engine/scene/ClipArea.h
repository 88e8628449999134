#pragma once

#include "engine/base/Geometry.h"

namespace engine {

// A node that shows its children only inside a world rectangle (a scroll view). Menus under it
// take no touch outside that rectangle, so a button scrolled out of sight cannot be pressed.
class ClipArea {
public:
    virtual ~ClipArea() = default;
    virtual Rect clipRect() const = 0;
};

}  // namespace engine
