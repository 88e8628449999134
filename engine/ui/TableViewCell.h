#pragma once

#include "engine/scene/Node.h"

namespace engine {

// One row of a table view. The table places it (its position is the row's lower-left corner in
// the table's content) and hands it back for reuse once it scrolls out of sight.
class TableViewCell : public Node {
public:
    static Ref<TableViewCell> create();

    // The row it shows; -1 while it waits for reuse.
    int index() const { return index_; }
    void setIndex(int index) { index_ = index; }

private:
    int index_ = -1;
};

}  // namespace engine
