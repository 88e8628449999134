#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Value.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"
#include "src/ui/VeskCallBack.h"

// The posting list that opens over the hiring floor: one row for every form found on the recipe
// desk, ordered by hire value (the list opens at its dearest end), filtered by three sort buttons
// (all, words in stock, never hired), with the count of forms the staff can still take at the top.
// A row's put button asks the floor to put that form ("onExecHire" with the id) or, when its words
// are short, shows message 25. The close button tells the floor "onCloseHireListView" and removes
// the list.
class HireListTableView : public engine::Layer,
                          public VeskCallBack,
                          public engine::TableViewDataSource,
                          public engine::TableViewDelegate {
public:
    static constexpr int kTableTag = 10025;
    static constexpr int kFirstSortButtonTag = 10126;
    static constexpr int kCountLabelTag = 10129;
    static constexpr int kCloseButtonTag = 10130;

    enum SortMode { kAll = 1, kWordsInStock = 2, kNotHired = 3 };

    static engine::Ref<HireListTableView> create(VeskCallBack* sink);
    virtual bool init(VeskCallBack* sink);

    void scrollViewDidScroll(engine::ScrollView& view) override;
    void scrollViewDidZoom(engine::ScrollView& view) override;
    void cellTouched(engine::TableView& table, engine::TableViewCell& cell) override;
    engine::Size cellSize(engine::TableView& table, int index) override;
    engine::Ref<engine::TableViewCell> cellAtIndex(engine::TableView& table, int index) override;
    int numberOfCells(engine::TableView& table) override;
    void eventFromView(const std::string& name, const engine::Value& object) override;
    bool onTouchBegan(engine::Touch& touch) override;

    void calcData();
    void reloadTableData();
    void shouldReloadData();
    void reDrawTable();
    void onSort(engine::MenuItem* button);
    void onCloseHireListView();
    void reDrawPuttableCountLabel(int count);
    // Design units: 80 for the form, 20 for each word of its recipe.
    static int getCellHightFromInfo(const engine::Value& row);

    int sortMode() const { return sortMode_; }
    const engine::Array& rows() const { return rows_; }
    engine::TableView* table() const;

private:
    void addSortButtons();
    void tintSortButtons();
    float rowHeight(int index) const;

    int sortMode_ = kAll;
    VeskCallBack* eventSink_ = nullptr;
    engine::Array rows_;
    engine::Size cellSize_;
};
