/*
 * Gives the tab scenes their common base: a registry of nodes by name, a fixed set of web view
 * slots, white fades and a link to the parent for events. The registry holds references beside the
 * scene tree, so registering a node does not attach it, and dropping a name need not detach it.
 * Web views are removed when the app goes to the background; on return drawWebAds runs and the
 * remembered hidden state is applied.
 */
#include "src/shell/BaseScene.h"

#include "engine/action/FadeTo.h"
#include "engine/base/Log.h"
#include "engine/scene/Menu.h"
#include "src/core/VeskGlobalData.h"
#include "src/core/VeskUtil.h"
#include "src/ui/ViewHelper.h"

namespace {

constexpr float kSceneWidth = 320;
constexpr float kSceneHeight = 480;
// Taller than the 480-unit scene, so a fade reaches past the scene's own area.
constexpr float kFadeHeight = 600;
constexpr const char* kWhiteRect = "Images/util/simple_white_rect.png";

}  // namespace

BaseScene::~BaseScene() {
    removeAllObjects();
    removeAllWebViews();
}

// Empties the registry and the slots without detaching nodes or removing web views, so it has to
// run before the scene fills either.
bool BaseScene::init(VeskCallBack* parent) {
    parent_ = parent;
    objects_.clear();
    ViewHelper::setContentSize(this, kSceneWidth, kSceneHeight);
    for (auto& slot : webViews_)
        slot = nullptr;
    return true;
}

// Only hides the web views; they are removed when the scene is destroyed.
void BaseScene::prepareForRelease() {
    hideWebViews(true);
}

// drawWebAds comes first, so that web views it opens also receive the remembered state. A negative
// state means there is none to restore, and visibility is left alone.
void BaseScene::onBackFromInActive() {
    drawWebAds();
    if (webViewState_ >= 0)
        hideWebViews(webViewState_ != 0);
}

void BaseScene::onGoToInActive() {
    for (auto& slot : webViews_) {
        if (!slot)
            continue;
        // One state serves all slots: with several web views open, the flag of the last occupied
        // slot is the one kept.
        webViewState_ = slot->hiddenFlag();
        slot->removeWebView();
        slot = nullptr;
    }
}

void BaseScene::eventFromView(const std::string&, const engine::Value&) {}

void BaseScene::onFullScreenEvent(bool covered) {
    hideWebViews(covered);
}

void BaseScene::drawWebAds() {}

// Registers the node under the name and writes the name on it. A different node already there
// loses its name and its entry but stays in its parent. Registering the same node again changes
// nothing.
void BaseScene::addObject(const std::string& name, engine::Ref<engine::Node> object) {
    engine::Ref<engine::Node>& entry = objects_[name];
    if (entry && entry != object)
        forgetName(*entry, name);
    entry = std::move(object);
    if (entry)
        entry->setName(name);
}

engine::Node* BaseScene::getObject(const std::string& name) const {
    auto found = objects_.find(name);
    return found == objects_.end() ? nullptr : found->second.get();
}

void BaseScene::removeObject(const std::string& name) {
    auto found = objects_.find(name);
    if (found == objects_.end())
        return;
    // The name may be the registry's own key: use it before the entry goes.
    engine::Ref<engine::Node> object = found->second;
    // The local reference keeps the node alive after the entry is erased, and the entry goes
    // before the node is detached, so the registry no longer lists a node that is leaving the
    // tree.
    if (object)
        forgetName(*object, name);
    objects_.erase(found);
    if (object)
        object->removeFromParent();
}

// Drops the name but leaves the node where it is in the tree, unlike removeObject.
void BaseScene::removeObjectWithRemainedView(const std::string& name) {
    auto found = objects_.find(name);
    if (found == objects_.end())
        return;
    if (found->second)
        forgetName(*found->second, name);
    objects_.erase(found);
}

void BaseScene::forgetName(engine::Node& object, const std::string& name) {
    // An object can stand under one name only; leave a name it got elsewhere alone.
    if (object.name() == name)
        object.setName("");
}

// The flag is the visibility itself: true shows the node and false hides it. Unknown names are
// ignored.
void BaseScene::hideObject(const std::string& name, bool visible) {
    if (engine::Node* object = getObject(name))
        object->setVisible(visible);
}

// Works on menus only; a node of another type is left as it is.
void BaseScene::enableObject(const std::string& name, bool enabled) {
    if (auto* menu = dynamic_cast<engine::Menu*>(getObject(name)))
        menu->setEnabled(enabled);
}

// Takes the first entry anew each time, because removeObject erases from the map and would
// invalidate a running iterator.
void BaseScene::removeAllObjects() {
    while (!objects_.empty())
        removeObject(objects_.begin()->first);
}

void BaseScene::addWebView(int slot, const std::string& url, engine::Vec2 origin,
                           engine::Size size) {
    // An occupied slot keeps its web view. The caller gets no result, only a log entry, and must
    // free the slot before reusing it.
    if (slot < 0 || slot >= kWebViewSlots || webViews_[slot]) {
        engine::Log::write("web view slot " + std::to_string(slot) + " is not free; " + url +
                           " not shown");
        return;
    }
    const VeskGlobalData* data = VeskGlobalData::sharedManager();
    engine::Ref<VeskWebView> view = VeskWebView::create();
    webViews_[slot] = view;
    // Positions and sizes are scaled from scene units to whole screen units. Casting cuts the
    // fraction: x 15 at scale 1.5 is 22.5 and becomes 22. The height alone is rounded first.
    view->drawWebView(url, slot, static_cast<int>(origin.x * data->scaleX),
                      static_cast<int>(origin.y * data->scaleY),
                      static_cast<int>(size.width * data->scaleX),
                      static_cast<int>(VeskUtil::round05(size.height * data->scaleY)));
}

void BaseScene::hideWebViews(bool hidden) {
    for (const auto& slot : webViews_) {
        if (slot)
            slot->setHidden(hidden);
    }
}

// Gives null for an empty slot as well as for a number out of range.
VeskWebView* BaseScene::webViewAt(int slot) const {
    return slot >= 0 && slot < kWebViewSlots ? webViews_[slot].get() : nullptr;
}

void BaseScene::removeAllWebViews() {
    for (auto& slot : webViews_) {
        if (!slot)
            continue;
        slot->removeWebView();
        slot = nullptr;
    }
}

// The fade is already running when the sprite is returned, but the sprite has no parent yet; the
// caller has to attach it.
engine::Ref<engine::Sprite> BaseScene::createWhiteFade(int fromOpacity, int toOpacity,
                                                       float seconds) {
    engine::Ref<engine::Sprite> white = engine::Sprite::create(kWhiteRect);
    ViewHelper::setScale(white, kSceneWidth, kFadeHeight);
    ViewHelper::setOrigin(white, 0, kFadeHeight);
    white->setOpacity(fromOpacity);
    white->runAction(engine::FadeTo::create(seconds, toOpacity));
    return white;
}

engine::Sprite* BaseScene::drawWhiteFade(int fromOpacity, int toOpacity, float seconds) {
    engine::Ref<engine::Sprite> white = createWhiteFade(fromOpacity, toOpacity, seconds);
    addChild(white);
    // The plain pointer stays valid after the local reference ends because the scene now holds the
    // sprite as a child.
    return white.get();
}

engine::Sprite* BaseScene::drawWhiteFadeOnSecondView(int fromOpacity, int toOpacity,
                                                     float seconds) {
    // Needs a node registered as "secondView"; without one no fade is made and the result is null.
    engine::Node* secondView = getObject("secondView");
    if (!secondView)
        return nullptr;
    engine::Ref<engine::Sprite> white = createWhiteFade(fromOpacity, toOpacity, seconds);
    secondView->addChild(white);
    return white.get();
}

engine::Ref<engine::Sprite> BaseScene::createSimpleImage(const std::string& path,
                                                         engine::Vec2 origin, engine::Size size,
                                                         bool add) {
    engine::Ref<engine::Sprite> sprite = ViewHelper::createPicture(path, origin, size);
    // With add false the returned reference is the caller's to keep or attach.
    if (add)
        addChild(sprite);
    return sprite;
}

// Events sent while no parent is set are dropped without notice.
void BaseScene::sendToParent(const std::string& name, const engine::Value& object) {
    if (parent_)
        parent_->eventFromView(name, object);
}
