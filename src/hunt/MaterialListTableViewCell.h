#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Value.h"
#include "engine/ui/TableViewCell.h"
#include "src/ui/VeskCallBack.h"

// One word of the stock list: its side's tint, name, stock (and price for the company screen),
// description and the button that picks or buys it. Its button tells the list which word it is.
class MaterialListTableViewCell : public engine::TableViewCell, public VeskCallBack {
public:
    static constexpr int kTintTag = 10025;
    static constexpr int kFrameTag = 10026;
    static constexpr int kNameTag = 10027;
    static constexpr int kStockTag = 10028;
    static constexpr int kValueTag = 10029;
    static constexpr int kDescriptionTag = 10031;
    static constexpr int kButtonTag = 10033;

    static engine::Ref<MaterialListTableViewCell> create();

    // Builds the parts once; drawType 1 picks (recipe desk), 2 buys (company screen).
    void initCell(engine::Size size, VeskCallBack* table, int drawType);
    // Shows a word master row in a cell of size (design units).
    void reDrawCell(const engine::Value& row, engine::Size size, bool isFirst);
    void eventFromView(const std::string& name, const engine::Value& object) override;

    int materialId() const { return materialId_; }

private:
    VeskCallBack* table_ = nullptr;
    int drawType_ = 1;
    int materialId_ = 0;
};
