/*
 * Keeps cells only for the rows in sight. reloadData measures the rows into running sums and sets
 * the offset; that move, like every later scroll, reaches layoutCells through scrolled(), which
 * recycles cells that left and asks the data source for those that came in. Lookups by height are
 * binary searches in the same sums, so these must never decrease.
 */
#include "engine/ui/TableView.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

Ref<TableView> TableView::create(TableViewDataSource* dataSource, Size viewSize) {
    Ref<TableView> table = make<TableView>();
    table->setDataSource(dataSource);
    // No rows are measured yet, so this lays out no cells; they appear after reloadData().
    table->setViewSize(viewSize);
    return table;
}

TableView::TableView() {
    setDirection(Direction::Vertical);
}

void TableView::setDelegate(TableViewDelegate* delegate) {
    delegate_ = delegate;
    // The base keeps its own pointer for scroll events, so both must be set.
    ScrollView::setDelegate(delegate);
}

void TableView::reloadData() {
    // Shown cells go back to the queue before their indices lose their meaning, and can be reused
    // by the layout below.
    while (!shown_.empty())
        recycle(shown_.begin()->first);
    measureRows();
    // Must precede the offset, whose minimum is computed from this size.
    container()->setContentSize({viewSize().width, rowStarts_.back()});
    setContentOffset(minContainerOffset(), false);
}

void TableView::measureRows() {
    rowStarts_.assign(1, 0);
    int count = dataSource_ ? std::max(0, dataSource_->numberOfCells(*this)) : 0;
    for (int i = 0; i < count; ++i) {
        // Negative heights count as 0 to keep the sums ascending: heights 40 and 60 give 0, 40,
        // 100.
        float height = std::max(0.0f, dataSource_->cellSize(*this, i).height);
        rowStarts_.push_back(rowStarts_.back() + height);
    }
}

Ref<TableViewCell> TableView::dequeueCell() {
    if (free_.empty())
        return nullptr;
    Ref<TableViewCell> cell = free_.front();
    free_.pop_front();
    return cell;
}

TableViewCell* TableView::cellAtIndex(int index) const {
    auto it = shown_.find(index);
    return it == shown_.end() ? nullptr : it->second.get();
}

std::vector<int> TableView::visibleIndices() const {
    std::vector<int> indices;
    for (const auto& [index, cell] : shown_)
        indices.push_back(index);
    return indices;
}

void TableView::scrolled() {
    layoutCells();
}

void TableView::layoutCells() {
    if (!dataSource_ || numberOfCells() == 0)
        return;
    // The part of the content in sight, in the content's own space.
    float scale = zoomScale();
    // Three rows of 50 in a view of 100 open at offset -50, so 50 to 150 is in sight: rows 1 and
    // 2. Row 0 only touches the edge and is left out.
    float bottom = -contentOffset().y / scale;
    float top = bottom + viewSize().height / scale;
    auto inSight = [&](int i) { return rowStarts_[i + 1] > bottom && rowStarts_[i] < top; };
    for (auto it = shown_.begin(); it != shown_.end();) {
        // The iterator advances first because recycle erases the entry. Recycling comes before
        // filling so that dequeueCell() can supply these cells.
        int index = (it++)->first;
        if (!inSight(index))
            recycle(index);
    }
    // The last row starting at or below the bottom edge; -1 when the edge is below the content,
    // hence the max with 0.
    auto first =
        std::upper_bound(rowStarts_.begin(), rowStarts_.end(), bottom) - rowStarts_.begin() - 1;
    for (int i = std::max(0, static_cast<int>(first)); i < numberOfCells() && rowStarts_[i] < top;
         ++i) {
        if (!inSight(i) || shown_.count(i))
            continue;
        Ref<TableViewCell> cell = dataSource_->cellAtIndex(*this, i);
        if (!cell) {
            Log::once("table-null-cell", "table: the data source gave no cell for a row");
            // The row stays blank and is asked for again at the next layout.
            continue;
        }
        cell->setIndex(i);
        cell->setPosition(0, rowStarts_[i]);
        if (cell->parent() != container())
            container()->addChild(cell);
        shown_[i] = cell;
    }
}

void TableView::recycle(int index) {
    auto it = shown_.find(index);
    if (it == shown_.end())
        return;
    // This reference keeps the cell alive once the map and the parent let go.
    Ref<TableViewCell> cell = it->second;
    shown_.erase(it);
    cell->removeFromParent();
    cell->setIndex(-1);
    free_.push_back(cell);
}

int TableView::indexAt(float y) const {
    if (numberOfCells() == 0 || y < 0 || y >= rowStarts_.back())
        return -1;
    // With starts 0, 50, 100, a height of 50 belongs to row 1, and a row of zero height is never
    // hit.
    return static_cast<int>(std::upper_bound(rowStarts_.begin(), rowStarts_.end(), y) -
                            rowStarts_.begin()) -
           1;
}

void TableView::tapped(Vec2 world) {
    if (!delegate_)
        return;
    // Converting to the container's space accounts for offset and zoom. The reference holds the
    // cell even if the delegate reloads the table.
    Ref<TableViewCell> cell = cellAtIndex(indexAt(container()->convertToNodeSpace(world).y));
    if (cell)
        delegate_->cellTouched(*this, *cell);
}

}  // namespace engine
