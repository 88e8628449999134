/*
 * Builds the list of held words and the detail view of one word, taps their buttons by name, and
 * reads back rows, cells, sounds and reported events. The set-up stores five words with known
 * stocks before the launch, and open() then puts a list with a draw type and a starting filter
 * under the root. Draw type 1 picks a word and refuses one whose stock is used up; draw type 2
 * buys, so it shows prices, accepts a stock of zero and has a cancel button. Reports from the
 * views land in the sink, where they add up for the length of a test.
 */
#include <string>
#include <vector>

#include "HuntFixture.h"
#include "engine/scene/Label.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Sprite.h"
#include "src/hunt/MaterialDetailView.h"
#include "src/hunt/MaterialListTableView.h"
#include "src/hunt/MaterialListTableViewCell.h"
#include "src/ui/ViewHelper.h"

namespace {

constexpr const char* kCategorySound = "Sounds/se_button2.mp3";
constexpr const char* kButtonSound = "Sounds/se_button.mp3";

class MaterialListTest : public HuntFixture {
protected:
    void SetUp() override {
        HuntFixture::SetUp();
        experiencedPlayer();
        // Held words: company 12 (3), 15 (0, used up), 26 (1); student 31 (2), 34 (0).
        for (auto [id, stock] :
             std::vector<std::pair<int, int>>{{12, 3}, {15, 0}, {26, 1}, {31, 2}, {34, 0}})
            holdWord(id, stock);
        // The launch comes after the stocks are written, so each test starts from the same five
        // words. A test that needs other holdings changes them before it makes its list.
        launch();
    }

    // Returns a bare pointer: once the local reference is gone, it is the root's child list that
    // keeps the view alive. A caller that reads the list after it has left its parent must hold a
    // reference of its own.
    MaterialListTableView* open(int drawType, int initViewType = 1) {
        engine::Ref<MaterialListTableView> list = MaterialListTableView::create(
            {{"drawType", drawType}, {"initViewType", initViewType}}, &sink);
        root()->addChild(list, 5);
        ViewHelper::setOrigin(list, 0, VeskUtil::convert480HeightToScreenHeight(480));
        frames(1);
        return list.get();
    }

    // Field 0 of a row is the word's id, so the result gives both which words are listed and their
    // order.
    static std::vector<int> ids(const MaterialListTableView& list) {
        std::vector<int> out;
        for (const engine::Value& row : list.rows())
            out.push_back(VeskUtil::intFieldAt(row, 0));
        return out;
    }

    // Searches only the rows now on screen, so a word that is listed but scrolled out of view
    // gives null as well. Callers check for null before they read the cell.
    static MaterialListTableViewCell* cellFor(MaterialListTableView& list, int id) {
        for (int index : list.table()->visibleIndices()) {
            auto* cell = dynamic_cast<MaterialListTableViewCell*>(list.table()->cellAtIndex(index));
            if (cell && cell->materialId() == id)
                return cell;
        }
        return nullptr;
    }

    RecordingSink sink;
};

TEST_F(MaterialListTest, ListsHeldWordsOfTheFilterHighestIdFirst) {
    struct Case {
        int filter;
        std::vector<int> ids;
    };
    // Filter 1 lists both sides, 2 the company words and 3 the student words. Words 15 and 34
    // belong in the results although their stock is 0, because a used-up word still counts as
    // held.
    for (const Case& c :
         {Case{1, {34, 31, 26, 15, 12}}, Case{2, {26, 15, 12}}, Case{3, {34, 31}}}) {
        MaterialListTableView* list = open(1, c.filter);
        EXPECT_EQ(list->filterType(), c.filter);
        EXPECT_EQ(ids(*list), c.ids) << "filter " << c.filter;
        EXPECT_EQ(list->table()->numberOfCells(), static_cast<int>(c.ids.size()));
        list->removeFromParent();
    }
}

// A sort button's tag is kSortMenuTag plus its filter number, so +1 is the button for all words
// and +3 the one for students. The list opens on filter 1, which makes the first tap a change to
// the same filter: no sound may play. The second tap goes from 1 to 3 and must move the tint,
// shrink the table to two rows and play the sound once.
TEST_F(MaterialListTest, SortButtonsRefilterTintAndSoundOnlyOnAChange) {
    MaterialListTableView* list = open(1);
    engine::Node* all = list->childByTag(MaterialListTableView::kSortMenuTag + 1);
    engine::Node* student = list->childByTag(MaterialListTableView::kSortMenuTag + 3);
    EXPECT_EQ(all->color(), (engine::Color3B{255, 200, 200}));

    tapNamed("sortAllButton");
    EXPECT_EQ(soundsPlayed(kCategorySound), 0);

    tapNamed("sortStudentButton");
    EXPECT_EQ(list->filterType(), 3);
    EXPECT_EQ(ids(*list), (std::vector<int>{34, 31}));
    EXPECT_EQ(student->color(), (engine::Color3B{255, 200, 200}));
    EXPECT_EQ(all->color(), (engine::Color3B{255, 255, 255}));
    EXPECT_EQ(soundsPlayed(kCategorySound), 1);
    EXPECT_EQ(list->table()->numberOfCells(), 2);
}

TEST_F(MaterialListTest, CellsShowStockRedAtZeroAndThePriceOnlyForPurchase) {
    MaterialListTableView* pick = open(1);
    MaterialListTableViewCell* used = cellFor(*pick, 12);
    ASSERT_NE(used, nullptr);
    EXPECT_EQ(used->childByTag(MaterialListTableViewCell::kValueTag), nullptr);
    auto* stock =
        dynamic_cast<engine::Label*>(used->childByTag(MaterialListTableViewCell::kStockTag));
    EXPECT_EQ(stock->string(), "3");
    EXPECT_EQ(stock->color(), (engine::Color3B{0, 0, 0}));
    auto* name =
        dynamic_cast<engine::LabelBMFont*>(used->childByTag(MaterialListTableViewCell::kNameTag));
    EXPECT_EQ(name->string(), "やりがい");
    auto* description =
        dynamic_cast<engine::Label*>(used->childByTag(MaterialListTableViewCell::kDescriptionTag));
    EXPECT_EQ(description->string(), "お給料では買えない\n大切なもの、らしい。");
    EXPECT_EQ(used->childByTag(MaterialListTableViewCell::kTintTag)->color(),
              (engine::Color3B{255, 255, 230}));
    // Removing the first list may free its cells, so the pointers taken from it are not read after
    // this; stock is assigned anew from the second list.
    pick->removeFromParent();

    MaterialListTableView* buy = open(2);
    MaterialListTableViewCell* empty = cellFor(*buy, 15);
    ASSERT_NE(empty, nullptr);
    stock = dynamic_cast<engine::Label*>(empty->childByTag(MaterialListTableViewCell::kStockTag));
    EXPECT_EQ(stock->string(), "0");
    EXPECT_EQ(stock->color(), (engine::Color3B{255, 128, 128}));
    auto* value =
        dynamic_cast<engine::Label*>(empty->childByTag(MaterialListTableViewCell::kValueTag));
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->string(), "300");
    auto* frame =
        dynamic_cast<engine::Sprite*>(empty->childByTag(MaterialListTableViewCell::kFrameTag));
    EXPECT_EQ(frame->texture()->path(), "Images/words_bg/word_bg_material_cell_info_5.png");
}

// Word 15 has a stock of 0, so the tap is answered with a dialog request carrying 25 and no
// selection. Word 12 has 3 left and is reported by its id. The sink is not emptied in between,
// hence one event and then two.
TEST_F(MaterialListTest, ChooserRefusesAUsedUpWordWithMessage25AndPassesOthersOn) {
    open(1);
    tapNamed("materialButton15");
    ASSERT_EQ(sink.events.size(), 1u);
    EXPECT_EQ(sink.events[0].first, "onDialogMsg");
    EXPECT_EQ(sink.events[0].second.asInt(), 25);
    tapNamed("materialButton12");
    ASSERT_EQ(sink.events.size(), 2u);
    EXPECT_EQ(sink.events[1].first, "onMaterialSelected");
    EXPECT_EQ(sink.events[1].second.asInt(), 12);
}

// A sink that buys the word it is told about, as the company screen does.
class BuyingSink : public VeskCallBack {
public:
    // The stock goes up inside the callback itself, so it is already raised when control returns
    // to the list that sent the event.
    void eventFromView(const std::string& name, const engine::Value& object) override {
        names.push_back(name);
        if (name == "onMaterialSelected")
            VeskGlobalData::addMaterialStock(object.asInt(), 1);
    }
    std::vector<std::string> names;
};

TEST_F(MaterialListTest, PurchaseModeSellsAUsedUpWordAndShowsTheNewStockInPlace) {
    // Four more words make nine rows, 46 down to 12, with word 15 second from the end. That gives
    // the table enough content to be scrolled.
    for (int id = 40; id <= 46; id += 2)
        holdWord(id, 1);
    BuyingSink buyer;
    engine::Ref<MaterialListTableView> list =
        MaterialListTableView::create({{"drawType", 2}, {"initViewType", 1}}, &buyer);
    root()->addChild(list, 5);
    ViewHelper::setOrigin(list, 0, VeskUtil::convert480HeightToScreenHeight(480));
    frames(1);
    engine::TableView* table = list->table();
    // The table is moved 150 away from its minimum offset, so a purchase that sent it back to that
    // minimum would fail the comparison of offsets below.
    engine::Vec2 scrolled{0, table->minContainerOffset().y + 150};
    table->setContentOffset(scrolled, false);
    frames(1);
    tapNamed("materialButton15");
    EXPECT_EQ(buyer.names, (std::vector<std::string>{"onMaterialSelected"}));
    EXPECT_EQ(stockOf(15), 1);
    EXPECT_EQ(table->contentOffset(), scrolled);
    // The cell is looked up after the tap, not before it, so the label read is the one now shown
    // for word 15, whether the cell was updated or replaced.
    MaterialListTableViewCell* cell = cellFor(*list, 15);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(dynamic_cast<engine::Label*>(cell->childByTag(MaterialListTableViewCell::kStockTag))
                  ->string(),
              "1");
}

TEST_F(MaterialListTest, CancelOnlyInPurchaseModeClosesTheList) {
    MaterialListTableView* pick = open(1);
    EXPECT_EQ(pick->childByTag(MaterialListTableView::kCancelTag), nullptr);
    pick->removeFromParent();
    // The cancel button takes the list out of its parent, which could free it. This reference
    // keeps it alive so that its parent can still be read as null.
    engine::Ref<MaterialListTableView> buy(open(2));
    tapNamed("materialListCancelButton");
    EXPECT_EQ(sink.names(), (std::vector<std::string>{"onCloseMaterialListView"}));
    EXPECT_EQ(buy->parent(), nullptr);
    EXPECT_EQ(soundsPlayed(kButtonSound), 1);
}

// Removing the saved state is what makes a word not held; a stock of 0 would not do, since word 34
// is listed with 0 elsewhere. With 31 and 34 gone the student filter has nothing to show, and the
// list must still be made, with zero rows.
TEST_F(MaterialListTest, NoHeldWordOfTheSideGivesAnEmptyList) {
    VeskUtil::removeValueFromUserDefault(VeskUtil::numberedKey(SAVED_KEY_MATERIAL_STATE, 31),
                                         VeskUtil::kIntValue);
    VeskUtil::removeValueFromUserDefault(VeskUtil::numberedKey(SAVED_KEY_MATERIAL_STATE, 34),
                                         VeskUtil::kIntValue);
    MaterialListTableView* list = open(1, 3);
    EXPECT_TRUE(list->rows().empty());
    EXPECT_EQ(list->table()->numberOfCells(), 0);
}

// The button is added at order 4 and the detail view at 5, so the detail lies over it. The counter
// must stay at 0 while the detail is open and reach 1 with the same tap after closing, which
// proves that the touch was held back by the detail and not missed for another reason.
TEST_F(MaterialListTest, DetailShowsTheWordAndHoldsEveryTouchUntilClosed) {
    int behind = 0;
    engine::Ref<engine::Menu> button = ViewHelper::createImageButtonAsSingle(
        "Images/util/common_batsu_button.png", [&](engine::MenuItem*) { ++behind; });
    button->setName("buttonBehind");
    root()->addChild(button, 4);
    ViewHelper::setCenter(button, 100, 150);
    frames(1);

    engine::Ref<MaterialDetailView> detail =
        MaterialDetailView::create({{"objId", 26}, {"drawType", 1}}, &sink);
    ASSERT_NE(detail, nullptr);
    root()->addChild(detail, 5);
    seconds(1);
    std::vector<std::string> texts;
    // The texts are gathered in child order from both kinds of label, so the comparison below
    // fixes their order as well as their wording.
    for (const auto& child : detail->children()) {
        if (auto* label = dynamic_cast<engine::Label*>(child.get()))
            texts.push_back(label->string());
        if (auto* label = dynamic_cast<engine::LabelBMFont*>(child.get()))
            texts.push_back(label->string());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"社長と近い", "(この言霊の値段 人事力1900)",
                                               "社長の席はすぐ隣。\n毎朝ハイタッチします。",
                                               "社長との\n距離が近い"}));

    tapMiddle(button->children().front().get());
    EXPECT_EQ(behind, 0);
    tapNamed("materialDetailCloseButton");
    EXPECT_EQ(sink.names(), (std::vector<std::string>{"onCloseMaterialDetailView"}));
    EXPECT_EQ(detail->parent(), nullptr);
    // Leaving the parent is not enough: a view still registered with the dispatcher could go on
    // taking touches meant for the button.
    EXPECT_FALSE(engine::TouchDispatcher::shared().contains(detail.get()));
    tapMiddle(button->children().front().get());
    EXPECT_EQ(behind, 1);
}

// For an id without a word, create gives null and logs the id, so whoever opens a detail has to
// check the result before adding it.
TEST_F(MaterialListTest, DetailOfAnUnknownWordIsNotMade) {
    EXPECT_EQ(MaterialDetailView::create({{"objId", 99}, {"drawType", 1}}, &sink), nullptr);
    EXPECT_TRUE(logged("no word 99"));
}

}  // namespace
