/*
 * Opens the list of forms on a prepared save and checks its rows, buttons and messages to the
 * floor. A test first sets which forms are found and how many of each word are in stock, then
 * calls openList(), because the filter and the rows are worked out from that saved state. After
 * that it taps nodes at their drawn positions and reads the result from the list, from the visible
 * cells or from the events the sink recorded. The last test checks the word tile on its own.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "HireFixture.h"
#include "engine/scene/Label.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "src/hire/CharaFaceImageView.h"
#include "src/hire/HireListTableView.h"
#include "src/hire/HireListTableViewCell.h"
#include "src/hire/HireMaterialImageView.h"
#include "src/ui/ViewHelper.h"

using engine::Ref;

class PostingListTest : public HireFixture {
protected:
    // Keeps the list in the member that shownIds() and cellOf() read, so it has to run before
    // either of them. The scene holds the view; a test that closes the list needs a Ref of its
    // own.
    HireListTableView* openList() {
        Ref<HireListTableView> view = HireListTableView::create(&sink);
        EXPECT_TRUE(view);
        ViewHelper::setOrigin(view, 0, VeskUtil::convert480HeightToScreenHeight(480));
        scene->addChild(view);
        list = view.get();
        return list;
    }
    // Field 0 of a row is the form's id, so this gives the ids in the order the list shows them.
    std::vector<int> shownIds() const {
        std::vector<int> ids;
        for (const engine::Value& row : list->rows())
            ids.push_back(VeskUtil::intFieldAt(row, 0));
        return ids;
    }
    // Looks at direct children only and returns the first match, or null when there is none.
    static engine::Node* named(engine::Node* parent, const std::string& name) {
        for (const auto& child : parent->children()) {
            if (child->name() == name)
                return child.get();
        }
        return nullptr;
    }
    // One-item menus draw their picture centred on their lower-left corner.
    static void tapMenu(engine::Node* menu) {
        engine::Vec2 at = menu->convertToWorldSpace({0, 0});
        tap(at.x / scale(), at.y / scale());
    }
    // Searches only the rows now on screen. A form scrolled out of view gives null, so a test
    // scrolls to it first.
    HireListTableViewCell* cellOf(int charaId) const {
        for (int index : list->table()->visibleIndices()) {
            auto* cell = dynamic_cast<HireListTableViewCell*>(list->table()->cellAtIndex(index));
            if (cell && cell->charaId() == charaId)
                return cell;
        }
        return nullptr;
    }
    // The node under the put button's tag is the menu's parent; the menu itself is its first
    // child.
    static void tapPut(HireListTableViewCell* cell) {
        tapMenu(cell->childByTag(HireListTableViewCell::kPutButtonTag)->children().front().get());
    }
    // A put button that cannot act now is drawn darker at rest.
    static bool isPutDimmed(HireListTableViewCell* cell) {
        // Goes one level further than tapPut(), from the menu to its item, whose resting picture
        // is pure white when the button can act.
        engine::Node* menu =
            cell->childByTag(HireListTableViewCell::kPutButtonTag)->children().front().get();
        auto* item = dynamic_cast<engine::MenuItemImage*>(menu->children().front().get());
        return item->normalImage()->color() != engine::Color3B{255, 255, 255};
    }
    static std::string text(engine::Node* node, int tag) {
        return dynamic_cast<engine::Label*>(node->childByTag(tag))->string();
    }
    // Found forms: 1 and 3 never hired, 2 and 4 hired, 5 not found yet.
    static void findForms() {
        setCharaState(1, 1);
        setCharaState(2, 2);
        setCharaState(3, 1);
        setCharaState(4, 2);
    }

    HireListTableView* list = nullptr;
};

TEST_F(PostingListTest, NewGameShowsAnEmptyListInEveryMode) {
    openList();
    // The "all" button comes last because the list opens in that mode, and the button of the
    // current mode ignores taps.
    for (const char* button : {"sortMaterialButton", "sortNotHiredButton", "sortAllButton"}) {
        tapMenu(named(list, button));
        EXPECT_TRUE(list->rows().empty()) << button;
        EXPECT_EQ(list->table()->numberOfCells(), 0);
    }
}

TEST_F(PostingListTest, SortButtonsFilterTheFoundFormsOrderedByHireValue) {
    findForms();
    // Form 1 needs words 11 and 12, so one of each is just enough for it and it alone passes the
    // material filter.
    setStock(11, 1);
    setStock(12, 1);
    openList();
    EXPECT_EQ(shownIds(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(list->rows()[1].asArray().back(), engine::Value("2"));  // the state is appended
    struct Case {
        const char* button;
        int mode;
        std::vector<int> ids;
    };
    // The order matters: each tap asks for a mode other than the current one, starting from "all",
    // so every tap has to change the rows and play the sound.
    for (const Case& c : {Case{"sortNotHiredButton", 3, {1, 3}}, Case{"sortMaterialButton", 2, {1}},
                          Case{"sortAllButton", 1, {1, 2, 3, 4}}}) {
        engine::AudioEngine::shared().clearRequests();
        tapMenu(named(list, c.button));
        EXPECT_EQ(list->sortMode(), c.mode);
        EXPECT_EQ(shownIds(), c.ids) << c.button;
        EXPECT_EQ(list->table()->numberOfCells(), static_cast<int>(c.ids.size()));
        EXPECT_TRUE(played("Sounds/se_button2.mp3"));
        // The tags follow the mode numbers from 1, so button i stands for mode i + 1. Exactly one
        // button is tinted, the one of the mode shown.
        for (int i = 0; i < 3; ++i) {
            engine::Color3B tint =
                list->childByTag(HireListTableView::kFirstSortButtonTag + i)->color();
            EXPECT_EQ(tint, i + 1 == c.mode ? (engine::Color3B{255, 200, 200})
                                            : (engine::Color3B{255, 255, 255}));
        }
    }
    // The button of the mode shown does nothing, not even a sound.
    engine::AudioEngine::shared().clearRequests();
    tapMenu(named(list, "sortAllButton"));
    EXPECT_TRUE(engine::AudioEngine::shared().requests().empty());
}

TEST_F(PostingListTest, RowsAreEightyPointsAndTwentyPerWordTheFirstTwoAndAHalfTimes) {
    setCharaState(3, 1);
    setCharaState(4, 1);
    openList();
    engine::TableView& table = *list->table();
    // Form 3 has three words: 80 + 3 * 20 = 140, and as the first row 140 * 2.5 = 350. The second
    // row has four words and keeps its plain 80 + 4 * 20 = 160.
    EXPECT_EQ(HireListTableView::getCellHightFromInfo(list->rows()[0]), 140);
    EXPECT_FLOAT_EQ(list->cellSize(table, 0).height, 350 * scale());
    EXPECT_FLOAT_EQ(list->cellSize(table, 1).height, 160 * scale());
    // Unlike the heights, the width is compared without scale().
    EXPECT_FLOAT_EQ(list->cellSize(table, 1).width, 640);
}

TEST_F(PostingListTest, RowShowsFaceAndValueOnlyOnceTheStudentWasHired) {
    setCharaState(1, 1);
    setCharaState(2, 2);
    // Only word 11 is stocked, so form 1 shows one word that is there and one that has run out.
    setStock(11, 4);
    openList();
    HireListTableViewCell* unhired = cellOf(1);
    HireListTableViewCell* hired = cellOf(2);
    ASSERT_TRUE(unhired && hired);
    EXPECT_EQ(text(unhired, HireListTableViewCell::kTitleTag), "「店長候補」を募集");
    EXPECT_EQ(text(unhired, HireListTableViewCell::kValueTag), "?????");
    EXPECT_EQ(text(hired, HireListTableViewCell::kValueTag), "300");
    auto face = [](HireListTableViewCell* cell) {
        return dynamic_cast<CharaFaceImageView*>(cell->childByTag(HireListTableViewCell::kFaceTag));
    };
    // An id of -1 means no student is shown; the value is masked for the same reason, as form 1
    // was found but never hired.
    EXPECT_EQ(face(unhired)->charaId(), -1);
    EXPECT_EQ(face(hired)->charaId(), 2);
    EXPECT_EQ(face(hired)->rotation(), 12);

    // Words 11 and 12: one in stock (white), one out (pink); places 3 and 4 stay hidden.
    auto* first =
        dynamic_cast<engine::Label*>(unhired->childByTag(HireListTableViewCell::kFirstStockTag));
    auto* second = dynamic_cast<engine::Label*>(
        unhired->childByTag(HireListTableViewCell::kFirstStockTag + 1));
    EXPECT_EQ(first->string(), "残4");
    EXPECT_EQ(first->color(), (engine::Color3B{255, 255, 255}));
    EXPECT_EQ(second->string(), "残0");
    EXPECT_EQ(second->color(), (engine::Color3B{255, 128, 128}));
    // The first stock tag reaches over the put button's corner and is drawn over it.
    auto drawnAt = [&](int tag) {
        // The place in children() is taken as the drawing order, so a larger index is drawn later
        // and lies on top.
        const auto& children = unhired->children();
        auto found = std::find_if(children.begin(), children.end(),
                                  [&](const auto& child) { return child->tag() == tag; });
        return found - children.begin();
    };
    EXPECT_GT(drawnAt(HireListTableViewCell::kFirstStockTag),
              drawnAt(HireListTableViewCell::kPutButtonTag));
    EXPECT_GT(drawnAt(HireListTableViewCell::kFirstBalloonTag),
              drawnAt(HireListTableViewCell::kPutButtonTag));
    auto* tile = dynamic_cast<HireMaterialImageView*>(
        unhired->childByTag(HireListTableViewCell::kFirstTileTag + 1));
    EXPECT_EQ(tile->materialId(), 12);
    EXPECT_TRUE(tile->isVisible());
    // The offsets count from 0: + 2 is the third place and + 3 the fourth, both unused by a form
    // of two words.
    for (int tag :
         {HireListTableViewCell::kFirstTileTag + 2, HireListTableViewCell::kFirstBalloonTag + 2,
          HireListTableViewCell::kFirstStockTag + 3})
        EXPECT_FALSE(unhired->childByTag(tag)->isVisible()) << tag;
    // Only the first row has no separator under it.
    EXPECT_FALSE(unhired->childByTag(HireListTableViewCell::kSeparatorTag)->isVisible());
    EXPECT_TRUE(hired->childByTag(HireListTableViewCell::kSeparatorTag)->isVisible());
    // The second word steps 23 points down and 3 right from the first.
    engine::Rect one =
        unhired->childByTag(HireListTableViewCell::kFirstTileTag)->worldBoundingBox();
    engine::Rect two = tile->worldBoundingBox();
    // The y axis points up, so the second tile's lower position shows as one minus two, while x is
    // taken the other way round.
    EXPECT_NEAR((two.minX() - one.minX()) / scale(), 3, 0.01);
    EXPECT_NEAR((one.maxY() - two.maxY()) / scale(), 23, 0.01);
}

TEST_F(PostingListTest, PutButtonPutsAFormWhoseWordsAreInStockAndKeepsThePlace) {
    // Five forms make the list taller than its window, so the offset can be moved and form 1 and
    // form 3 are reached by scrolling.
    for (int id = 1; id <= 5; ++id)
        setCharaState(id, 1);
    setStock(11, 1);
    setStock(12, 1);
    openList();
    engine::TableView* table = list->table();
    engine::Vec2 middle = (table->minContainerOffset() + table->maxContainerOffset()) * 0.5f;
    table->setContentOffset(middle, false);
    // The frame lets the table follow the new offset before cellOf() looks through its visible
    // rows.
    frames(1);
    ASSERT_TRUE(cellOf(3));
    EXPECT_TRUE(isPutDimmed(cellOf(3)));
    tapPut(cellOf(3));  // 11 + 13 + 14: short of words, and still answers
    ASSERT_EQ(sink.names(), (std::vector<std::string>{"onDialogMsg"}));
    EXPECT_EQ(sink.events[0].second, engine::Value(25));

    table->setContentOffset(table->maxContainerOffset(), false);  // the bottom end: form 1
    frames(1);
    // Taken before the tap, because a put must not throw the player back to another place in the
    // list.
    engine::Vec2 before = table->contentOffset();
    ASSERT_TRUE(cellOf(1));
    EXPECT_FALSE(isPutDimmed(cellOf(1)));
    // The dialog message from form 3 is still recorded and would otherwise stand in front of the
    // new event.
    sink.events.clear();
    tapPut(cellOf(1));
    ASSERT_EQ(sink.names(), (std::vector<std::string>{"onExecHire"}));
    EXPECT_EQ(sink.events[0].second, engine::Value(1));
    EXPECT_EQ(table->contentOffset(), before);
    EXPECT_EQ(shownIds(), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(PostingListTest, ReloadAfterAPutShowsTheStockLeftWithoutChangingTheRows) {
    setCharaState(1, 1);
    setStock(11, 1);
    setStock(12, 1);
    openList();
    tapMenu(named(list, "sortMaterialButton"));
    ASSERT_EQ(shownIds(), (std::vector<int>{1}));
    VeskGlobalData::addMaterialStock(11, -1);  // what the floor does when it puts the form
    list->shouldReloadData();
    // Form 1 is now short of word 11 and would fail the material filter, yet its row stays: the
    // reload refreshes the cells without filtering again.
    EXPECT_EQ(shownIds(), (std::vector<int>{1}));
    EXPECT_EQ(text(cellOf(1), HireListTableViewCell::kFirstStockTag), "残0");
    EXPECT_TRUE(isPutDimmed(cellOf(1)));
    // The put button follows the reloaded stock as well, so the tap now asks for a dialog instead
    // of a hire.
    tapPut(cellOf(1));
    EXPECT_EQ(sink.names(), (std::vector<std::string>{"onDialogMsg"}));
}

TEST_F(PostingListTest, CountLabelSaysHowManyMoreFormsTheStaffCanTake) {
    openList();
    auto* label = dynamic_cast<engine::Label*>(list->childByTag(HireListTableView::kCountLabelTag));
    list->reDrawPuttableCountLabel(2);
    EXPECT_EQ(label->string(), "残り選考可能数 2");
    EXPECT_EQ(label->color(), (engine::Color3B{0, 0, 0}));
    engine::Rect box = label->worldBoundingBox();
    // The height the screen has beyond 480 points moves the label up by the same amount; on a
    // screen of exactly 480 this is 0.
    float top = VeskUtil::convert480HeightToScreenHeight(480) - 480;
    EXPECT_NEAR((box.minX() + box.size.width / 2) / scale(), 70, 0.01);
    EXPECT_NEAR((box.minY() + box.size.height / 2) / scale(), 460 + top, 0.01);
    // Zero is not shown as a number: both the text and the colour change.
    list->reDrawPuttableCountLabel(0);
    EXPECT_EQ(label->string(), "これ以上ムリ");
    EXPECT_EQ(label->color(), (engine::Color3B{100, 0, 0}));
}

TEST_F(PostingListTest, CloseButtonTellsTheFloorAndLeaves) {
    for (int id = 1; id <= 12; ++id)
        setCharaState(id, 1);
    // Closing takes the list out of the scene, which may hold the last other reference. This Ref
    // keeps it alive for the checks after the tap.
    Ref<HireListTableView> keep(openList());
    tapMenu(named(list, "closeButton"));
    EXPECT_EQ(sink.names(), (std::vector<std::string>{"onCloseHireListView"}));
    EXPECT_FALSE(keep->parent());
    // A closed list left in the dispatcher would go on receiving touches.
    EXPECT_FALSE(engine::TouchDispatcher::shared().contains(keep.get()));
}

TEST_F(PostingListTest, WordTileShowsTheNameOnAPlateTintedBySide) {
    struct Case {
        int drawType;
        float w, h;
    };
    // The draw type sets the size, and of these three only types 0 and 1 carry a plate behind the
    // name.
    for (Case c : {Case{0, 150, 28}, Case{1, 110, 76}, Case{3, 100, 100}}) {
        Ref<HireMaterialImageView> tile =
            HireMaterialImageView::createMaterialImageFromId(11, c.drawType);
        EXPECT_EQ(tile->contentSize(), (engine::Size{c.w * scale(), c.h * scale()}));
        EXPECT_EQ(tile->childByTag(HireMaterialImageView::kPlateTag) != nullptr, c.drawType <= 1);
    }
    Ref<HireMaterialImageView> tile = HireMaterialImageView::createMaterialImageFromId(11, 0);
    scene->addChild(tile);
    auto* name =
        dynamic_cast<engine::LabelBMFont*>(tile->childByTag(HireMaterialImageView::kLabelTag));
    engine::Node* plate = tile->childByTag(HireMaterialImageView::kPlateTag);
    EXPECT_EQ(name->string(), "アットホーム");
    EXPECT_EQ(plate->color(), (engine::Color3B{255, 255, 230}));
    // The name has to fit inside its plate.
    EXPECT_LT(name->worldBoundingBox().size.width, plate->worldBoundingBox().size.width);
    // The tile rewrites its label and plate in place, so the pointers fetched above still show the
    // new word and the tint of its side.
    tile->reDrawMaterialName(31);
    EXPECT_EQ(name->string(), "コミュ力");
    EXPECT_EQ(plate->color(), (engine::Color3B{230, 230, 255}));
    // Clearing leaves the nodes there but empty: no text, id 0 and an untinted plate.
    tile->clearMaterialName();
    EXPECT_EQ(name->string(), "");
    EXPECT_EQ(tile->materialId(), 0);
    EXPECT_EQ(plate->color(), (engine::Color3B{255, 255, 255}));
}
