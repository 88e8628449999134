#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/ui/ScrollView.h"
#include "engine/ui/TableViewCell.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

namespace engine {

// A vertical list of cells over a scroll view. Cells are stacked from the bottom of the content
// (index 0 lowest), each as tall as the data source says. Only the cells in sight exist; those
// that scroll away wait in a queue for dequeueCell(). Loading opens the list at its top end.
// Neither the data source nor the delegate is owned.
class TableView : public ScrollView {
public:
    static Ref<TableView> create(TableViewDataSource* dataSource, Size viewSize);
    TableView();

    void setDataSource(TableViewDataSource* dataSource) { dataSource_ = dataSource; }
    void setDelegate(TableViewDelegate* delegate);

    // Asks the data source again for everything and shows the top end of the content.
    void reloadData();
    // A cell that scrolled out of sight, or null when none waits.
    Ref<TableViewCell> dequeueCell();
    // The cell shown for an index, or null when that row is out of sight.
    TableViewCell* cellAtIndex(int index) const;
    int numberOfCells() const { return static_cast<int>(rowStarts_.size()) - 1; }
    // The indices in sight, lowest first.
    std::vector<int> visibleIndices() const;

protected:
    void scrolled() override;
    void tapped(Vec2 world) override;

private:
    void measureRows();
    void layoutCells();
    void recycle(int index);
    // The row at a height of the content, or -1 outside every row.
    int indexAt(float y) const;

    TableViewDataSource* dataSource_ = nullptr;
    TableViewDelegate* delegate_ = nullptr;
    // Where each row begins, from the bottom of the content; the last entry is the total height.
    std::vector<float> rowStarts_{0};
    std::map<int, Ref<TableViewCell>> shown_;
    std::deque<Ref<TableViewCell>> free_;
};

}  // namespace engine
