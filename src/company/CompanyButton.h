#pragma once

#include <string>

#include "engine/scene/Menu.h"
#include "src/ui/ViewHelper.h"

// The one-picture buttons of the company screen and the shop. The item, the node a finger
// actually meets, carries the button's name, so a script finds it in the dump where it is drawn.
class CompanyButton {
public:
    static engine::Ref<engine::Menu> create(const std::string& path, const std::string& name,
                                            ViewHelper::ButtonHandler handler, int itemTag = -1);
};
