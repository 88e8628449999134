#pragma once

#include "engine/base/Dict.h"
#include "engine/base/Geometry.h"
#include "engine/base/Value.h"
#include "engine/scene/MenuItem.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"
#include "src/ui/AlphaLayer.h"
#include "src/ui/VeskCallBack.h"

// The list of every word the player has held, with its stock, filtered by side. The recipe
// desk opens it to pick a word for a slot (drawType 1: a word with no stock is refused with
// message 25); the company screen opens it to buy words (drawType 2: the price shows, a cancel
// button closes it). The caller puts its top-left corner at the top of the screen.
class MaterialListTableView : public AlphaLayer,
                              public VeskCallBack,
                              public engine::TableViewDataSource,
                              public engine::TableViewDelegate {
public:
    static constexpr int kPickMode = 1;
    static constexpr int kPurchaseMode = 2;
    static constexpr int kFilterAll = 1;
    static constexpr int kFilterCompany = 2;
    static constexpr int kFilterStudent = 3;
    static constexpr int kTableTag = 10025;
    // The filter button of item tag t sits in a menu tagged kSortMenuTag + t.
    static constexpr int kSortMenuTag = 10125;
    static constexpr int kCancelTag = 10130;

    // Parameters: "drawType" (1 or 2) and "initViewType" (the first filter, 1 to 3).
    static engine::Ref<MaterialListTableView> create(const engine::Dict& params,
                                                     VeskCallBack* sink);

    virtual bool init(const engine::Dict& params, VeskCallBack* sink);

    // True once the word has been held, even when its stock is back at 0.
    static bool isMaterialHeld(int materialId);

    void onSort(engine::MenuItem* item);
    void onCloseMaterialListView();
    void eventFromView(const std::string& name, const engine::Value& object) override;

    int numberOfCells(engine::TableView& table) override;
    engine::Size cellSize(engine::TableView& table, int index) override;
    engine::Ref<engine::TableViewCell> cellAtIndex(engine::TableView& table, int index) override;
    void cellTouched(engine::TableView& table, engine::TableViewCell& cell) override;
    void scrollViewDidScroll(engine::ScrollView& view) override;
    void scrollViewDidZoom(engine::ScrollView& view) override;

    // The cancel button of either mode, at the right end of the filter buttons' row, on a parent
    // whose own y of the screen's bottom edge is screenBottom.
    static void placeCancelButton(engine::Node* cancel, float screenBottom);

    int filterType() const { return filterType_; }
    const engine::Array& rows() const { return rows_; }
    engine::TableView* table() const;

private:
    // The held words of the current filter, highest id first (the table shows row 0 lowest).
    void calcData();
    // b: the screen's bottom edge in the list's own units (below 0 on screens taller than 2:3).
    static float bottomOffset();
    // The top edge of the window under the filter buttons, in the list's own units.
    float windowTop() const;
    void addWindowAndButtons();
    void addSortButton(const char* path, int tag, float x, engine::Size size);
    void markSortButton(int tag);
    void onMaterialSelected(int materialId);

    int drawType_ = kPickMode;
    int filterType_ = kFilterAll;
    VeskCallBack* sink_ = nullptr;
    engine::Array rows_;
    engine::Size cellBase_;
};
