#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Scheduler.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace {

// Rows of given heights. Each new cell carries a 40 x 40 button centred at (250, 50) of the cell
// that notes the row it was tapped on.
class Rows : public TableViewDataSource, public TableViewDelegate {
public:
    int numberOfCells(TableView&) override { return static_cast<int>(heights.size()); }
    Size cellSize(TableView&, int index) override { return {300, heights[index]}; }
    Ref<TableViewCell> cellAtIndex(TableView& table, int index) override {
        asked.push_back(index);
        Ref<TableViewCell> cell = table.dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            ++made;
            TableViewCell* raw = cell.get();
            Ref<MenuItem> button =
                MenuItem::create([this, raw](MenuItem*) { buttonTaps.push_back(raw->index()); });
            button->setContentSize({40, 40});
            button->setPosition(250, 50);
            Ref<Menu> menu = Menu::create({button});
            menu->setPosition(0, 0);
            cell->addChild(menu);
        }
        cell->setContentSize(cellSize(table, index));
        return cell;
    }
    void cellTouched(TableView&, TableViewCell& cell) override { touched.push_back(cell.index()); }
    void scrollViewDidScroll(ScrollView&) override { ++scrolls; }
    void scrollViewDidZoom(ScrollView&) override {}

    std::vector<float> heights = std::vector<float>(20, 100);
    std::vector<int> asked;
    std::vector<int> touched;
    std::vector<int> buttonTaps;
    int made = 0;
    int scrolls = 0;
};

// Paints its box in one colour.
class Fill : public Node {
public:
    static Ref<Fill> create(Size size, Color4B colour) {
        Ref<Fill> fill = make<Fill>();
        fill->setContentSize(size);
        fill->colour_ = colour;
        return fill;
    }
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override {
        Size s = contentSize();
        renderer.drawPolygon({{0, 0}, {s.width, 0}, {s.width, s.height}, {0, s.height}},
                             nodeToWorld, colour_);
    }

private:
    Color4B colour_;
};

// A 300 x 250 table with its lower-left corner at (50, 100): its box is (50, 100)-(350, 350).
class TableViewTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        load();
    }

    void load() {
        table = TableView::create(&rows, {300, 250});
        table->setDelegate(&rows);
        table->setPosition(50, 100);
        scene->addChild(table);
        table->reloadData();
    }

    // A finger that goes down at from and lifts at to, in steps of at most 5 points.
    static void drag(Vec2 from, Vec2 to) {
        auto& touches = TouchDispatcher::shared();
        touches.touchBegan(1, from);
        Vec2 way = to - from;
        int steps = static_cast<int>(std::max(std::abs(way.x), std::abs(way.y)) / 5) + 1;
        for (int i = 1; i <= steps; ++i)
            touches.touchMoved(1, from + way * (float(i) / steps));
        touches.touchEnded(1, to);
    }

    static void tap(Vec2 p) { drag(p, p); }

    // The world y of a shown row's lower edge.
    float rowBottom(int index) {
        TableViewCell* cell = table->cellAtIndex(index);
        return cell ? cell->convertToWorldSpace({0, 0}).y : -1;
    }

    Rows rows;
    Ref<TableView> table;
};

TEST_F(TableViewTest, OpensAtTheTopEndWithOnlyTheRowsInSight) {
    EXPECT_EQ(table->numberOfCells(), 20);
    EXPECT_EQ(table->contentOffset().y, 250 - 2000);
    EXPECT_EQ(table->contentOffset(), table->minContainerOffset());
    EXPECT_EQ(table->visibleIndices(), (std::vector<int>{17, 18, 19}));
    EXPECT_EQ(rows.asked, (std::vector<int>{17, 18, 19}));
    // The highest row is the top one; it ends at the top of the view.
    EXPECT_EQ(rowBottom(19), 250);
    EXPECT_EQ(rowBottom(18), 150);
    EXPECT_EQ(rowBottom(17), 50);
}

TEST_F(TableViewTest, RowZeroIsTheLowestAndCellsAreReused) {
    table->setContentOffset({0, 0}, false);
    EXPECT_EQ(table->visibleIndices(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(rowBottom(0), 100);
    EXPECT_EQ(rowBottom(1), 200);
    EXPECT_EQ(rows.made, 3);  // the three cells of the top end came back from the queue

    table->setContentOffset({0, -1090}, false);
    EXPECT_EQ(table->visibleIndices(), (std::vector<int>{10, 11, 12, 13}));
    EXPECT_EQ(rows.made, 4);
    EXPECT_EQ(table->container()->children().size(), 4u);
    // Only rows that came into sight were asked for.
    EXPECT_EQ(rows.asked, (std::vector<int>{17, 18, 19, 0, 1, 2, 10, 11, 12, 13}));
}

TEST_F(TableViewTest, DraggingScrollsAndStopsAtBothEnds) {
    const float top = 250 - 2000;
    struct Case {
        const char* name;
        float fingerDy;
        float offsetAfter;
    };
    const Case cases[] = {
        {"down past the top end", -200, top},       {"up a little", 300, top + 300},
        {"back down past the top end", -1000, top}, {"up past the bottom end", 3000, 0},
        {"up again at the bottom end", 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drag({200, 200}, {200, 200 + c.fingerDy});
        EXPECT_EQ(table->contentOffset().x, 0);
        EXPECT_NEAR(table->contentOffset().y, c.offsetAfter, 0.01);
    }
    EXPECT_EQ(table->visibleIndices(), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(rows.touched.empty());
    EXPECT_GT(rows.scrolls, 0);
}

TEST_F(TableViewTest, SidewaysDragsDoNotMoveAVerticalTable) {
    drag({100, 200}, {300, 200});
    EXPECT_EQ(table->contentOffset().x, 0);
    EXPECT_TRUE(rows.touched.empty());
}

TEST_F(TableViewTest, TapReportsTheCellButADragDoesNot) {
    tap({100, 340});
    EXPECT_EQ(rows.touched, std::vector<int>{19});
    drag({100, 220}, {100, 224});  // within the slop it is still a tap
    EXPECT_EQ(rows.touched, (std::vector<int>{19, 18}));
    drag({100, 220}, {100, 260});
    EXPECT_EQ(rows.touched.size(), 2u);
    tap({10, 340});  // outside the view
    tap({100, 360});
    EXPECT_EQ(rows.touched.size(), 2u);
}

TEST_F(TableViewTest, ButtonInACellGetsItsTap) {
    // Row 18 spans y 150-250 of the window; its button is centred at (300, 200).
    tap({300, 200});
    EXPECT_EQ(rows.buttonTaps, std::vector<int>{18});
    EXPECT_TRUE(rows.touched.empty());

    // Row 17's button straddles the view's lower edge (y 100): only its part in sight answers.
    tap({300, 90});
    EXPECT_EQ(rows.buttonTaps, std::vector<int>{18});
    tap({300, 110});
    EXPECT_EQ(rows.buttonTaps, (std::vector<int>{18, 17}));

    // After scrolling, a reused cell's button reports its new row.
    table->setContentOffset({0, 0}, false);
    tap({300, 150});
    EXPECT_EQ(rows.buttonTaps, (std::vector<int>{18, 17, 0}));
}

TEST_F(TableViewTest, AnimatedOffsetEndsOnTheTarget) {
    Vec2 start = table->contentOffset();
    table->setContentOffset({0, -1000}, true);
    EXPECT_EQ(table->contentOffset(), start);
    EXPECT_TRUE(table->isAnimating());
    frames(3);
    float mid = table->contentOffset().y;
    EXPECT_GT(mid, start.y);
    EXPECT_LT(mid, -1000);
    frames(30);
    EXPECT_FALSE(table->isAnimating());
    EXPECT_EQ(table->contentOffset(), (Vec2{0, -1000}));
    EXPECT_EQ(table->visibleIndices(), (std::vector<int>{10, 11, 12}));

    // A target past an end stops at the end.
    table->setContentOffset({0, 500}, true);
    frames(30);
    EXPECT_EQ(table->contentOffset(), (Vec2{0, 0}));
}

TEST_F(TableViewTest, ReloadAfterTheRowsChange) {
    table->setContentOffset({0, -1000}, false);
    rows.heights = {250, 100, 100, 100};
    table->reloadData();
    EXPECT_EQ(table->numberOfCells(), 4);
    EXPECT_EQ(table->contentOffset().y, 250 - 550);
    EXPECT_EQ(table->visibleIndices(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(rowBottom(1), 100 + 250 - 300);

    // Fewer rows than fill the view: they hang from its top.
    rows.heights = {100, 50};
    table->reloadData();
    EXPECT_EQ(table->visibleIndices(), (std::vector<int>{0, 1}));
    EXPECT_EQ(rowBottom(1), 300);
    EXPECT_EQ(rowBottom(0), 200);
    drag({200, 300}, {200, 100});
    EXPECT_EQ(rowBottom(1), 300);

    rows.heights.clear();
    table->reloadData();
    EXPECT_TRUE(table->visibleIndices().empty());
    EXPECT_TRUE(table->container()->children().empty());
    tap({200, 300});
    EXPECT_TRUE(rows.touched.empty());
}

TEST_F(TableViewTest, RemovedTableTakesNoTouches) {
    table->removeFromParent();
    EXPECT_FALSE(TouchDispatcher::shared().contains(table.get()));
    tap({100, 340});
    EXPECT_TRUE(rows.touched.empty());
}

TEST_F(TableViewTest, DrawingIsClippedToTheViewAndOnlyThere) {
    Renderer renderer;
    ASSERT_TRUE(renderer.openOffscreen({400, 400}));
    Director::shared().setRenderer(&renderer);
    // Rows 17 and 19 stick out below and above the view's box (50, 100)-(350, 350).
    table->setContentOffset({0, -1730}, false);
    ASSERT_EQ(table->visibleIndices(), (std::vector<int>{17, 18, 19}));
    const Color4B red{255, 0, 0, 255}, green{0, 255, 0, 255}, black{0, 0, 0, 255};
    for (int index : table->visibleIndices()) {
        table->cellAtIndex(index)->addChild(Fill::create({300, 100}, red));
    }
    Ref<Fill> after = Fill::create({30, 30}, green);
    after->setPosition(360, 360);
    scene->addChild(after, 1);

    Director::shared().drawScene();
    auto pixel = [&](int x, int y) { return renderer.pixelAt(x, y); };
    EXPECT_EQ(pixel(200, 340), red);
    EXPECT_EQ(pixel(200, 110), red);
    EXPECT_EQ(pixel(200, 360), black);
    EXPECT_EQ(pixel(200, 90), black);
    EXPECT_EQ(pixel(375, 375), green);  // what is drawn after the table is not cut
    Director::shared().setRenderer(nullptr);
}

}  // namespace
