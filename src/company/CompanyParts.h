#pragma once

#include <string>

#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "src/ui/ViewHelper.h"

// The pieces the company screen and the shop are built of, in design units.
class CompanyParts {
public:
    // A one-picture button. The item, the node a finger actually meets, carries the button's
    // name, so a script finds it in the dump where it is drawn.
    static engine::Ref<engine::Menu> button(const std::string& path, const std::string& name,
                                            ViewHelper::ButtonHandler handler, int itemTag = -1);
    // A picture stretched to w x h with its top-left corner at (x, y).
    static engine::Ref<engine::Sprite> picture(const std::string& path, float w, float h, float x,
                                               float y);
};
