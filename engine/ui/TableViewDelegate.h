#pragma once

#include "engine/ui/ScrollViewDelegate.h"

namespace engine {

class TableView;
class TableViewCell;

// Told when a cell is tapped (a touch that lifts without dragging), and of scrolling.
class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual void cellTouched(TableView& table, TableViewCell& cell) = 0;
};

}  // namespace engine
