#include "src/hire/HireListTableView.h"

#include <cmath>
#include <cstdio>

#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "src/core/DesignSpace.h"
#include "src/core/VeskGlobalData.h"
#include "src/core/VeskSoundManager.h"
#include "src/core/VeskUtil.h"
#include "src/core/ViewEvents.h"
#include "src/hire/HireListTableViewCell.h"
#include "src/ui/ListFoot.h"
#include "src/ui/ViewHelper.h"

namespace {

constexpr int kWordsShortMessage = 25;
constexpr engine::Color3B kChosenTint{255, 200, 200};
constexpr engine::Color3B kPlainTint{255, 255, 255};

// The foot of the list: one row of the three sort buttons and the close button.
struct SortButton {
    const char* picture;
    const char* name;
    float x;
    float width;
};
constexpr SortButton kSortButtons[] = {
    {"Images/saiyou/saiyou_sort_all.png", "sortAllButton", 46, 80},
    {"Images/saiyou/saiyou_sort_material.png", "sortMaterialButton", 121, 62},
    {"Images/saiyou/saiyou_sort_not_hire.png", "sortNotHiredButton", 187, 62},
};
// The count tape's lower edge, below the top of the screen.
constexpr float kTapeDepth = 42;
// Rows stay readable without the floor showing through as part of them.
constexpr engine::Color4B kVeil{255, 255, 255, 245};
// Touches on the foot go to its buttons before the table's rows: one step above the menus, still
// below the message dialogs.
constexpr int kFootTouchPriority = -129;

int charaState(int charaId) {
    return VeskGlobalData::getCharaState(charaId);
}

// The panel's own y of a height above the bottom edge of the screen: the panel hangs from the top.
float aboveScreenBottom(float y) {
    // When the conversion leaves 480 unchanged the correction is 0 and y is used as it stands.
    return y + (480 - VeskUtil::convert480HeightToScreenHeight(480));
}

}  // namespace

engine::Ref<HireListTableView> HireListTableView::create(VeskCallBack* sink) {
    engine::Ref<HireListTableView> view = engine::make<HireListTableView>();
    return view->init(sink) ? view : nullptr;
}

bool HireListTableView::init(VeskCallBack* sink) {
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0, 1});
    eventSink_ = sink;
    engine::Size window = VeskGlobalData::getWinSize();
    cellSize_ = {window.width, 80 * DesignSpace::scale()};

    // A backing over the whole screen: the floor behind stays out of the rows' way.
    float screenHeight = VeskUtil::convert480HeightToScreenHeight(480);
    // It runs a screen's width past either side, over a wide window's margins too.
    engine::Ref<engine::LayerColor> veil =
        engine::LayerColor::create(kVeil, 3 * window.width, screenHeight * DesignSpace::scale());
    veil->setPosition(ViewHelper::getScalePos(-DesignSpace::kWidth, aboveScreenBottom(0)));
    addChild(veil);
    ListFoot::addBand(this, aboveScreenBottom(0));
    sortMode_ = kAll;
    calcData();

    setContentSize(window);
    engine::Ref<engine::TableView> table = engine::TableView::create(
        this, {window.width, (screenHeight - kTapeDepth - ListFoot::kTop) * DesignSpace::scale()});
    table->setDelegate(this);
    table->setPosition(ViewHelper::getScalePos(0, aboveScreenBottom(ListFoot::kTop)));
    addChild(table, 0, kTableTag);
    table->reloadData();

    engine::Ref<engine::Sprite> tape =
        engine::Sprite::create("Images/util/button_tape/tape_button_empty_l.png");
    ViewHelper::setScale(tape, 180, 40);
    ViewHelper::setOrigin(tape, -20, 480);
    addChild(tape);
    addChild(ViewHelper::createTextLabel("残り選考可能数 ", 1, {0, 0, 0}, 14), 0, kCountLabelTag);
    addSortButtons();

    engine::Ref<engine::Menu> close =
        ViewHelper::createImageButtonAsSingle("Images/util/button_tape/tape_button_close.png",
                                              [this](engine::MenuItem*) { onCloseHireListView(); });
    close->setName("closeButton");
    close->setTouchPriority(kFootTouchPriority);
    ViewHelper::setScale(close, ListFoot::kCloseSize.x, ListFoot::kCloseSize.y);
    ListFoot::place(close, ListFoot::kCloseX, aboveScreenBottom(0));
    addChild(close, 2, kCloseButtonTag);

    // Nothing behind the list takes a touch while it is open.
    setTouchEnabled(true);
    return true;
}

void HireListTableView::addSortButtons() {
    for (int i = 0; i < 3; ++i) {
        const SortButton& sort = kSortButtons[i];
        engine::Ref<engine::Menu> button = ViewHelper::createImageButtonAsSingleWithTag(
            sort.picture, [this](engine::MenuItem* item) { onSort(item); }, i + 1);
        button->setName(sort.name);
        button->setTouchPriority(kFootTouchPriority);
        ViewHelper::setScale(button, sort.width, ListFoot::kButtonHeight);
        ListFoot::place(button, sort.x, aboveScreenBottom(0));
        addChild(button, 2, kFirstSortButtonTag + i);
    }
    tintSortButtons();
}

void HireListTableView::tintSortButtons() {
    for (int i = 0; i < 3; ++i) {
        if (engine::Node* button = childByTag(kFirstSortButtonTag + i))
            button->setColor(i + 1 == sortMode_ ? kChosenTint : kPlainTint);
    }
}

engine::TableView* HireListTableView::table() const {
    // Null when there is no such child or it is not a table.
    return dynamic_cast<engine::TableView*>(childByTag(kTableTag));
}

// Rebuilds rows_ from the whole master table for the current sort mode. A student in state 0 is
// left out in every mode, the stock mode also drops recipes whose words are short, and the last
// mode keeps only state 1.
void HireListTableView::calcData() {
    engine::Array kept;
    for (const engine::Value& master : VeskGlobalData::sharedManager()->characterTable) {
        int state = charaState(VeskUtil::intFieldAt(master, 0));
        if (state == 0)
            continue;
        if (sortMode_ == kWordsInStock &&
            !VeskGlobalData::checkIsEnoughMaterialFromRecipeIds(VeskUtil::fieldAt(master, 8)))
            continue;
        if (sortMode_ == kNotHired && state != 1)
            continue;
        engine::Array row = master.asArray();
        // The state becomes an extra last field of the row, so it travels to the cell together
        // with the master data.
        row.emplace_back(std::to_string(state));
        kept.emplace_back(std::move(row));
    }
    // Field 5 is the hire value that the student on the floor shows.
    rows_ = VeskUtil::sortInfoArray(kept, 5, true);
}

int HireListTableView::getCellHightFromInfo(const engine::Value& row) {
    auto words = static_cast<double>(VeskUtil::splitString(VeskUtil::fieldAt(row, 8), "+").size());
    // In design units: 80 for the row itself and 20 for each word of the recipe, so three words
    // make 140.
    return static_cast<int>(std::trunc(20.0 * words)) + 80;
}

// The first row is two and a half times as tall, so the last words of the list can be scrolled
// clear of the buttons at its foot.
float HireListTableView::rowHeight(int index) const {
    auto height = static_cast<float>(getCellHightFromInfo(rows_[index]));
    // A first row with three words becomes 140 * 2.5 = 350 high.
    return index == 0 ? std::trunc(height * 2.5f) : height;
}

engine::Size HireListTableView::cellSize(engine::TableView&, int index) {
    // The table works in screen units, so the design height is scaled here; cellAtIndex hands the
    // unscaled height to the cell. Both take it from rowHeight, which keeps a cell's drawing as
    // tall as its place in the table.
    return {cellSize_.width, rowHeight(index) * DesignSpace::scale()};
}

engine::Ref<engine::TableViewCell> HireListTableView::cellAtIndex(engine::TableView& table,
                                                                  int index) {
    engine::Ref<engine::TableViewCell> reused = table.dequeueCell();
    engine::Ref<HireListTableViewCell> cell(dynamic_cast<HireListTableViewCell*>(reused.get()));
    // Empty when the table has no cell to reuse or the reused one is of another type. Only a new
    // cell needs initCell.
    if (!cell) {
        cell = HireListTableViewCell::create();
        cell->initCell({cellSize_.width, 100}, this);
    }
    // Runs for reused cells too, since they still show the row they held before.
    cell->reDrawCell(rows_[index], {320, rowHeight(index)}, index == 0);
    return cell;
}

int HireListTableView::numberOfCells(engine::TableView&) {
    return static_cast<int>(rows_.size());
}

void HireListTableView::scrollViewDidScroll(engine::ScrollView&) {}

void HireListTableView::scrollViewDidZoom(engine::ScrollView&) {}

// Touching a row does nothing by itself; a hire arrives through eventFromView.
void HireListTableView::cellTouched(engine::TableView&, engine::TableViewCell&) {}

bool HireListTableView::onTouchBegan(engine::Touch&) {
    // Claiming the touch is what stops it from reaching the views behind the list.
    return true;
}

// Handles only a cell's request to hire; object is the student's id. With no sink there is nobody
// to carry out the hire, so the request is dropped.
void HireListTableView::eventFromView(const std::string& name, const engine::Value& object) {
    if (name != ViewEvent::onExecHire || !eventSink_)
        return;
    engine::Value chara = VeskGlobalData::getCharaInfo(object.asInt());
    // Checked at the moment of the request, because the rows are not filtered again after each
    // hire and the stock may have shrunk since they were built.
    if (!VeskGlobalData::checkIsEnoughMaterialFromRecipeIds(VeskUtil::fieldAt(chara, 8))) {
        eventSink_->eventFromView(ViewEvent::onDialogMsg, kWordsShortMessage);
        return;
    }
    eventSink_->eventFromView(ViewEvent::onExecHire, object.asInt());
    // Comes after the sink has been told, so that the cells are redrawn with whatever the hire has
    // changed.
    shouldReloadData();
}

// The rows stay as they were; the cells show the stock left after the put, where the player was.
void HireListTableView::shouldReloadData() {
    engine::TableView* list = table();
    // Taken before the reload and put back after it without animation, so the list does not jump.
    engine::Vec2 offset = list->contentOffset();
    list->reloadData();
    list->setContentOffset(offset, false);
}

void HireListTableView::reDrawTable() {
    shouldReloadData();
}

// Unlike shouldReloadData this filters and sorts again and keeps no scroll position, since the old
// offset would point at other rows.
void HireListTableView::reloadTableData() {
    calcData();
    table()->reloadData();
}

void HireListTableView::onSort(engine::MenuItem* button) {
    int mode = button->tag();
    // A tap on the mode already chosen changes nothing, so the player keeps the place in the list.
    if (mode == sortMode_)
        return;
    // Set first, because both the tinting and calcData read it.
    sortMode_ = mode;
    tintSortButtons();
    VeskSoundManager::playCommonCategoryChangeSound();
    reloadTableData();
}

void HireListTableView::reDrawPuttableCountLabel(int count) {
    auto* label = dynamic_cast<engine::Label*>(childByTag(kCountLabelTag));
    // At 0 the count gives way to a dark red notice; a later count above 0 brings back the black
    // text.
    if (count != 0) {
        label->setString("残り選考可能数 " + std::to_string(count));
        label->setColor({0, 0, 0});
    } else {
        label->setString("これ以上ムリ");
        label->setColor({100, 0, 0});
    }
    ViewHelper::setCenter(label, 70, 460);
}

void HireListTableView::onCloseHireListView() {
    // The sink's handler or removeFromParent may release the last other reference while this
    // method is still running.
    engine::Ref<HireListTableView> keep(this);
    if (eventSink_)
        eventSink_->eventFromView(ViewEvent::onCloseHireListView, nullptr);
    VeskSoundManager::playCommandButtonSound();
    setTouchEnabled(false);
    removeFromParent();
}
