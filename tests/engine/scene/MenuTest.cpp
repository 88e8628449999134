/*
 * Sends touches through the shared TouchDispatcher and checks which menu item or layer reacts.
 * Buttons are built from sprites without textures and write their name to a log when activated,
 * while a full-window layer counts the touches that reach it. Comparing the log with that count
 * shows who took a touch and whether it was passed on. Other tests cover the item's pictures, the
 * spread of colour and opacity, and registration with the dispatcher.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace {

// A picture-less sprite of a given size: it takes part in colour and opacity like a real one.
Ref<Sprite> picture(Size size) {
    Ref<Sprite> s = Sprite::createWithTexture(nullptr);
    s->setContentSize(size);
    return s;
}

// A full-window layer behind the menus that counts the touches it is offered.
class CatchLayer : public Layer {
public:
    bool onTouchBegan(Touch&) override {
        ++began;
        // Returning true claims the touch, so handlers later in the order are not offered it.
        return true;
    }
    int began = 0;
};

class MenuTest : public EngineFixture {
protected:
    // A 50 x 50 item centred on (x, y) in a menu of its own, added to the scene.
    Ref<MenuItemImage> addButton(float x, float y, std::vector<std::string>& log,
                                 const std::string& name) {
        // The callback holds the log by reference, so the log must outlive any tap on the item;
        // the name is copied.
        Ref<MenuItemImage> item =
            MenuItemImage::create(picture({50, 50}), picture({50, 50}), picture({50, 50}),
                                  [&log, name](MenuItem*) { log.push_back(name); });
        // Priority belongs to the menu, so a menu for each button lets a test order the buttons
        // one by one. Tests reach the menu through the item's parent.
        Ref<Menu> menu = Menu::create({item});
        menu->setPosition(x, y);
        scene->addChild(menu);
        return item;
    }

    Ref<CatchLayer> addCatcher() {
        Ref<CatchLayer> layer = make<CatchLayer>();
        scene->addChild(layer);
        layer->setTouchEnabled(true);
        return layer;
    }

    static void tap(Vec2 p) {
        TouchDispatcher::shared().touchBegan(1, p);
        // Ending the touch under the same id finishes it, so the next tap can begin with id 1
        // again.
        TouchDispatcher::shared().touchEnded(1, p);
    }
};

TEST_F(MenuTest, MenuFillsTheWindowAndItsItemSitsCentredOnItsOrigin) {
    std::vector<std::string> log;
    Ref<MenuItemImage> item = addButton(200, 300, log, "a");
    auto* menu = static_cast<Menu*>(item->parent());
    EXPECT_TRUE(menu->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(menu->contentSize(), Director::shared().winSize());
    EXPECT_EQ(item->contentSize(), (Size{50, 50}));
    // The item is centred on the menu's origin at (200, 300), so half its side of 50 is taken off:
    // 200 - 25 = 175 and 300 - 25 = 275.
    EXPECT_EQ(item->worldBoundingBox(), (Rect{{175, 275}, {50, 50}}));
    EXPECT_EQ(TouchDispatcher::kMenuPriority, menu->touchPriority());
}

TEST_F(MenuTest, TouchOnNoItemIsLeftToTheLayerBehind) {
    std::vector<std::string> log;
    Ref<CatchLayer> behind = addCatcher();
    addButton(100, 100, log, "a");
    tap({300, 300});
    EXPECT_EQ(behind->began, 1);
    EXPECT_TRUE(log.empty());
    // This point is 20 from the centre on both axes, within the half side of 25. The layer's count
    // stays at 1 because the menu is asked before it and claims the touch.
    tap({120, 80});
    EXPECT_EQ(behind->began, 1);
    EXPECT_EQ(log, std::vector<std::string>{"a"});
}

TEST_F(MenuTest, SelectedWhileTheFingerIsOnItActivatedWhenItLiftsThere) {
    std::vector<std::string> log;
    Ref<MenuItemImage> item = addButton(100, 100, log, "a");
    // Starts as true so that the check below fails if the callback never runs.
    bool selectedDuringCallBack = true;
    item->setCallback([&](MenuItem* tapped) {
        selectedDuringCallBack = tapped->isSelected();
        log.push_back("a");
    });
    auto& touches = TouchDispatcher::shared();

    touches.touchBegan(1, {100, 100});
    EXPECT_TRUE(item->isSelected());
    EXPECT_TRUE(item->selectedImage()->isVisible());
    EXPECT_FALSE(item->normalImage()->isVisible());

    // The menu keeps following the finger after it leaves the item: dragging off deselects, and
    // dragging back selects again.
    touches.touchMoved(1, {300, 300});
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(item->normalImage()->isVisible());
    EXPECT_FALSE(item->selectedImage()->isVisible());

    touches.touchMoved(1, {110, 90});
    EXPECT_TRUE(item->isSelected());
    touches.touchEnded(1, {110, 90});
    EXPECT_EQ(log, std::vector<std::string>{"a"});
    // The item is let go before its callback runs, so the callback already sees it unselected.
    EXPECT_FALSE(selectedDuringCallBack);
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(item->normalImage()->isVisible());

    // Lifting outside the item lets it go without activating it.
    touches.touchBegan(1, {100, 100});
    touches.touchEnded(1, {300, 300});
    EXPECT_EQ(log.size(), 1u);
    EXPECT_FALSE(item->isSelected());
}

TEST_F(MenuTest, DisabledOrHiddenItemsAndMenusTakeNoTouch) {
    struct Case {
        const char* name;
        std::function<void(MenuItemImage&, Menu&)> change;
    };
    const std::vector<Case> cases = {
        {"item disabled", [](MenuItemImage& item, Menu&) { item.setEnabled(false); }},
        {"item hidden", [](MenuItemImage& item, Menu&) { item.setVisible(false); }},
        {"menu disabled", [](MenuItemImage&, Menu& menu) { menu.setEnabled(false); }},
        {"menu hidden", [](MenuItemImage&, Menu& menu) { menu.setVisible(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Run by hand for each case, on top of the pair googletest runs around the body, so SetUp
        // and TearDown must both bear repeated calls within one test.
        SetUp();
        std::vector<std::string> log;
        Ref<CatchLayer> behind = addCatcher();
        Ref<MenuItemImage> item = addButton(100, 100, log, "a");
        c.change(*item, static_cast<Menu&>(*item->parent()));
        tap({100, 100});
        EXPECT_TRUE(log.empty());
        // It is not enough that the button stays silent: the touch must also go on to the layer
        // behind.
        EXPECT_EQ(behind->began, 1);
        TearDown();
    }
}

TEST_F(MenuTest, DisabledItemShowsItsDisabledPicture) {
    std::vector<std::string> log;
    Ref<MenuItemImage> item = addButton(100, 100, log, "a");
    item->setEnabled(false);
    EXPECT_TRUE(item->disabledImage()->isVisible());
    EXPECT_FALSE(item->normalImage()->isVisible());
    item->setEnabled(true);
    // The pictures take turns: enabling brings back the normal one and hides the disabled one.
    EXPECT_TRUE(item->normalImage()->isVisible());
    EXPECT_FALSE(item->disabledImage()->isVisible());
}

TEST_F(MenuTest, PriorityDecidesWhichMenuTakesTheTouch) {
    std::vector<std::string> log;
    Ref<MenuItemImage> first = addButton(100, 100, log, "first");
    Ref<MenuItemImage> second = addButton(100, 100, log, "second");
    tap({100, 100});
    EXPECT_EQ(log, std::vector<std::string>{"second"});  // equal priority: the latest first

    // Lower numbers are asked first. The first menu lost at equal priority, so winning now shows
    // that -129 comes before the default menu priority.
    static_cast<Menu*>(first->parent())->setTouchPriority(-129);
    tap({100, 100});
    EXPECT_EQ(log.back(), "first");

    // A dialog's blocking layer in front of every menu...
    Ref<CatchLayer> dialog = addCatcher();
    dialog->setTouchPriority(-130);
    tap({100, 100});
    // The log still holds the two earlier taps, as the layer at -130 took this one before either
    // menu.
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(dialog->began, 1);

    // ...and the dialog's own button in front of it.
    Ref<MenuItemImage> own = addButton(100, 100, log, "dialog button");
    static_cast<Menu*>(own->parent())->setTouchPriority(-131);
    tap({100, 100});
    EXPECT_EQ(log.back(), "dialog button");
    // The order is now the button at -131, the layer at -130, the first menu at -129, then the
    // second. The layer's count is unchanged because the button claimed the touch ahead of it.
    EXPECT_EQ(dialog->began, 1);
}

TEST_F(MenuTest, MenuRegistersOnlyWhileInTheRunningScene) {
    Ref<Menu> menu = Menu::create();
    EXPECT_FALSE(TouchDispatcher::shared().contains(menu.get()));
    scene->addChild(menu);
    EXPECT_TRUE(TouchDispatcher::shared().contains(menu.get()));
    menu->removeFromParent();
    // The local reference keeps the menu alive after its removal, so its pointer can still be
    // looked up.
    EXPECT_FALSE(TouchDispatcher::shared().contains(menu.get()));
}

TEST_F(MenuTest, CallBackMayRemoveItsOwnMenu) {
    int calls = 0;
    Ref<MenuItemImage> item =
        MenuItemImage::create(picture({50, 50}), picture({50, 50}), nullptr, [&](MenuItem* tapped) {
            ++calls;
            // This drops the scene's hold on the menu while its touch is still being handled, so
            // the code that called back must cope with its menu and item going away.
            tapped->parent()->removeFromParent();
        });
    {
        // The inner scope ends the local reference, leaving the menu to the scene.
        Ref<Menu> menu = Menu::create({item});
        menu->setPosition(100, 100);
        scene->addChild(menu);
    }
    item = nullptr;  // the scene is the menu's last owner
    tap({100, 100});
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(scene->children().empty());
    // A second tap at the same place must find nothing left to press.
    tap({100, 100});
    EXPECT_EQ(calls, 1);
}

TEST_F(MenuTest, OpacityAndColourPassFromMenuToItemsToPictures) {
    std::vector<std::string> log;
    Ref<MenuItemImage> item = addButton(100, 100, log, "a");
    auto* menu = static_cast<Menu*>(item->parent());
    // A plain node as a child of the menu shows where the spreading stops: its opacity stays at
    // 255.
    Ref<Node> plain = Node::create();
    menu->addChild(plain);

    menu->setOpacity(90);
    menu->setColor({166, 166, 166});
    // The cast gives the list one element type, so the item and its pictures can share a loop.
    for (Node* n : {static_cast<Node*>(item.get()), item->normalImage(), item->selectedImage(),
                    item->disabledImage()}) {
        EXPECT_EQ(n->opacity(), 90);
        EXPECT_EQ(n->color(), (Color3B{166, 166, 166}));
    }
    EXPECT_EQ(plain->opacity(), 255);

    // A picture put on a faded item fades with it.
    item->setNormalImage(picture({60, 40}));
    EXPECT_EQ(item->normalImage()->opacity(), 90);
    // The item also takes its size from the new normal picture.
    EXPECT_EQ(item->contentSize(), (Size{60, 40}));
}

TEST_F(MenuTest, ImageItemFromPathsAndWithoutNormalPicture) {
    // A path with no file still yields a normal picture, while an empty path yields none.
    Ref<MenuItemImage> item = MenuItemImage::create("no/such/button.png", "", nullptr);
    ASSERT_TRUE(item);
    EXPECT_NE(item->normalImage(), nullptr);
    EXPECT_EQ(item->selectedImage(), nullptr);
    EXPECT_EQ(item->contentSize(), item->normalImage()->contentSize());
    item->select();
    EXPECT_TRUE(item->normalImage()->isVisible());  // no selected picture: the normal one stays

    // The normal picture is the one an item can't do without: with null for it, create returns an
    // empty reference.
    EXPECT_FALSE(MenuItemImage::create(nullptr, picture({1, 1}), nullptr, nullptr));
}

}  // namespace
