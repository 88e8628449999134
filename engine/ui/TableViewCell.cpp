/*
 * Makes blank cells, whose index is -1 until a table places them.
 */
#include "engine/ui/TableViewCell.h"

namespace engine {

Ref<TableViewCell> TableViewCell::create() {
    return make<TableViewCell>();
}

}  // namespace engine
