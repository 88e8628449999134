#include "src/hunt/MaterialListTableView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "src/core/DesignSpace.h"
#include "src/core/SavedKeys.h"
#include "src/core/VeskGlobalData.h"
#include "src/core/VeskSoundManager.h"
#include "src/core/VeskUtil.h"
#include "src/core/ViewEvents.h"
#include "src/hunt/MaterialListTableViewCell.h"
#include "src/ui/ListFoot.h"
#include "src/ui/RectPolygon.h"
#include "src/ui/ViewHelper.h"

namespace {

constexpr engine::Color3B kWhite{255, 255, 255};
constexpr engine::Color3B kActiveSort{255, 200, 200};
// What lies behind the list stays out of its rows' way.
constexpr float kVeilOpacity = 1.0f;
constexpr float kCellHeight = 105;
constexpr float kFirstCellHeight = 420;
constexpr float kTopStrip = 80;
// The list's top edge in its own units, under the top strip of the canvas.
constexpr float kTableTop = 440;
// The window under the filter buttons stands on the banner area. Choosing a word, it is taller:
// the chooser writes the phrase being looked for above the buttons.
constexpr float kPurchaseWindowHeight = ListFoot::kHeight;
constexpr float kPickWindowHeight = 112;
// The window's art runs past both side edges of the screen.
constexpr float kWindowOverhang = 25;
// The filter buttons, left to right, and the cancel button at the right end of the same row.
constexpr float kSortAllX = 46;
constexpr float kSortCompanyX = 122;
constexpr float kSortStudentX = 190;
constexpr engine::Size kSortAllSize{80, 38};
constexpr engine::Size kSortSideSize{62, 36};
constexpr float kCancelX = 268;
constexpr engine::Size kCancelSize{84, 36};

// Indexed by filter value, so the order must follow the filter constants.
const char* const kSortNames[] = {"", "sortAllButton", "sortCompanyButton", "sortStudentButton"};

}  // namespace

// Tests only whether a saved state exists for the word, not what it says. A word whose stock has
// run down to 0 can therefore still be listed, which is why choosing one checks the stock
// separately.
bool MaterialListTableView::isMaterialHeld(int materialId) {
    return !VeskUtil::getValueFromUserDetaul(
                VeskUtil::numberedKey(SAVED_KEY_MATERIAL_STATE, materialId), VeskUtil::kIntValue)
                .isNull();
}

engine::Ref<MaterialListTableView> MaterialListTableView::create(const engine::Dict& params,
                                                                 VeskCallBack* sink) {
    engine::Ref<MaterialListTableView> list = engine::make<MaterialListTableView>();
    return list->init(params, sink) ? list : nullptr;
}

bool MaterialListTableView::init(const engine::Dict& params, VeskCallBack* sink) {
    drawType_ = params.get("drawType").asInt() == kPurchaseMode ? kPurchaseMode : kPickMode;
    int filter = params.get("initViewType").asInt();
    filterType_ = filter >= kFilterAll && filter <= kFilterStudent ? filter : kFilterAll;
    sink_ = sink;
    float scale = VeskGlobalData::sharedManager()->screenScale;
    engine::Size canvas = VeskGlobalData::getWinSize();
    cellBase_ = {canvas.width, kTopStrip * scale};

    engine::Ref<RectPolygon> veil = RectPolygon::create();
    veil->drawFullRect(kVeilOpacity, kWhite);
    // The list hangs from the top of the screen: its veil reaches down to the bottom edge.
    veil->setPosition(ViewHelper::getScalePos(0, bottomOffset()));
    addChild(veil);

    calcData();
    setContentSize(canvas);
    // The rows end at the top edge of the window under the filter buttons, so none lies under it.
    float bottom = windowTop();
    engine::Ref<engine::TableView> table =
        engine::TableView::create(this, {canvas.width, (kTableTop - bottom) * scale});
    table->setDelegate(this);
    // The table's position is its lower-left corner, as for every scroll view.
    table->setIgnoreAnchorPointForPosition(true);
    ViewHelper::setOrigin(table, 0, bottom);
    addChild(table, 0, kTableTag);
    table->reloadData();

    addWindowAndButtons();
    return true;
}

// The shift that ties the controls to the screen's bottom. If 480 converts to 480 it is 0; if it
// converts to 568.5, the difference of -88.5 is truncated toward zero to -88.
float MaterialListTableView::bottomOffset() {
    return std::trunc(480 - VeskUtil::convert480HeightToScreenHeight(480));
}

float MaterialListTableView::windowTop() const {
    float height = drawType_ == kPurchaseMode ? kPurchaseWindowHeight : kPickWindowHeight;
    return bottomOffset() + ListFoot::kBottom + height;
}

void MaterialListTableView::addWindowAndButtons() {
    float b = bottomOffset();
    engine::Ref<engine::Sprite> window = engine::Sprite::create("Images/util/common_window.png");
    float top = windowTop();
    ViewHelper::setScale(window, DesignSpace::kWidth + 2 * kWindowOverhang,
                         top - (b + ListFoot::kBottom));
    ViewHelper::setOrigin(window, -kWindowOverhang, top);
    addChild(window);

    addSortButton("Images/common/material_sort_button_all.png", kFilterAll, kSortAllX,
                  kSortAllSize);
    addSortButton("Images/common/material_sort_button_company.png", kFilterCompany, kSortCompanyX,
                  kSortSideSize);
    addSortButton("Images/common/material_sort_button_student.png", kFilterStudent, kSortStudentX,
                  kSortSideSize);
    // Whatever the first filter, the "all" button starts marked.
    markSortButton(kFilterAll);

    if (drawType_ == kPurchaseMode) {
        engine::Ref<engine::Menu> cancel = ViewHelper::createImageButtonAsSingle(
            "Images/util/button_tape/tape_button_cancel.png",
            [this](engine::MenuItem*) { onCloseMaterialListView(); });
        placeCancelButton(cancel, b);
        cancel->setName("materialListCancelButton");
        addChild(cancel, 0, kCancelTag);
    }
}

void MaterialListTableView::placeCancelButton(engine::Node* cancel, float screenBottom) {
    ViewHelper::setScale(cancel, kCancelSize.width, kCancelSize.height);
    ListFoot::place(cancel, kCancelX, screenBottom);
}

void MaterialListTableView::addSortButton(const char* path, int tag, float x, engine::Size size) {
    engine::Ref<engine::Menu> button = ViewHelper::createImageButtonAsSingleWithTag(
        path, [this](engine::MenuItem* item) { onSort(item); }, tag);
    ViewHelper::setScale(button, size.width, size.height);
    ListFoot::place(button, x, bottomOffset());
    button->setName(kSortNames[tag]);
    addChild(button, 0, kSortMenuTag + tag);
}

// Repaints all the filter buttons, so the earlier mark is cleared without remembering which one
// had it. A button not yet added is skipped.
void MaterialListTableView::markSortButton(int tag) {
    for (int t = kFilterAll; t <= kFilterStudent; ++t) {
        if (engine::Node* button = childByTag(kSortMenuTag + t))
            button->setColor(t == tag ? kActiveSort : kWhite);
    }
}

// Looked up by tag at each use instead of being stored; null if there is no such child, so callers
// test it.
engine::TableView* MaterialListTableView::table() const {
    return dynamic_cast<engine::TableView*>(childByTag(kTableTag));
}

// Replaces rows_ completely but doesn't touch the table; the caller has to reload it afterwards,
// or it would go on showing cells for the old rows.
void MaterialListTableView::calcData() {
    engine::Array taken;
    for (const engine::Value& row : VeskGlobalData::sharedManager()->materialTable) {
        if (!isMaterialHeld(VeskUtil::intFieldAt(row, 0)))
            continue;
        int side = VeskUtil::intFieldAt(row, 6);
        // Side 1 is company and 2 is student; a row with another side would appear under the "all"
        // filter only.
        if (filterType_ == kFilterAll || (filterType_ == kFilterCompany && side == 1) ||
            (filterType_ == kFilterStudent && side == 2))
            taken.push_back(row);
    }
    rows_ = VeskUtil::sortInfoArray(taken, 0, false);
}

void MaterialListTableView::onSort(engine::MenuItem* item) {
    // Without an item the tag equals the current filter, so the next test returns at once. Tapping
    // the active filter ends the same way, with no sound and no reload.
    int tag = item ? item->tag() : filterType_;
    if (tag == filterType_ || tag < kFilterAll || tag > kFilterStudent)
        return;
    filterType_ = tag;
    markSortButton(tag);
    VeskSoundManager::playCommonCategoryChangeSound();
    calcData();
    if (engine::TableView* list = table())
        list->reloadData();
}

void MaterialListTableView::onCloseMaterialListView() {
    if (sink_)
        sink_->eventFromView(ViewEvent::onCloseMaterialListView, nullptr);
    VeskSoundManager::playCommandButtonSound();
    // Comes last because the parent's reference may be the one keeping this list alive; no member
    // should be used after it.
    removeFromParent();
}

// Cells report here because cellAtIndex() passes this list to them as their sink.
void MaterialListTableView::eventFromView(const std::string& name, const engine::Value& object) {
    if (name == ViewEvent::onMaterialSelected)
        onMaterialSelected(object.asInt());
}

void MaterialListTableView::onMaterialSelected(int materialId) {
    // Picking needs at least one in stock; otherwise the sink gets a dialog message instead of the
    // choice. Purchase mode skips the test, so a word with stock 0 can still be chosen for buying.
    if (drawType_ == kPickMode && VeskGlobalData::getMaterialStock(materialId) < 1) {
        if (sink_)
            sink_->eventFromView(ViewEvent::onDialogMsg, 25);
        return;
    }
    // The sink may close the list on a choice; keep it alive until this call ends.
    engine::Ref<MaterialListTableView> keep(this);
    if (sink_)
        sink_->eventFromView(ViewEvent::onMaterialSelected, materialId);
    engine::TableView* list = table();
    if (drawType_ == kPurchaseMode && list) {
        // The bought word's new stock shows where the player was looking.
        engine::Vec2 offset = list->contentOffset();
        list->reloadData();
        list->setContentOffset(offset, false);
    }
}

int MaterialListTableView::numberOfCells(engine::TableView&) {
    return static_cast<int>(rows_.size());
}

// Sizes are scaled here: at a scale of 2, row 0 is 840 high and the others 210.
engine::Size MaterialListTableView::cellSize(engine::TableView&, int index) {
    float scale = VeskGlobalData::sharedManager()->screenScale;
    return {cellBase_.width, (index == 0 ? kFirstCellHeight : kCellHeight) * scale};
}

engine::Ref<engine::TableViewCell> MaterialListTableView::cellAtIndex(engine::TableView& table,
                                                                      int index) {
    engine::Ref<MaterialListTableViewCell> cell;
    if (engine::Ref<engine::TableViewCell> reused = table.dequeueCell())
        cell = engine::Ref<MaterialListTableViewCell>(
            dynamic_cast<MaterialListTableViewCell*>(reused.get()));
    // Reached when the table has no cell to reuse or the reused one is of another type. One-time
    // setup belongs here, while anything that depends on the row must go through reDrawCell(),
    // since a reused cell still shows its earlier row.
    if (!cell) {
        cell = MaterialListTableViewCell::create();
        cell->initCell({cellBase_.width, 100}, this, drawType_);
    }
    // The size passed on is unscaled, 320 wide, unlike the result of cellSize(). An index outside
    // rows_ returns the cell without redrawing it.
    if (index >= 0 && index < static_cast<int>(rows_.size()))
        cell->reDrawCell(rows_[index], {320, index == 0 ? kFirstCellHeight : kCellHeight},
                         index == 0);
    return cell;
}

// A row is chosen with its button only; touching elsewhere on it or scrolling changes nothing.
void MaterialListTableView::cellTouched(engine::TableView&, engine::TableViewCell&) {}
void MaterialListTableView::scrollViewDidScroll(engine::ScrollView&) {}
void MaterialListTableView::scrollViewDidZoom(engine::ScrollView&) {}
