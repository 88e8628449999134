#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Value.h"
#include "engine/scene/MenuItem.h"
#include "engine/ui/TableView.h"
#include "src/ui/AlphaLayer.h"
#include "src/ui/VeskCallBack.h"

// The list of the hints found so far, newest at the top, that the desk opens with its hint
// button. Two orders: the hints whose form is still to be made (by when they were found), or
// every found hint.
class RecipeHintTableView : public AlphaLayer,
                            public VeskCallBack,
                            public engine::TableViewDataSource,
                            public engine::TableViewDelegate {
public:
    static constexpr int kTableTag = 10025;
    static constexpr int kLeftSortTag = 10125;
    static constexpr int kRightSortTag = 10126;

    // offset: nothing, or an array of two boxed integers, the scroll offset to open at.
    static engine::Ref<RecipeHintTableView> create(const engine::Value& offset, VeskCallBack* sink);

    virtual bool init(const engine::Value& offset, VeskCallBack* sink);

    void onSort(engine::MenuItem* item);
    void onCloseHintView();
    void eventFromView(const std::string& name, const engine::Value& object) override;

    int numberOfCells(engine::TableView& table) override;
    engine::Size cellSize(engine::TableView& table, int index) override;
    engine::Ref<engine::TableViewCell> cellAtIndex(engine::TableView& table, int index) override;
    void cellTouched(engine::TableView& table, engine::TableViewCell& cell) override;
    void scrollViewDidScroll(engine::ScrollView& view) override;
    void scrollViewDidZoom(engine::ScrollView& view) override;

    // The found hints of a sort mode, with the line count (column 4) and the sort key (column 5)
    // appended, in list order.
    static engine::Array calcData(int sortMode);

    int sortMode() const { return sortMode_; }
    const engine::Array& rows() const { return rows_; }
    engine::TableView* table() const;

private:
    void addSortButton(const std::string& path, int itemTag, engine::Vec2 centre, int menuTag,
                       const std::string& name);
    void tintSortButtons();
    // The row's height in design units.
    float rowHeight(int index) const;

    engine::Size cellBase_;
    VeskCallBack* sink_ = nullptr;
    int sortMode_ = 1;
    engine::Array rows_;
};
