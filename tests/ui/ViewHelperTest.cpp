/*
 * Checks the helpers that place, size, fade and move nodes and that build labels, buttons and
 * background bands. Most of them turn design units, 320 across, into window pixels, so the
 * expected numbers follow from the window's size; tests that depend on it open other windows
 * first. Animated helpers are checked by running frames to just before and just after the moment
 * of change. The band tests compare both where a picture lies and which part of its texture it
 * shows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "UiFixture.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "src/core/DesignSpace.h"
#include "src/ui/ViewHelper.h"

using engine::Ref;

namespace {

constexpr const char* kOk = "Images/util/button_tape/tape_button_ok.png";          // 200 x 80
constexpr const char* kCancel = "Images/util/button_tape/tape_button_cancel.png";  // 200 x 80

// Gives null for a node that is not a sprite, which the band tests use to pick the pictures out of
// a node's children.
engine::Sprite* sprite(engine::Node* node) {
    return dynamic_cast<engine::Sprite*>(node);
}

}  // namespace

// The fixture opens a 640 pixel window for each test, so a design unit is 2 pixels unless the test
// chooses another width.
class ViewHelperTest : public UiFixture {};

TEST_F(ViewHelperTest, SetOriginPutsTheTopLeftCornerAtTheScaledPoint) {
    Ref<engine::Node> node = engine::Node::create();
    node->setContentSize({50, 30});
    ViewHelper::setOrigin(node, 160, 240);
    // The anchor is the upper left corner because y grows upwards. The point (160, 240) becomes
    // (320, 480), and a node 30 high then reaches down to 450.
    EXPECT_EQ(node->anchorPoint(), (engine::Vec2{0, 1}));
    EXPECT_EQ(node->position(), (engine::Vec2{320, 480}));
    scene->addChild(node);
    EXPECT_EQ(node->worldBoundingBox().minY(), 450);
}

TEST_F(ViewHelperTest, TextLabelFontSizeIsTheWholePartOfTheScaledSize) {
    struct Case {
        float width;
        float expected;
    };
    // The size is 12 times width / 320: 24 at 640, 27 at 720, and 28.125 at 750, which is cut to
    // 28.
    for (Case c : {Case{640, 24}, Case{720, 27}, Case{750, 28}}) {
        // The window has to be set before the label is made, since the label takes its size from
        // the scale at that moment.
        useWindowWidth(c.width);
        Ref<engine::Label> label = ViewHelper::createTextLabel("人事力", 1, {10, 20, 30}, 12);
        EXPECT_EQ(label->fontSize(), c.expected) << c.width;
        EXPECT_EQ(label->fontName(), "Helvetica-Bold");
        EXPECT_EQ(label->color(), (engine::Color3B{10, 20, 30}));
    }
}

TEST_F(ViewHelperTest, FontTableAndAnUnknownType) {
    EXPECT_EQ(ViewHelper::getActualFontName(0), "Helvetica");
    EXPECT_EQ(ViewHelper::getActualFontName(2), "ArialRoundedMTBold");
    EXPECT_EQ(ViewHelper::getActualFontName(7), "HiraKakuProN-W6");
    // Type 8 is past the end of the table: it falls back to the first font and leaves a line in
    // the log.
    EXPECT_EQ(ViewHelper::getActualFontName(8), "Helvetica");
    EXPECT_TRUE(logged("font type 8"));
}

TEST_F(ViewHelperTest, SetCenterWorksInDoublePrecision) {
    useWindowWidth(750);  // scale 2.34375
    Ref<engine::Node> node = engine::Node::create();
    node->setContentSize({33.3f, 17.7f});
    ViewHelper::setCenter(node, 101.1f, 57.3f);
    // The comparisons below are exact, so the helper must calculate in double and round to float
    // once, at the end. In x, 101.1 * 2.34375 - 16.65 is about 220.30.
    double s = 750.0 / 320.0;
    EXPECT_EQ(node->anchorPoint(), (engine::Vec2{0, 1}));
    EXPECT_EQ(node->position().x, static_cast<float>(101.1f * s - 33.3f / 2.0));
    // Half the height is added, not taken away, because the anchor is at the top: 57.3 * 2.34375 +
    // 8.85 is about 143.15.
    EXPECT_EQ(node->position().y, static_cast<float>(57.3f * s + 17.7f / 2.0));
}

TEST_F(ViewHelperTest, PlacementAndSizing) {
    Ref<engine::Sprite> picture = engine::Sprite::create(kOk);  // 200 x 80 points at 640
    // Here the anchor itself moves to the middle, so the position is simply the scaled point.
    ViewHelper::setCenterAsHalfAnchor(picture, 10, 20);
    EXPECT_EQ(picture->anchorPoint(), (engine::Vec2{0.5f, 0.5f}));
    EXPECT_EQ(picture->position(), (engine::Vec2{20, 40}));

    // The wanted size is in design units: 50 x 80 is 100 x 160 pixels, which on a 200 x 80 picture
    // gives factors of 0.5 and 2.
    ViewHelper::setScale(picture, 50, 80);
    EXPECT_FLOAT_EQ(picture->scaleX(), 0.5f);
    EXPECT_FLOAT_EQ(picture->scaleY(), 2.0f);

    ViewHelper::setSizeOriginFit(picture, {10, 30});
    // The node lands at the left edge, with y at the scaled height: 30 units are 60 pixels.
    EXPECT_EQ(picture->position(), (engine::Vec2{0, 60}));

    Ref<engine::Node> box = engine::Node::create();
    box->setContentSize({100, 50});
    // The factors come from the size before the call: 50 / 100 and 100 / 50. The content size is
    // then replaced by the wanted 50 x 100, so the order of the two steps matters.
    ViewHelper::setContentSizeAndScale(box, 25, 50);
    EXPECT_FLOAT_EQ(box->scaleX(), 0.5f);
    EXPECT_FLOAT_EQ(box->scaleY(), 2.0f);
    EXPECT_EQ(box->contentSize(), (engine::Size{50, 100}));

    EXPECT_EQ(ViewHelper::getScalePos(3, 4), (engine::Vec2{6, 8}));
    EXPECT_EQ(ViewHelper::convertTextureSize({{1, 2}, {3, 4}}), (engine::Rect{{2, 4}, {6, 8}}));

    Ref<engine::Node> empty = engine::Node::create();
    // A node without a size gives nothing to divide by, so its scale is left at 1.
    ViewHelper::setScale(empty, 10, 10);
    EXPECT_EQ(empty->scaleX(), 1);
}

TEST_F(ViewHelperTest, FadesEndAtFullOrNoneWhateverTheStart) {
    for (bool fadeIn : {false, true}) {
        Ref<engine::Sprite> picture = engine::Sprite::create(kOk);
        scene->addChild(picture);
        // Starts from a middling opacity, so a fade that changed it by a relative amount would not
        // end at 255 or 0.
        picture->setOpacity(100);
        ViewHelper::viewFade(picture, 0.3f, fadeIn);
        // A little longer than the fade, so that the last frame has surely run.
        seconds(0.35);
        EXPECT_EQ(picture->opacity(), fadeIn ? 255 : 0);
    }
}

TEST_F(ViewHelperTest, DelayedFadeAndFadeWithCallBack) {
    Ref<engine::Sprite> picture = engine::Sprite::create(kOk);
    scene->addChild(picture);
    // The first time is the wait and the second the fade: still opaque at 0.4 seconds, gone at
    // 0.7, after the end at 0.6.
    ViewHelper::viewFadeWithDelay(picture, 0.5f, 0.1f, false);
    seconds(0.4);
    EXPECT_EQ(picture->opacity(), 255);
    seconds(0.3);
    EXPECT_EQ(picture->opacity(), 0);

    int called = 0;
    // The picture is transparent from the fade before. The callback must wait for the end of this
    // one and then run exactly once.
    ViewHelper::viewFadeWithCallBack(picture, 0.2f, true, [&called] { ++called; });
    seconds(0.1);
    EXPECT_EQ(called, 0);
    seconds(0.2);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(picture->opacity(), 255);
}

TEST_F(ViewHelperTest, MovesTakePixels) {
    Ref<engine::Node> node = engine::Node::create();
    scene->addChild(node);
    // The target is in pixels, unlike the placing helpers: 100 stays 100 and is not doubled by the
    // scale.
    ViewHelper::viewMove(node, 1, 100, 100);
    seconds(1.05);
    EXPECT_EQ(node->position(), (engine::Vec2{100, 100}));
    ViewHelper::viewMoveAfterWait(node, 0.5f, 0.5f, 10, 20);
    // Still inside the wait, so the node has not moved; 1.1 seconds in, wait and move are both
    // over.
    seconds(0.4);
    EXPECT_EQ(node->position(), (engine::Vec2{100, 100}));
    seconds(0.7);
    EXPECT_EQ(node->position(), (engine::Vec2{10, 20}));
}

TEST_F(ViewHelperTest, ImageButtonHasAGreyPressedPictureOnTheSameTexture) {
    Ref<engine::MenuItemImage> item = ViewHelper::createImageButton(kOk, nullptr);
    ASSERT_TRUE(item);
    engine::Sprite* normal = sprite(item->normalImage());
    engine::Sprite* pressed = sprite(item->selectedImage());
    ASSERT_TRUE(normal && pressed);
    EXPECT_EQ(item->disabledImage(), nullptr);
    // The pressed look is a tint on a shared texture, so a button needs just one picture file.
    EXPECT_EQ(normal->texture(), pressed->texture());
    EXPECT_EQ(pressed->color(), (engine::Color3B{166, 166, 166}));
    EXPECT_EQ(normal->color(), (engine::Color3B{255, 255, 255}));
}

TEST_F(ViewHelperTest, SingleButtonDrawsItsPictureCentredOnTheBoxLowerLeftCorner) {
    int taps = 0;
    // The callback adds the item's tag, so a single tap gives 7 and a second one that got through
    // would give 14.
    Ref<engine::Menu> menu = ViewHelper::createImageButtonAsSingleWithTag(
        kOk, [&taps](engine::MenuItem* item) { taps += item->tag(); }, 7);
    EXPECT_EQ(menu->contentSize(), (engine::Size{200, 80}));
    ViewHelper::setOrigin(menu, 100, 100);  // box (200, 120)-(400, 200) in pixels
    scene->addChild(menu);
    auto* item = dynamic_cast<engine::MenuItem*>(menu->children().front().get());
    EXPECT_EQ(item->tag(), 7);
    // The box's lower left corner is at (200, 120) and the picture is centred there, so it covers
    // (100, 80)-(300, 160). Its upper right quarter alone overlaps the box.
    engine::Rect drawn = item->worldBoundingBox();
    EXPECT_FLOAT_EQ(drawn.minX(), 100);
    EXPECT_FLOAT_EQ(drawn.minY(), 80);
    EXPECT_FLOAT_EQ(drawn.size.width, 200);

    tap(80, 75);  // pixel (160, 150): on the picture, outside the box
    EXPECT_EQ(taps, 7);
    tap(140, 95);  // pixel (280, 190): inside the box, off the picture
    EXPECT_EQ(taps, 7);
}

TEST_F(ViewHelperTest, ChangeButtonImageKeepsThePressedTint) {
    Ref<engine::Menu> menu = ViewHelper::createImageButtonAsSingle(kOk, nullptr);
    ViewHelper::changeSingleMenuButtonImage(menu, kCancel);
    auto* item = dynamic_cast<engine::MenuItemImage*>(menu->children().front().get());
    // Both states must get the new picture; a change to the normal one alone would show the old
    // button while pressed. The tint belongs to the pressed sprite and has to survive the change.
    EXPECT_EQ(sprite(item->normalImage())->texture()->path(), kCancel);
    EXPECT_EQ(sprite(item->selectedImage())->texture()->path(), kCancel);
    EXPECT_EQ(sprite(item->selectedImage())->color(), (engine::Color3B{166, 166, 166}));
}

TEST_F(ViewHelperTest, ChangeSingleMenuButtonImageOnAnEmptyMenuChangesNothing) {
    Ref<engine::Menu> menu = engine::Menu::create();
    ViewHelper::changeSingleMenuButtonImage(menu, kOk);
    EXPECT_EQ(menu->childCount(), 0u);
    // Nothing to expect after this: the call has to return quietly for a null menu.
    ViewHelper::changeSingleMenuButtonImage(nullptr, kOk);
}

TEST_F(ViewHelperTest, MissingPictureGivesAPlaceholderButton) {
    Ref<engine::Menu> menu = ViewHelper::createImageButtonAsSingle("Images/nowhere.png", nullptr);
    ASSERT_TRUE(menu);
    auto* item = dynamic_cast<engine::MenuItemImage*>(menu->children().front().get());
    // A missing file still gives a button with a size, so the layout holds, and the path goes to
    // the log.
    EXPECT_TRUE(sprite(item->normalImage())->texture()->isPlaceholder());
    EXPECT_GT(menu->contentSize().width, 0);
    EXPECT_TRUE(logged("Images/nowhere.png"));

    Ref<engine::Sprite> picture = engine::Sprite::create(kOk);
    // Changing the texture of an existing sprite follows the same rule: the old picture is
    // replaced by the placeholder.
    ViewHelper::setSpriteTexture(picture, "Images/nowhere_either.png");
    EXPECT_TRUE(picture->texture()->isPlaceholder());
}

// Backgrounds are 568 units high; on a taller screen the band above them reaches the top edge
// and shows the picture's own top rows, on a shorter one nothing is added.
TEST_F(ViewHelperTest, BackgroundTopBandFillsTheScreenAboveTheBackground) {
    struct Case {
        float width;
        float height;
        float top;  // the screen's top edge in design units; 0 when no band
    };
    // The top edge is height * 320 / width for the tall windows: 2400 * 320 / 1080 is 711.11. At
    // 640 x 1136 it is exactly 568, so nothing is left to fill.
    for (Case c : {Case{640, 1136, 0}, Case{768, 1024, 0}, Case{1080, 2400, 711.11f},
                   Case{900, 2100, 746.67f}}) {
        useWindowWidth(c.width, c.height);
        Ref<engine::Node> parent = engine::Node::create();
        scene->addChild(parent);
        engine::Node* band = ViewHelper::addBackgroundTopBand(parent, "Images/city/city_bg.png");
        // The covered height does not drop below the background's own 568 units, even where the
        // window is shorter.
        EXPECT_NEAR(ViewHelper::backgroundCoverHeight(), std::max(568.0f, c.top), 0.01) << c.width;
        if (c.top == 0) {
            EXPECT_EQ(band, nullptr) << c.width;
            // A window wider than 2:3 gets the side bands alone.
            EXPECT_EQ(parent->children().size(), c.width / c.height > 2 / 3.0f ? 1u : 0u);
            continue;
        }
        ASSERT_NE(band, nullptr) << c.width;
        // Windows wider than 2:3 have left the loop above, so width / 320 is the scale for those
        // that get here.
        float scale = c.width / 320;
        engine::Rect box = band->worldBoundingBox();
        EXPECT_NEAR(box.minY() / scale, 568, 0.01) << c.width;
        EXPECT_NEAR(box.maxY(), c.height, 0.01) << c.width;
        EXPECT_NEAR(box.size.width, c.width, 0.01) << c.width;
        // The top 8 pixel rows are stretched over the whole band: at 1080 x 2400 they fill 483
        // pixels.
        EXPECT_EQ(sprite(band)->textureRect(), (engine::Rect{{0, 0}, {640, 8}})) << c.width;
    }
}

// On a window wider than 2:3 each band reaches from the window's edge to half a unit under the
// design, as high as the background: the first picture out shows the columns at the design's
// edge, the next (on a very wide window) the columns at the far edge, each reaching half a unit
// under the one nearer the design, which is drawn over it. All are dimmed, and they lie under
// what their parent holds. (The pictures drawn, mirrored, are in UiScreenshotTest.)
TEST_F(ViewHelperTest, BackgroundSideBandsFillTheMarginsOfAWideWindow) {
    struct Tile {
        float minX;  // window points
        float maxX;
        engine::Rect columns;  // of the 640 x 1136 picture
        int z;
    };
    struct Case {
        float width;
        float height;
        std::vector<Tile> tiles;  // left to right
    };
    // 768 x 1024: 2.13 points a unit, margins of 20 units; 2560 x 1080: 2.25 points a unit,
    // margins of 408.9 units, a second picture from 319.5 units out.
    std::vector<Case> cases{
        {768,
         1024,
         {{0, 43.73f, {{0, 0}, {41, 1136}}, 0}, {724.27f, 768, {{599, 0}, {41, 1136}}, 0}}},
        {2560,
         1080,
         {{0, 202.25f, {{460.22f, 0}, {179.78f, 1136}}, -1},
          {201.13f, 921.13f, {{0, 0}, {640, 1136}}, 0},
          {1638.88f, 2358.88f, {{0, 0}, {640, 1136}}, 0},
          {2357.75f, 2560, {{0, 0}, {179.78f, 1136}}, -1}}},
    };
    for (const Case& c : cases) {
        useWindowWidth(c.width, c.height);
        Ref<engine::Node> parent = engine::Node::create();
        // Shifted by the margin as a screen would be, so that the bands' outer edges fall on the
        // window's edges in world coordinates.
        parent->setPosition(DesignSpace::margin(), 0);
        scene->addChild(parent);
        Ref<engine::Sprite> background = engine::Sprite::create("Images/city/city_bg.png");
        parent->addChild(background);
        engine::Node* bands =
            ViewHelper::addSideBands(parent, {"Images/city/city_bg.png", 568, 568, {}, {}});
        ASSERT_NE(bands, nullptr) << c.width;
        // The bands reach half a unit under the background, so they must be drawn before it.
        EXPECT_LT(bands->zOrder(), background->zOrder()) << c.width;
        std::vector<engine::Sprite*> tiles;
        for (const Ref<engine::Node>& child : bands->children()) {
            if (engine::Sprite* tile = sprite(child.get()))
                tiles.push_back(tile);
        }
        // The expected tiles are listed from left to right, which need not be the order in which
        // the bands were added.
        std::sort(tiles.begin(), tiles.end(), [](engine::Sprite* a, engine::Sprite* b) {
            return a->worldBoundingBox().minX() < b->worldBoundingBox().minX();
        });
        ASSERT_EQ(tiles.size(), c.tiles.size()) << c.width;
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            const Tile& expected = c.tiles[i];
            engine::Rect box = tiles[i]->worldBoundingBox();
            // At 768 x 1024 the margin is 42.67 points and half a unit is 1.07, which puts the
            // left band's edge at 43.73. Its 20.5 units show 41 columns of a picture with two
            // pixels to the unit.
            EXPECT_NEAR(box.minX(), expected.minX, 0.01) << c.width << " tile " << i;
            EXPECT_NEAR(box.maxX(), expected.maxX, 0.01) << c.width << " tile " << i;
            EXPECT_NEAR(box.minY(), 0, 0.01) << c.width;
            // Measured by the background, not the window: at 768 x 1024 the bands go up to about
            // 1212 points, past the top edge.
            EXPECT_NEAR(box.maxY(), 568 * DesignSpace::scale(), 0.01) << c.width;
            engine::Rect columns = tiles[i]->textureRect();
            EXPECT_NEAR(columns.minX(), expected.columns.minX(), 0.01) << c.width << " " << i;
            EXPECT_NEAR(columns.size.width, expected.columns.size.width, 0.01) << c.width;
            EXPECT_EQ(columns.size.height, 1136) << c.width;
            EXPECT_EQ(tiles[i]->zOrder(), expected.z) << c.width << " tile " << i;
            EXPECT_EQ(tiles[i]->color(), ViewHelper::kSideBandTint) << c.width;
        }
    }
}

// Bands of some columns only: a wall's plain left part on both sides, so its sign at the right is
// never shown, and a picture's outer columns on each side, so the title in its middle is left out.
// Margins of 224 units.
TEST_F(ViewHelperTest, SideBandsOfSomeColumnsShowOnlyThem) {
    // The band gives the picture, its top and height, then the columns allowed at the left and at
    // the right, in design units. The results are in texture pixels, two to a unit.
    struct Case {
        ViewHelper::SideBand band;
        std::vector<std::pair<float, float>> columns;  // of each picture, pixels, in order added
    };
    const char* picture = "Images/city/city_bg.png";
    // A side needs 224.5 units, margin and overlap together. Columns 0 to 225 cover that in one
    // piece of 449 pixels, taken from the far end of the range at the right, hence the start at 1.
    // A range of 100 units repeats, each piece overlapping the last by half a unit: after two,
    // 25.5 units or 51 pixels remain. At the right, pieces of 96 units leave 33.5, or 67 pixels.
    std::vector<Case> cases{
        {{picture, 480, 165, {0, 225}, {0, 225}}, {{0, 449}, {1, 449}}},
        {{picture, 568, 568, {0, 100}, {224, 320}},
         {{0, 200}, {0, 200}, {0, 51}, {448, 192}, {448, 192}, {573, 67}}},
    };
    useWindowWidth(1280, 800);
    for (const Case& c : cases) {
        // The parent stays at the origin, so the left band has negative x and the sort below can
        // tell the sides apart.
        Ref<engine::Node> parent = engine::Node::create();
        engine::Node* bands = ViewHelper::addSideBands(parent, c.band);
        ASSERT_NE(bands, nullptr);
        std::vector<engine::Sprite*> tiles;
        for (const Ref<engine::Node>& child : bands->children()) {
            if (engine::Sprite* tile = sprite(child.get()))
                tiles.push_back(tile);
        }
        // Left, then right; each from the design outwards.
        auto key = [](engine::Sprite* tile) {
            engine::Rect box = tile->boundingBox();
            // At the left, pieces further out have a smaller right edge, so its negative grows
            // outwards just as the left edge does at the right.
            return box.minX() < 0 ? std::pair{0, -box.maxX()} : std::pair{1, box.minX()};
        };
        std::sort(tiles.begin(), tiles.end(),
                  [&key](engine::Sprite* a, engine::Sprite* b) { return key(a) < key(b); });
        ASSERT_EQ(tiles.size(), c.columns.size()) << c.band.top;
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            EXPECT_NEAR(tiles[i]->textureRect().minX(), c.columns[i].first, 0.01) << i;
            EXPECT_NEAR(tiles[i]->textureRect().size.width, c.columns[i].second, 0.01) << i;
            engine::Rect box = tiles[i]->boundingBox();
            // With 800 / 480 pixels to the unit, the first case spans 525 to 800: the band follows
            // its own top and height, not the full background.
            EXPECT_NEAR(box.minY(), (c.band.top - c.band.height) * DesignSpace::scale(), 0.01);
            EXPECT_NEAR(box.maxY(), c.band.top * DesignSpace::scale(), 0.01);
        }
    }
    // Exactly 2:3, the widest shape without margins, so no node is made.
    useWindowWidth(640, 960);
    Ref<engine::Node> parent = engine::Node::create();
    EXPECT_EQ(ViewHelper::addSideBands(parent, {"Images/city/city_bg.png", 568, 568, {}, {}}),
              nullptr);
}

// Text labels set their lines 1.4 font sizes apart; one line is as high as before.
TEST_F(ViewHelperTest, TextLabelLinesSitApartByTheLineSpacing) {
    Ref<engine::Label> one = ViewHelper::createTextLabel("一行", 0, {0, 0, 0}, 16);
    Ref<engine::Label> three = ViewHelper::createTextLabel("一行\n二行\n三行", 0, {0, 0, 0}, 16);
    // A label made by the engine directly, with the same font and size, gives the height that a
    // single line must keep.
    Ref<engine::Label> plain = engine::Label::create("一行", one->fontName(), one->fontSize());
    EXPECT_FLOAT_EQ(one->lineSpacing(), 1.4f);
    EXPECT_EQ(one->contentSize().height, plain->contentSize().height);
    // The step is rounded to whole pixels: size 16 is 32 pixels here, 1.4 times that is 44.8, so
    // 45. Three lines have two steps between them and are 90 pixels higher than one.
    float step = std::round(1.4f * one->fontSize());
    EXPECT_EQ(three->contentSize().height, one->contentSize().height + 2 * step);
}
