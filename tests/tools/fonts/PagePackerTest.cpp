/*
 * Packs made-up boxes and checks the geometry of the result, not exact coordinates. The sizes come
 * from a fixed formula, so each run packs the same input, and one helper compares every pair of
 * boxes. The cases cover a single page, growth, spilling onto several pages, doubling a finished
 * packing, empty input and a box that cannot fit.
 */
#include "tools/fonts/PagePacker.h"

#include <gtest/gtest.h>

namespace bmfont {
namespace {

constexpr int kGap = 2;

// Every box lies inside its page, clear of the edge and of every other box by the gap.
void expectApart(const std::vector<BoxSize>& boxes, const Packing& packing) {
    // A failure here leaves only this helper, not the calling test; it keeps the places[i] reads
    // below in range.
    ASSERT_EQ(packing.places.size(), boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Placement& a = packing.places[i];
        EXPECT_GE(a.x, kGap);
        EXPECT_GE(a.y, kGap);
        EXPECT_LE(a.x + boxes[i].width + kGap, packing.pageWidth);
        EXPECT_LE(a.y + boxes[i].height + kGap, packing.pageHeight);
        EXPECT_LT(a.page, packing.pageCount);
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const Placement& b = packing.places[j];
            // Boxes on one page need the gap on just one axis: a box 10 wide at x = 2 ends at 12,
            // so a neighbour on its right starts at 14 or later.
            const bool apart = a.page != b.page || a.x + boxes[i].width + kGap <= b.x ||
                               b.x + boxes[j].width + kGap <= a.x ||
                               a.y + boxes[i].height + kGap <= b.y ||
                               b.y + boxes[j].height + kGap <= a.y;
            EXPECT_TRUE(apart) << "boxes " << i << " and " << j << " overlap";
        }
    }
}

std::vector<BoxSize> mixedBoxes(int count) {
    std::vector<BoxSize> boxes;
    for (int i = 0; i < count; ++i) {
        // Widths run from 10 to 39 and heights from 12 to 32 in steps of 5: i = 1 gives 17 by 17,
        // i = 5 gives 15 by 12.
        boxes.push_back({10 + (i * 7) % 30, 12 + (i * 5) % 25});
    }
    return boxes;
}

TEST(PagePackerTest, ChoosesTheSmallestPageThatHoldsEverything) {
    const auto boxes = mixedBoxes(20);
    const auto packing = PagePacker::pack(boxes, 2048, kGap);
    ASSERT_TRUE(packing);
    EXPECT_EQ(packing->pageCount, 1);
    EXPECT_EQ(packing->pageWidth, 256);
    EXPECT_EQ(packing->pageHeight, 256);
    expectApart(boxes, *packing);
}

TEST(PagePackerTest, GrowsThePageAndThenAddsPagesOfTheLargestSize) {
    // These boxes cover over 200,000 square units and a 256 by 256 page has 65,536, so one such
    // page cannot hold them.
    const auto boxes = mixedBoxes(400);
    const auto grown = PagePacker::pack(boxes, 2048, kGap);
    ASSERT_TRUE(grown);
    EXPECT_EQ(grown->pageCount, 1);
    EXPECT_GT(grown->pageWidth, 256);
    expectApart(boxes, *grown);

    const auto several = PagePacker::pack(boxes, 256, kGap);
    ASSERT_TRUE(several);
    EXPECT_GT(several->pageCount, 1);
    EXPECT_EQ(several->pageWidth, 256);
    expectApart(boxes, *several);
}

TEST(PagePackerTest, ScaledPackingKeepsPagesAndPlacesForBoxesScaledAlike) {
    const auto boxes = mixedBoxes(400);
    const auto packing = PagePacker::pack(boxes, 256, kGap);
    ASSERT_TRUE(packing);
    ASSERT_GT(packing->pageCount, 1);
    const Packing twice = PagePacker::scaled(*packing, 2);
    EXPECT_EQ(twice.pageWidth, 512);
    EXPECT_EQ(twice.pageHeight, 512);
    EXPECT_EQ(twice.pageCount, packing->pageCount);
    std::vector<BoxSize> large;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // Doubling also turns the gap of 2 into 4, so the check against kGap still holds.
        large.push_back({boxes[i].width * 2, boxes[i].height * 2});
        EXPECT_EQ(twice.places[i].page, packing->places[i].page);
        EXPECT_EQ(twice.places[i].x, packing->places[i].x * 2);
        EXPECT_EQ(twice.places[i].y, packing->places[i].y * 2);
    }
    expectApart(large, twice);
}

TEST(PagePackerTest, EmptyBoxesAndNoBoxesPack) {
    const std::vector<BoxSize> boxes = {{0, 0}, {5, 5}};
    const auto packing = PagePacker::pack(boxes, 2048, kGap);
    ASSERT_TRUE(packing);
    expectApart(boxes, *packing);
    EXPECT_TRUE(PagePacker::pack({}, 2048, kGap));
}

TEST(PagePackerTest, BoxLargerThanAPageIsRefused) {
    EXPECT_FALSE(PagePacker::pack({{300, 10}}, 256, kGap));
}

}  // namespace
}  // namespace bmfont
