#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class TableView;
class TableViewCell;

// What a table view shows: how many cells, how tall each is and the cell for an index. A cell
// for an index should come from table.dequeueCell() when one is free, else be made new.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual int numberOfCells(TableView& table) = 0;
    virtual Size cellSize(TableView& table, int index) = 0;
    virtual Ref<TableViewCell> cellAtIndex(TableView& table, int index) = 0;
};

}  // namespace engine
