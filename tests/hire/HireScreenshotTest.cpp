/*
 * Draws the hiring views offscreen and saves them as PNGs, with few automatic checks because the
 * layout is meant to be judged by eye. HireScreenshotTest works in the one frame shared through
 * OffscreenFrame, saves after running some frames, and then reads single pixels to catch a view
 * that drew nothing. HireShapesTest repeats a build step for each screen size in its own cached
 * renderer. In both, the Director must hold a renderer while the views draw and must let go of it
 * before the base fixture is torn down.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

#include "../ui/OffscreenFrame.h"
#include "HireFixture.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "src/hire/CharaDetailView.h"
#include "src/hire/DocDetailView.h"
#include "src/hire/HireCharaView.h"
#include "src/hire/HireDocIconView.h"
#include "src/hire/HireListTableView.h"
#include "src/hire/HireWorkerView.h"
#include "src/hire/MyAdButton.h"
#include "src/ui/ViewHelper.h"

using engine::Ref;

// Draws the hiring views into a 640 x 1136 frame and keeps the PNGs in the temporary folder for
// a person to look at; the checks read a few telling pixels.
class HireScreenshotTest : public HireFixture {
protected:
    // A fatal failure here makes gtest skip the test body but still run TearDown, so the pixel
    // checks never run against a frame that failed to open.
    void SetUp() override {
        HireFixture::SetUp();
        ASSERT_TRUE(OffscreenFrame::renderer().isOpen());
        engine::Director::shared().setRenderer(&OffscreenFrame::renderer());
    }
    void TearDown() override {
        engine::Director::shared().setRenderer(nullptr);
        HireFixture::TearDown();
    }

    // The returned pointer is borrowed: the local Ref ends here, and the scene's child list keeps
    // the layer alive.
    engine::Node* addLayer(float x, float y) {
        Ref<engine::Node> layer = engine::Node::create();
        ViewHelper::setOriginWithOutAnchor(layer, x, y);
        scene->addChild(layer);
        return layer.get();
    }
    // The width is fixed at 320 points, which fills the 640-pixel frame at two pixels a point.
    // Pictures and layers stack in the order they are added, so backgrounds have to come first.
    void addPicture(const std::string& path, float top, float height) {
        Ref<engine::Sprite> sprite = engine::Sprite::create(path);
        ViewHelper::setScale(sprite, 320, height);
        ViewHelper::setOrigin(sprite, 0, top);
        scene->addChild(sprite);
    }
};

TEST_F(HireScreenshotTest, FloorWithStudentsStaffAndForms) {
    setCharaState(3, 1);
    addPicture("Images/saiyou/saiyou_bg.png", 568, 568);
    engine::Node* floor = addLayer(0, 0);
    int slot = 1;
    for (int charaId : {1, 2, 3, 4, 5, 1, 3, 2, 5, 4, 1, 2}) {
        floor->addChild(HireCharaView::createWithParam(
            {{"charaId", charaId}, {"charaIndexNumber", slot}, {"isReborn", 1}}, &sink));
        // Skips the number after each multiple of three, so the twelve students take slots 1, 2,
        // 3, 5, 6, 8, 9, 11, 12, 14, 15 and 17.
        slot += slot % 3 == 0 ? 2 : 1;
    }
    addPicture("Images/saiyou/saiyou_table.png", 210, 210);
    engine::Node* table = addLayer(220, 135);
    for (int pos = 0; pos < 5; ++pos) {
        table->addChild(HireDocIconView::createWithParam(
            {{"charaId", pos + 1}, {"posIndex", pos}, {"purchaseTimeStr", "1700000100"}}, &sink));
    }
    engine::Node* staff = addLayer(0, 0);
    for (int index = 1; index <= 3; ++index)
        staff->addChild(HireWorkerView::createWithParam({{"indexNumber", index}}, &sink));
    // With two skips stored, the next onAppear is the third and shows the button. The 0.3 seconds
    // below outlast its slide, so the picture has it at rest.
    storeInt(SAVED_KEY_MY_AD_SKIP_COUNT, 2);
    Ref<MyAdButton> promotion = MyAdButton::create({}, &sink);
    scene->addChild(promotion);
    promotion->onAppear();
    seconds(0.3);
    OffscreenFrame::save("hire_floor_pieces.png");
    // A student's picture covers the floor behind slot 1.
    engine::Color4B student = OffscreenFrame::pixelAt(40, 420);
    engine::Color4B floorOnly = OffscreenFrame::pixelAt(300, 330);
    // Compares the sums of the channels only, so two different colours with equal sums would count
    // as the same.
    EXPECT_NE(student.r + student.g + student.b, floorOnly.r + floorOnly.g + floorOnly.b);
}

TEST_F(HireScreenshotTest, ResumeOfANewHireAndItsPhoto) {
    Ref<CharaDetailView> sheet = CharaDetailView::create({{"objId", 1}, {"drawType", 0}}, &sink);
    scene->addChild(sheet);
    frames(2);
    OffscreenFrame::save("hire_resume.png");
    // The paper is light behind the texts.
    engine::Color4B paper = OffscreenFrame::pixelAt(150, 200);
    EXPECT_GT(paper.r, 200);
    // Called directly instead of through a tap, so the check does not depend on where the photo
    // lies. The second picture is only saved, as no pixel of it is read.
    sheet->onPhoto();
    frames(1);
    OffscreenFrame::save("hire_resume_photo.png");
}

TEST_F(HireScreenshotTest, PostingSheetWithFourWords) {
    // Form 4 asks for four words, which its row height in PostingListTest confirms: 80 + 4 × 20 =
    // 160.
    setCharaState(4, 1);
    Ref<DocDetailView> sheet = DocDetailView::create({{"objId", 4}, {"drawType", 1}}, &sink);
    scene->addChild(sheet);
    frames(2);
    OffscreenFrame::save("hire_posting_sheet.png");
    engine::Color4B paper = OffscreenFrame::pixelAt(300, 60);
    EXPECT_GT(paper.r, 200);
}

TEST_F(HireScreenshotTest, PostingListOverTheFloor) {
    addPicture("Images/saiyou/saiyou_bg.png", 568, 568);
    addPicture("Images/saiyou/saiyou_table.png", 210, 210);
    // Even ids get state 2 (hired) and odd ids state 1 (found, never hired), so the list shows
    // both kinds of row.
    for (int id = 1; id <= 5; ++id)
        setCharaState(id, id % 2 == 0 ? 2 : 1);
    for (int word : {11, 12, 13, 31, 32})
        setStock(word, 3);
    Ref<HireListTableView> list = HireListTableView::create(&sink);
    ViewHelper::setOrigin(list, 0, VeskUtil::convert480HeightToScreenHeight(480));
    scene->addChild(list);
    // The list does not work out this number here; the caller hands it in, as the floor's part is
    // not played by a real floor.
    list->reDrawPuttableCountLabel(2);
    frames(2);
    OffscreenFrame::save("hire_posting_list.png");
    engine::Color4B veiled = OffscreenFrame::pixelAt(300, 300);
    // The limit is looser than the 200 used for the bare paper of the sheets.
    EXPECT_GT(veiled.r, 150);
}

// The same pieces on the four screen shapes, for a person to compare; each shape draws into a
// frame of its own size.
class HireShapesTest : public HireFixture {
protected:
    // Size in pixels, used both for the renderer and for the window the views lay themselves out
    // in.
    struct Shape {
        int width, height;
    };
    // Height over width runs from 1.33 (768 x 1024) through 1.5 and 1.78 to 2.22 (1080 x 2400), so
    // layouts are tried on both squat and tall screens.
    static constexpr Shape kShapes[] = {{640, 1136}, {640, 960}, {768, 1024}, {1080, 2400}};

    static engine::Renderer& frameOf(Shape shape) {
        // Kept for the whole program, as the shared frame is: SDL is gone by the time statics die.
        static auto* frames = new std::map<int, engine::Renderer*>;
        // The key packs both sides into one number, 640 x 1136 giving 6401136, and stays unique
        // while heights are below 10000. A new entry starts as null, and the reference lets the
        // code below fill it in place, so each size is opened once.
        engine::Renderer*& made = (*frames)[shape.width * 10000 + shape.height];
        if (!made) {
            OffscreenFrame::renderer();  // SDL is up
            made = new engine::Renderer;
            made->openOffscreen(
                {static_cast<float>(shape.width), static_cast<float>(shape.height)});
        }
        return *made;
    }

    // onEveryShape detaches the renderer at the end of each round; this covers a round that did
    // not get that far.
    void TearDown() override {
        engine::Director::shared().setRenderer(nullptr);
        HireFixture::TearDown();
    }

    // Builds the moment on every shape and keeps hire_<name>_<w>x<h>.png.
    void onEveryShape(const std::string& name, const std::function<void()>& build) {
        // The window size is set before build runs, because the views place themselves by it as
        // they are created. A failed ASSERT leaves only this helper: the remaining shapes are
        // skipped, but the calling test goes on.
        for (Shape shape : kShapes) {
            engine::Renderer& frame = frameOf(shape);
            ASSERT_TRUE(frame.isOpen());
            useWindowWidth(static_cast<float>(shape.width), static_cast<float>(shape.height));
            engine::Director::shared().setRenderer(&frame);
            build();
            seconds(0.5);
            // Draws once more after the half second, so that the saved frame shows the state the
            // views have reached by then.
            engine::Director::shared().drawScene();
            std::string file = "hire_" + name + "_" + std::to_string(shape.width) + "x" +
                               std::to_string(shape.height) + ".png";
            // An EXPECT, so one picture that cannot be written does not cost the remaining shapes.
            EXPECT_TRUE(
                frame.saveFrame((std::filesystem::path(::testing::TempDir()) / file).string()));
            engine::Director::shared().setRenderer(nullptr);
        }
    }
};

// The forms and the stock are set once and serve all three moments. Each build function runs four
// times and must create its own views, since nothing is handed from one shape to the next.
TEST_F(HireShapesTest, ResumePostingSheetAndListOnEveryShape) {
    for (int id = 1; id <= 5; ++id)
        setCharaState(id, id % 2 == 0 ? 2 : 1);
    setStock(11, 2);
    onEveryShape("resume", [this] {
        scene->addChild(CharaDetailView::create({{"objId", 3}, {"drawType", 1}}, &sink));
    });
    onEveryShape("sheet", [this] {
        scene->addChild(DocDetailView::create({{"objId", 1}, {"drawType", 1}}, &sink));
    });
    onEveryShape("list", [this] {
        Ref<HireListTableView> list = HireListTableView::create(&sink);
        ViewHelper::setOrigin(list, 0, VeskUtil::convert480HeightToScreenHeight(480));
        scene->addChild(list);
        // Zero brings out the label's other wording, これ以上ムリ, where the single-frame picture of the
        // list shows a number.
        list->reDrawPuttableCountLabel(0);
    });
}
