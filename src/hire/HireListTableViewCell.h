#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Value.h"
#include "engine/ui/TableViewCell.h"
#include "src/ui/VeskCallBack.h"

class HireListTableView;

// One row of the posting list: the form's paper, the student's face and hire value (once hired),
// its title, up to four words of its recipe with the stock of each, and a put button. The pieces
// are made once per cell and laid out again for every row the cell shows; the row's height h is
// measured from the cell's lower edge, so its pieces hang down from h.
class HireListTableViewCell : public engine::TableViewCell, public VeskCallBack {
public:
    static constexpr int kPaperTag = 10025;
    static constexpr int kFaceTag = 10026;
    static constexpr int kTitleTag = 10027;
    static constexpr int kValuePlateTag = 10029;
    static constexpr int kValueTag = 10030;
    static constexpr int kPutButtonTag = 10031;
    static constexpr int kSeparatorTag = 10032;
    static constexpr int kFirstTileTag = 10035;
    static constexpr int kFirstBalloonTag = 10040;
    static constexpr int kFirstStockTag = 10045;
    static constexpr int kWordPlaces = 4;

    static engine::Ref<HireListTableViewCell> create();

    void initCell(engine::Size size, HireListTableView* listView);
    // row: a character master row with the character state appended; size in design units.
    void reDrawCell(const engine::Value& row, engine::Size size, bool isFirst);
    // The put button was pressed: the list hears "onExecHire" with the row's character id.
    void eventFromView(const std::string& name, const engine::Value& object) override;

    int charaId() const { return charaId_; }

private:
    bool drawWord(int place, const engine::Array& words, float h);

    HireListTableView* listView_ = nullptr;
    int charaId_ = 0;
};
