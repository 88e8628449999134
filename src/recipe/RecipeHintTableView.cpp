/*
 * Shows the found hints as a scrolling list with two sort buttons and a close button at its foot,
 * and hands the outcome to its sink. calcData joins the shared hint table with the saved keys into
 * rows_, and the table view then asks numberOfCells, cellSize and cellAtIndex, which read rows_ by
 * index. A change of order therefore has to rebuild rows_ before it reloads the table. A pick
 * comes up from a cell through eventFromView and a close from the button; both tell the sink first
 * and then take the view off its parent.
 */
#include "src/recipe/RecipeHintTableView.h"

#include <algorithm>
#include <cstdint>

#include "engine/scene/Menu.h"
#include "src/core/SavedKeys.h"
#include "src/core/VeskGlobalData.h"
#include "src/core/VeskSoundManager.h"
#include "src/core/VeskUtil.h"
#include "src/core/ViewEvents.h"
#include "src/recipe/RecipeBackdrop.h"
#include "src/recipe/RecipeHintTableViewCell.h"
#include "src/ui/ListFoot.h"
#include "src/ui/ViewHelper.h"

namespace {

constexpr const char* kLeftSort = "Images/recipe/recipe_sort_l.png";
constexpr const char* kRightSort = "Images/recipe/recipe_sort_r.png";
constexpr const char* kClose = "Images/util/button_tape/tape_button_close.png";
constexpr engine::Color3B kActiveTint{255, 200, 200};
constexpr engine::Color3B kWhite{255, 255, 255};
// The space left above the list for the top of the screen.
constexpr float kTopMargin = 40;
// Mode 1 keeps the found time in front and puts the higher student id first among hints found
// at the same moment.
constexpr uint32_t kStudentKeyBase = 20000;

// Asks whether a value came back for the key, not which one, so for the mode 1 filter a form that
// was made and a student who was hired count alike.
bool isPresent(const std::string& base, int id, int type) {
    return !VeskUtil::getValueFromUserDetaul(VeskUtil::numberedKey(base, id), type).isNull();
}

}  // namespace

engine::Ref<RecipeHintTableView> RecipeHintTableView::create(const engine::Value& offset,
                                                             VeskCallBack* sink) {
    engine::Ref<RecipeHintTableView> view = engine::make<RecipeHintTableView>();
    return view->init(offset, sink) ? view : nullptr;
}

bool RecipeHintTableView::init(const engine::Value& offset, VeskCallBack* sink) {
    sink_ = sink;
    float s = VeskGlobalData::sharedManager()->screenScale;
    engine::Size canvas = VeskGlobalData::getWinSize();
    cellBase_ = {canvas.width, 80 * s};
    float screenHeight = VeskUtil::convert480HeightToScreenHeight(480);
    // The design is 480 high and b is the screen's lower edge in those units: a screenHeight of
    // 568 gives b = -88, and one of 480 gives 0.
    auto b = static_cast<float>(static_cast<int>(480 - screenHeight));
    RecipeBackdrop::addWhiteVeil(this, b);

    // The mode and its rows must be set before reloadData below, because the table view reads
    // rows_ through the data source calls.
    sortMode_ = 1;
    rows_ = calcData(sortMode_);
    setContentSize(canvas);
    // ListFoot::kTop is taken off the height here and added to the origin below, so it cancels out
    // at the upper edge: with screenHeight 568 and b = -88 that edge lies at -88 + 568 - 40 = 440,
    // and a taller foot shortens the list from below.
    engine::Ref<engine::TableView> list = engine::TableView::create(
        this, {canvas.width, (screenHeight - kTopMargin - ListFoot::kTop) * s});
    ViewHelper::setOriginWithOutAnchor(list, 0, b + ListFoot::kTop);
    list->setDelegate(this);
    addChild(list, 0, kTableTag);
    list->reloadData();

    // Placed from b, the foot keeps to the bottom of the screen on every shape.
    ListFoot::addBand(this, b);
    addSortButton(kLeftSort, 0, {52, b}, kLeftSortTag, "hintSortNewButton");
    addSortButton(kRightSort, 1, {142, b}, kRightSortTag, "hintSortAllButton");
    tintSortButtons();

    engine::Ref<engine::Menu> close = ViewHelper::createImageButtonAsSingle(
        kClose, [this](engine::MenuItem*) { onCloseHintView(); });
    ViewHelper::setScale(close, ListFoot::kCloseSize.x, ListFoot::kCloseSize.y);
    ListFoot::place(close, ListFoot::kCloseX, b);
    close->setName("hintListCloseButton");
    addChild(close, 2);

    // Restored after reloadData, once the rows are laid out. The two integers are the pair
    // onCloseHintView sent earlier; anything but an array of at least two leaves the list where
    // the reload put it.
    if (offset.isArray() && offset.asArray().size() >= 2) {
        list->setContentOffset({static_cast<float>(offset.asArray()[0].asInt()),
                                static_cast<float>(offset.asArray()[1].asInt())},
                               false);
    }
    return true;
}

// The two tags serve different readers: itemTag sits on the menu item and tells onSort which order
// was tapped, while menuTag marks the menu as a child of this view so that tintSortButtons can
// find it.
void RecipeHintTableView::addSortButton(const std::string& path, int itemTag, engine::Vec2 centre,
                                        int menuTag, const std::string& name) {
    engine::Ref<engine::Menu> button = ViewHelper::createImageButtonAsSingleWithTag(
        path, [this](engine::MenuItem* item) { onSort(item); }, itemTag);
    ViewHelper::setScale(button, 84, ListFoot::kButtonHeight);
    ListFoot::place(button, centre.x, centre.y);
    button->setName(name);
    addChild(button, 2, menuTag);
}

engine::TableView* RecipeHintTableView::table() const {
    return dynamic_cast<engine::TableView*>(childByTag(kTableTag));
}

// Builds fresh rows from copies, so the shared hint table keeps its own columns. A hint without a
// saved found value is dropped in both modes; mode 1 also drops a hint whose student already has a
// saved state.
engine::Array RecipeHintTableView::calcData(int sortMode) {
    engine::Array kept;
    for (const engine::Value& hint : VeskGlobalData::sharedManager()->recipeHintTable) {
        int id = VeskUtil::intFieldAt(hint, 0);
        engine::Value found = VeskUtil::getValueFromUserDetaul(
            VeskUtil::numberedKey(SAVED_KEY_FOUND_RECIPE_HINT_LIST, id), VeskUtil::kStringValue);
        if (found.isNull())
            continue;
        if (sortMode == 1 && isPresent(SAVED_KEY_CHARA_STATE, id, VeskUtil::kIntValue))
            continue;
        engine::Array row = hint.asArray();
        // Cuts or pads the row to exactly four columns, so that the line count lands in column 4
        // and the sort key in column 5, where rowHeight and sortInfoArray look for them.
        row.resize(4);
        // The hint's lines are joined by "+", so a text such as "a+b+c" counts as 3.
        auto lines = VeskUtil::splitString(VeskUtil::fieldAt(hint, 3), "+").size();
        row.emplace_back(std::to_string(lines));
        uint32_t key = VeskUtil::parseUnsigned(found.asString());
        if (sortMode == 1)
            key = key - static_cast<uint32_t>(id) + kStudentKeyBase;
        row.emplace_back(std::to_string(key));
        kept.emplace_back(std::move(row));
    }
    return VeskUtil::sortInfoArray(kept, 5, true);
}

// A line takes 25 units plus 20 of padding, but at least 70, and 40 more go on top: 2 lines give
// max(70, 70) + 40 = 110, 3 lines give 95 + 40 = 135. The first row is 2.5 times as high, cut to a
// whole number, so 135 becomes 337.
float RecipeHintTableView::rowHeight(int index) const {
    int lines = VeskUtil::intFieldAt(rows_[static_cast<std::size_t>(index)], 4);
    auto height = static_cast<float>(std::max(lines * 25 + 20, 70) + 40);
    return index == 0 ? static_cast<float>(static_cast<int>(height * 2.5f)) : height;
}

int RecipeHintTableView::numberOfCells(engine::TableView&) {
    return static_cast<int>(rows_.size());
}

engine::Size RecipeHintTableView::cellSize(engine::TableView&, int index) {
    return {cellBase_.width, rowHeight(index) * VeskGlobalData::sharedManager()->screenScale};
}

engine::Ref<engine::TableViewCell> RecipeHintTableView::cellAtIndex(engine::TableView& list,
                                                                    int index) {
    // A cell that scrolled out is used again if it is of the right type; otherwise cell stays null
    // and a new one is built.
    engine::Ref<RecipeHintTableViewCell> cell;
    if (engine::Ref<engine::TableViewCell> reused = list.dequeueCell())
        cell = engine::Ref<RecipeHintTableViewCell>(
            dynamic_cast<RecipeHintTableViewCell*>(reused.get()));
    if (!cell) {
        cell = RecipeHintTableViewCell::create();
        cell->initCell(cellSize(list, index), this);
    }
    // Needed for reused cells too, since the last row they showed may have had another height. The
    // content size is in screen units, while reDrawCell gets the unscaled 320-wide design size.
    cell->setContentSize(cellSize(list, index));
    cell->reDrawCell(rows_[static_cast<std::size_t>(index)], {320, rowHeight(index)}, index == 0);
    return cell;
}

// Picks arrive through eventFromView, so touches on a row and scrolling need no answer here.
void RecipeHintTableView::cellTouched(engine::TableView&, engine::TableViewCell&) {}
void RecipeHintTableView::scrollViewDidScroll(engine::ScrollView&) {}
void RecipeHintTableView::scrollViewDidZoom(engine::ScrollView&) {}

void RecipeHintTableView::tintSortButtons() {
    childByTag(kLeftSortTag)->setColor(sortMode_ == 1 ? kActiveTint : kWhite);
    childByTag(kRightSortTag)->setColor(sortMode_ == 2 ? kActiveTint : kWhite);
}

// Item tag 0 stands for mode 1 and the other button, tag 1, for mode 2.
void RecipeHintTableView::onSort(engine::MenuItem* item) {
    sortMode_ = item->tag() == 0 ? 1 : 2;
    tintSortButtons();
    VeskSoundManager::playCommonCategoryChangeSound();
    rows_ = calcData(sortMode_);
    table()->reloadData();
}

void RecipeHintTableView::onCloseHintView() {
    // Holds a reference to the view until the function returns, since removeFromParent gives up
    // the parent's one.
    engine::Ref<RecipeHintTableView> keep(this);
    engine::Vec2 offset = table()->contentOffset();
    if (sink_) {
        // The offset goes out as whole numbers, cut toward zero, so -120.7 is sent as -120.
        sink_->eventFromView(ViewEvent::onCloseHintView,
                             engine::Array{static_cast<int>(offset.x), static_cast<int>(offset.y)});
    }
    VeskSoundManager::playCommonCategoryChangeSound();
    removeFromParent();
}

// Cells send here because initCell was given this view. Unlike a close, a pick passes no scroll
// offset on, so the desk keeps the one it had.
void RecipeHintTableView::eventFromView(const std::string& name, const engine::Value& object) {
    if (name != ViewEvent::onHintSelected)
        return;
    engine::Ref<RecipeHintTableView> keep(this);
    if (sink_)
        sink_->eventFromView(ViewEvent::onHintSelected, object.asInt());
    removeFromParent();
}
