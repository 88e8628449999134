#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Value.h"
#include "engine/ui/TableViewCell.h"
#include "src/ui/VeskCallBack.h"

// One found hint in the hint list: the president who gave it, the hint in a speech balloon in the
// company's colour, the student's number, a done mark once the form exists, and the button that
// picks the hint.
class RecipeHintTableViewCell : public engine::TableViewCell, public VeskCallBack {
public:
    static constexpr int kIconTag = 10025;
    static constexpr int kBalloonTag = 10026;
    static constexpr int kTriangleTag = 10027;
    static constexpr int kTextTag = 10028;
    static constexpr int kSeparatorTag = 10029;
    static constexpr int kDoneTag = 10030;
    static constexpr int kButtonTag = 10031;
    static constexpr int kNumberTag = 10032;

    static engine::Ref<RecipeHintTableViewCell> create();

    // Builds the cell's pieces once; table is the list that gets the choice.
    void initCell(engine::Size size, VeskCallBack* table);
    // Fills the cell with a list row; size is 320 x the row's height in design units.
    void reDrawCell(const engine::Value& row, engine::Size size, bool isFirst);
    void eventFromView(const std::string& name, const engine::Value& object) override;

private:
    VeskCallBack* table_ = nullptr;
    int studentId_ = 0;
};
