/*
 * Shows the dictionary page by page in a grid of three columns, with the share found and the page
 * number in a header. init only loads the table and works out the figures; nothing is visible
 * until drawDictionary, which throws away all children and builds the current page anew. A page
 * change runs as a chain: lock the screen, fade out, redraw, fade in, unlock. Each step starts the
 * next through a callback, so a break in the chain would leave the screen locked. Events from the
 * entries pass through this view to its sink unchanged.
 */
#include "src/info/DictionaryListView.h"

#include <algorithm>

#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "src/core/DesignSpace.h"
#include "src/core/VeskGlobalData.h"
#include "src/core/VeskSoundManager.h"
#include "src/core/VeskUtil.h"
#include "src/core/ViewEvents.h"
#include "src/info/DictionaryContentView.h"
#include "src/ui/ListFoot.h"
#include "src/ui/RectPolygon.h"
#include "src/ui/ViewHelper.h"

namespace {

constexpr int kStudentsPerPage = 9;
constexpr int kWordsPerPage = 12;
constexpr int kPerRow = 3;
constexpr float kPageFadeSeconds = 0.2f;
constexpr engine::Color3B kBlack{0, 0, 0};
constexpr engine::Color3B kPageColor{128, 0, 0};
// The info screen behind stays out of the entries' way.
constexpr float kVeilOpacity = 0.96f;
// The paging buttons and the close button share one row above the banner area.
constexpr engine::Size kPagingSize{78, 48};

// The inner width of the header's two pills: a longer text is drawn narrower to stay inside.
constexpr float kPillTextWidth = 58;
constexpr float kPillMiddleBelowTop = 17.5f;

// The text must be set before it is measured. The measured width is divided by the design scale to
// compare it with the pill in design units: a text 116 wide is drawn at 58 / 116 = 0.5, one of 58
// or less at full size.
void setPillText(engine::Label* label, const std::string& text) {
    label->setString(text);
    float width = label->contentSize().width / DesignSpace::scale();
    label->setScale(width > kPillTextWidth ? kPillTextWidth / width : 1);
}

}  // namespace

engine::Ref<DictionaryListView> DictionaryListView::create(const engine::Dict& params,
                                                           VeskCallBack* sink) {
    engine::Ref<DictionaryListView> view = engine::make<DictionaryListView>();
    return view->init(params, sink) ? view : nullptr;
}

// Claims every touch offered to the view, wherever it lands.
bool DictionaryListView::onTouchBegan(engine::Touch&) {
    return true;
}

bool DictionaryListView::init(const engine::Dict& params, VeskCallBack* sink) {
    ViewHelper::setContentSize(this, 320, 480);
    ViewHelper::setOrigin(this, 0, 480);
    sink_ = sink;
    drawType_ = params.get("drawType").asInt(kStudents);
    const VeskGlobalData* data = VeskGlobalData::sharedManager();
    bool students = drawType_ == kStudents;
    table_ = students ? data->characterTable : data->materialTable;
    perPage_ = students ? kStudentsPerPage : kWordsPerPage;
    auto rows = static_cast<int>(table_.size());
    // Rounds up so that a partly filled last page counts: 20 students at 9 a page give 2 + 1 = 3
    // pages, 18 give 2, and an empty table gives 0.
    pageCount_ = rows / perPage_ + (rows % perPage_ != 0 ? 1 : 0);
    // Counted once here and reused by every redraw. The cast below cuts the fraction off, so 199
    // of 200 reads 99 and 100 appears only when nothing is missing.
    int found = 0;
    for (const engine::Value& row : table_)
        found += DictionaryContentView::isFound(entryType(), VeskUtil::intFieldAt(row, 0)) ? 1 : 0;
    // All found reads 100; so does an empty table, rather than dividing by nothing.
    foundPercent_ = found == rows ? 100 : static_cast<int>(found * 100.0 / rows);
    return true;
}

// Translates the list's draw type into the entry's, so that counting and drawing ask about the
// same kind.
int DictionaryListView::entryType() const {
    return drawType_ == kStudents ? DictionaryContentView::kStudent : DictionaryContentView::kWord;
}

void DictionaryListView::eventFromView(const std::string& name, const engine::Value& object) {
    if (sink_)
        sink_->eventFromView(name, object);
}

// Children go in from back to front, the veil first. currentPage_ has to be in range already,
// since the entries and the page label are both built from it.
void DictionaryListView::drawDictionary() {
    removeAllChildren();
    engine::Ref<RectPolygon> veil = RectPolygon::create();
    veil->drawFullRect(kVeilOpacity, {255, 255, 255});
    addChild(veil);
    drawEntries();
    drawPagingButtons();
    drawHeader();
    engine::Ref<engine::Menu> close = ViewHelper::createImageButtonAsSingle(
        "Images/util/button_tape/tape_button_close.png",
        [this](engine::MenuItem*) { onCloseDictionaryList(); });
    close->children().front()->setName("dictionaryCloseButton");
    ListFoot::place(close, 160, 0);
    addChild(close, 0, kCloseButtonTag);
}

void DictionaryListView::drawEntries() {
    bool students = drawType_ == kStudents;
    float top = students ? 375 : 385;
    float step = students ? 110 : 75;
    float x = 60;
    float y = VeskUtil::convert480HeightToScreenHeight(top);
    // On a screen shorter than 2:3 the rows close up and the entries shrink alike, so that the
    // last row stays as clear of the paging buttons as it is on a 2:3 screen.
    float rowsBelow = step * static_cast<float>(perPage_ / kPerRow - 1);
    // The first row has dropped by top - y, and the rows below make up for it. For students with y
    // at 331 instead of 375, fit is 1 - 44 / 220 = 0.8, the step becomes 88, and the last row
    // lands at 331 - 176 = 155, just where 375 - 220 puts it. On taller screens y exceeds top, and
    // the cap of 1 keeps entries from growing.
    float fit = std::min(1.0f, 1 - (top - y) / rowsBelow);
    // Page numbers start at 0: the second page of words covers indexes 12 to 23, or fewer when the
    // table ends sooner.
    std::size_t first = static_cast<std::size_t>(currentPage_) * perPage_;
    for (std::size_t i = first; i < table_.size() && i < first + perPage_; ++i) {
        engine::Ref<DictionaryContentView> entry = DictionaryContentView::create(
            {{"objId", VeskUtil::intFieldAt(table_[i], 0)}, {"drawType", entryType()}}, this);
        if (entry) {
            addChild(entry);
            ViewHelper::setCenterAsHalfAnchor(entry, x, y);
            entry->setScale(fit);
        }
        // Columns fall at 60, 163 and 266; the next step gives 369, past 310, and starts a new
        // row. x moves on even when no entry was made, so the others keep their places.
        x += 103;
        if (x >= 310) {
            x = 60;
            y -= step * fit;
        }
    }
}

void DictionaryListView::drawPagingButtons() {
    struct Button {
        const char* path;
        int tag;
        float x;
        const char* name;
    };
    for (const Button& button :
         {Button{"Images/info/info_paging_button_prev.png", kPreviousButton, 46,
                 "previousPageButton"},
          Button{"Images/info/info_paging_button_next.png", kNextButton, 274, "nextPageButton"}}) {
        engine::Ref<engine::Menu> menu = ViewHelper::createImageButtonAsSingleWithTag(
            button.path, [this](engine::MenuItem* item) { onPage(item); }, button.tag);
        menu->children().front()->setName(button.name);
        ViewHelper::setScale(menu, kPagingSize.width, kPagingSize.height);
        ListFoot::place(menu, button.x, 0);
        addChild(menu);
    }
}

// Takes the higher of two positions for the pills' texts. Where the conversion leaves heights
// unchanged, 465 wins over 480 - 17.5 = 462.5.
void DictionaryListView::drawHeader() {
    // The header keeps its height on a tall phone: its texts never sit below the pills' middle.
    float pillY = std::max(VeskUtil::convert480HeightToScreenHeight(465),
                           VeskUtil::convert480HeightToScreenHeight(480) - kPillMiddleBelowTop);
    engine::Ref<engine::Sprite> window =
        engine::Sprite::create("Images/info/info_dictionary_window.png");
    ViewHelper::setScale(window, 320, 40);
    ViewHelper::setOrigin(window, 0, VeskUtil::convert480HeightToScreenHeight(480));
    addChild(window);

    engine::Ref<engine::Label> found = ViewHelper::createTextLabel("", 1, kBlack, 14);
    setPillText(found, std::to_string(foundPercent_) + "％達成");
    ViewHelper::setCenterAsHalfAnchor(found, 35, pillY);
    found->setRotation(-2);
    found->setName("dictionaryFoundLabel");
    addChild(found);

    engine::Ref<engine::Label> page = ViewHelper::createTextLabel("", 1, kPageColor, 14);
    setPillText(page, pageText(" Page"));
    ViewHelper::setCenterAsHalfAnchor(page, 285, pillY);
    page->setRotation(2);
    page->setName("dictionaryPageLabel");
    // The tag lets onPageChangeFadeOut find this label and replace its text.
    addChild(page, 0, kPageLabelTag);
}

std::string DictionaryListView::pageText(const std::string& suffix) const {
    return std::to_string(currentPage_ + 1) + "/" + std::to_string(pageCount_) + suffix;
}

void DictionaryListView::onPage(engine::MenuItem* button) {
    VeskSoundManager::playCommandButtonSound();
    // Wraps at both ends: with 3 pages, next from page 2 gives 3 and becomes 0, previous from 0
    // gives -1 and becomes 2. With no pages at all the result is 0 either way.
    int page = button->tag() == kPreviousButton ? currentPage_ - 1 : currentPage_ + 1;
    if (page >= pageCount_)
        page = 0;
    if (page < 0)
        page = pageCount_ > 0 ? pageCount_ - 1 : 0;
    currentPage_ = page;
    // Locked before the fade begins and held until onPageChangeFadeIn; a second press in between
    // would move currentPage_ again and start another fade over this one.
    VeskUtil::lockScreen();
    ViewHelper::viewFadeWithCallBack(this, kPageFadeSeconds, false,
                                     [this] { onPageChangeFadeOut(); });
}

void DictionaryListView::onPageChangeFadeOut() {
    drawDictionary();
    if (auto* page = dynamic_cast<engine::Label*>(childByTag(kPageLabelTag)))
        setPillText(page, pageText("ページ"));
    // Must follow the redraw: the children just added are new and have not been through the
    // fade-out.
    setOpacity(0);
    ViewHelper::viewFadeWithCallBack(this, kPageFadeSeconds, true,
                                     [this] { onPageChangeFadeIn(); });
}

// The counterpart of the lock in onPage; nothing else in the chain releases it.
void DictionaryListView::onPageChangeFadeIn() {
    VeskUtil::unLockScreen();
}

// Acts on the button made by the latest drawDictionary; before the first draw there is none and
// the call does nothing.
void DictionaryListView::showCloseButton(bool shown) {
    if (engine::Node* close = childByTag(kCloseButtonTag))
        close->setVisible(shown);
}

void DictionaryListView::onCloseDictionaryList() {
    // The sink may drop its reference when it gets the event; this one keeps the view alive until
    // removeFromParent has run.
    engine::Ref<DictionaryListView> keep(this);
    VeskSoundManager::playCommandButtonSound();
    if (sink_)
        sink_->eventFromView(ViewEvent::onCloseDictionaryList, {});
    removeFromParent();
}
