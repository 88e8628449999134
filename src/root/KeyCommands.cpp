#include "src/root/KeyCommands.h"

#include <vector>

#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "src/core/ViewEvents.h"
#include "src/root/RootScene.h"
#include "src/shell/DialogTutorialView.h"
#include "src/shell/TextTutorialView.h"
#include "src/shell/TutorialGameFlowView.h"
#include "src/shell/WelcomeBackView.h"
#include "src/ui/CommonDialogView.h"
#include "src/ui/ModalView.h"
#include "src/ui/ScreenLockLayer.h"
#include "src/ui/VeskButtonListView.h"

namespace {

constexpr int kQuitDialogType = 2;
constexpr const char* kButtonFolder = "Images/util/button_tape/";
constexpr const char* kClosingPictures[] = {"tape_button_close.png", "tape_button_cancel.png",
                                            "tape_button_cancel_small.png", "tape_button_no.png"};
constexpr const char* kDefaultPictures[] = {"tape_button_ok.png", "tape_button_yes.png"};
// One turn of the wheel moves a list by this share of its height.
constexpr float kWheelStep = 0.2f;

enum class Kind { None, Closing, Default };

struct Button {
    engine::MenuItem* item;
    // The view the button belongs to: a dialog's cancel and OK share it.
    const engine::Node* view;
    Kind kind;
};

// What is open on top, as the screen is drawn: the buttons drawn over the last modal window,
// that window, the lists drawn over it, and whether a screen change holds every touch.
struct OnTop {
    std::vector<Button> buttons;
    std::vector<engine::ScrollView*> lists;
    engine::Node* modal = nullptr;
    bool locked = false;
};

template <std::size_t N>
bool among(const std::string& path, const char* const (&pictures)[N]) {
    for (const char* picture : pictures) {
        if (path == std::string(kButtonFolder) + picture)
            return true;
    }
    return false;
}

Kind kindOf(const engine::Node& node) {
    auto* item = dynamic_cast<const engine::MenuItemImage*>(&node);
    auto* menu = item ? dynamic_cast<const engine::Menu*>(item->parent()) : nullptr;
    auto* picture = item ? dynamic_cast<const engine::Sprite*>(item->normalImage()) : nullptr;
    if (!menu || !menu->isEnabled() || !item->isEnabled() || !picture || !picture->texture())
        return Kind::None;
    const std::string& path = picture->texture()->path();
    if (among(path, kClosingPictures))
        return Kind::Closing;
    return among(path, kDefaultPictures) ? Kind::Default : Kind::None;
}

// Walks the shown tree in drawing order: a modal window hides every button drawn before it.
void look(engine::Node& node, OnTop& top) {
    if (!node.isVisible())
        return;
    if (dynamic_cast<ScreenLockLayer*>(&node))
        top.locked = true;
    if (dynamic_cast<ModalView*>(&node)) {
        top.buttons.clear();
        top.lists.clear();
        top.modal = &node;
    }
    if (auto* list = dynamic_cast<engine::ScrollView*>(&node))
        top.lists.push_back(list);
    if (Kind kind = kindOf(node); kind != Kind::None)
        top.buttons.push_back(
            {static_cast<engine::MenuItem*>(&node), node.parent()->parent(), kind});
    for (const engine::Ref<engine::Node>& child : node.children())
        look(*child, top);
}

// The button of that kind of the view on top, if it has one.
engine::MenuItem* topButton(const OnTop& top, Kind kind) {
    if (top.buttons.empty())
        return nullptr;
    const engine::Node* view = top.buttons.back().view;
    for (auto it = top.buttons.rbegin(); it != top.buttons.rend(); ++it) {
        if (it->view == view && it->kind == kind)
            return it->item;
    }
    return nullptr;
}

void askToQuit(RootScene& root) {
    engine::Ref<CommonDialogView> dialog =
        CommonDialogView::create({{"objId", KeyCommands::kQuitDialogId},
                                  {"detailType", kQuitDialogType},
                                  {"mainMessage", "ゲームを終了しますか？"},
                                  {"subMessage", "進みぐあいは保存されます。"}},
                                 &root);
    if (!dialog)
        return;
    dialog->setName("quitDialog");
    root.showOnTop(dialog);
}

bool isTutorialStep(const engine::Node* modal) {
    return dynamic_cast<const TextTutorialView*>(modal) ||
           dynamic_cast<const DialogTutorialView*>(modal) ||
           dynamic_cast<const TutorialGameFlowView*>(modal);
}

bool escape(RootScene& root, const OnTop& top) {
    engine::MenuItem* button = topButton(top, Kind::Closing);
    if (!button && !top.buttons.empty())
        button = top.buttons.back().item;  // a lone OK closes its dialog
    if (button) {
        button->activate();
        return true;
    }
    if (auto* panel = dynamic_cast<WelcomeBackView*>(top.modal)) {
        panel->close();
        return true;
    }
    // A tutorial step waits for its tap, but a player who wants to leave is still asked.
    if (top.modal && !isTutorialStep(top.modal))
        return false;
    askToQuit(root);
    return true;
}

bool chooseTab(RootScene& root, const OnTop& top, int tab) {
    VeskButtonListView* tabBar = root.bottomTabBar();
    if (!top.buttons.empty() || top.modal || !tabBar || !tabBar->isShown() || !tabBar->isEnabled())
        return false;
    auto* item = dynamic_cast<engine::MenuItem*>(tabBar->childByTag(tab));
    if (!item)
        return false;
    item->activate();
    return true;
}

}  // namespace

bool KeyCommands::press(RootScene& root, const std::string& key) {
    OnTop top;
    look(root, top);
    if (top.locked)
        return false;
    if (key == "Escape")
        return escape(root, top);
    if (key == "Return") {
        engine::MenuItem* ok = topButton(top, Kind::Default);
        if (ok)
            ok->activate();
        return ok != nullptr;
    }
    if (key.size() == 1 && key[0] >= '1' && key[0] <= '5')
        return chooseTab(root, top, key[0] - '0');
    return false;
}

bool KeyCommands::wheel(RootScene& root, engine::Vec2 world, float turns) {
    OnTop top;
    look(root, top);
    if (top.locked)
        return false;
    for (auto it = top.lists.rbegin(); it != top.lists.rend(); ++it) {
        engine::ScrollView& list = **it;
        if (!list.clipRect().contains(world) ||
            list.direction() == engine::ScrollView::Direction::Horizontal)
            continue;
        // Turned away from the player, the wheel shows the entries above, as desktop lists do.
        float step = list.viewSize().height * kWheelStep * turns;
        engine::Vec2 offset = list.contentOffset();
        list.setContentOffset({offset.x, offset.y - step}, false);
        return true;
    }
    return false;
}

bool KeyCommands::isQuitYes(const std::string& event, const engine::Value& object) {
    return event == ViewEvent::onCommonDialogRightButton && object.isArray() &&
           !object.asArray().empty() && object.asArray()[0].asInt() == kQuitDialogId;
}
