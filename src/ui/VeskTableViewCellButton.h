#pragma once

#include <string>

#include "engine/base/Dict.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Menu.h"
#include "src/ui/AlphaLayer.h"
#include "src/ui/VeskCallBack.h"

// One image button sized to a box, for table cells; a tap sends "onCellButton" with the cell
// button itself to the cell.
class VeskTableViewCellButton : public AlphaLayer {
public:
    static engine::Ref<VeskTableViewCellButton> create(const engine::Dict& params,
                                                       VeskCallBack* sink);

    // The parameters are not read.
    virtual bool init(const engine::Dict& params, VeskCallBack* sink);

    // The box is w x h design units; returns the one-button menu.
    engine::Menu* createButton(const std::string& path, engine::Size size);
    // Kept for the cells that call it; a cell button is always usable.
    void setValid(bool valid);

private:
    void onButton();

    VeskCallBack* sink_ = nullptr;
};
