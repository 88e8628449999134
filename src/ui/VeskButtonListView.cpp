/*
 * Builds a menu of image buttons at given positions and keeps one of them active. init reads the
 * lists and creates the items, and reDrawButtons picks their pictures by comparing each id with
 * activeButtonId_. A tap goes through onButton, which may drop it, refuse it with an event, or
 * switch the active button and report that.
 */
#include "src/ui/VeskButtonListView.h"

#include "engine/base/Log.h"
#include "engine/scene/MenuItemImage.h"
#include "src/core/VeskUtil.h"
#include "src/core/ViewEvents.h"
#include "src/ui/ViewHelper.h"

namespace {

// The i-th text of a list; an entry past the end reads as the empty text.
const std::string& textAt(const engine::Array& list, std::size_t i) {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string kNone;
    return i < list.size() ? list[i].asString() : kNone;
}

// "x_y" in design units; a missing half reads as 0.
engine::Vec2 pointOf(const std::string& text) {
    // "12_30" becomes (12, 30) and "12" becomes (12, 0).
    engine::Array parts = VeskUtil::splitString(text, "_");
    auto half = [&parts](std::size_t i) {
        return static_cast<float>(VeskUtil::parseInt(textAt(parts, i)));
    };
    return {half(0), half(1)};
}

}  // namespace

engine::Ref<VeskButtonListView> VeskButtonListView::create(const engine::Dict& params,
                                                           VeskCallBack* sink) {
    engine::Ref<VeskButtonListView> view = engine::make<VeskButtonListView>();
    return view->init(params, sink) ? view : nullptr;
}

bool VeskButtonListView::init(const engine::Dict& params, VeskCallBack* sink) {
    // Like every menu the list is placed by its origin (its anchor is the origin too).
    setAnchorPoint({0, 0});
    sink_ = sink;
    engine::Vec2 base = pointOf(params.get("basePos").asString());
    imageNames_ = params.get("imageNameList").asArray();
    activeImageNames_ = params.get("imageNameListActive").asArray();
    eventName_ = params.get("callBackId").asString();
    activeButtonId_ = params.get("initButtonId").asInt(1);
    const engine::Array& positions = params.get("posList").asArray();
    if (positions.size() < imageNames_.size() || activeImageNames_.size() < imageNames_.size())
        engine::Log::write("VeskButtonListView: fewer positions or active pictures than buttons");

    for (std::size_t i = 0; i < imageNames_.size(); ++i) {
        engine::Ref<engine::MenuItemImage> item = ViewHelper::createImageButton(
            textAt(imageNames_, i), [this](engine::MenuItem* tapped) { onButton(tapped); });
        item->setTag(static_cast<int>(i) + 1);
        engine::Vec2 at = pointOf(textAt(positions, i));
        ViewHelper::setOrigin(item, at.x, at.y);
        // Has to follow setOrigin, which sets the anchor to the top left; the position then means
        // the lower-left corner.
        item->setAnchorPoint({0, 0});
        addChild(item);
    }
    ViewHelper::setOrigin(this, base.x, base.y);
    // The items were created with their normal pictures, so this call is what shows the initial
    // active one.
    reDrawButtons();
    return true;
}

void VeskButtonListView::reDrawButtons() {
    for (std::size_t i = 0; i < imageNames_.size(); ++i) {
        int id = static_cast<int>(i) + 1;
        const std::string& path =
            id == activeButtonId_ ? textAt(activeImageNames_, i) : textAt(imageNames_, i);
        ViewHelper::changeButtonImage(dynamic_cast<engine::MenuItemImage*>(childByTag(id)), path);
    }
}

void VeskButtonListView::onButton(engine::MenuItem* item) {
    int id = item->tag();
    // Checked before ignoreButtonTap, so with both flags set a tap on the active button sends no
    // refusal.
    if (ignoreActiveButtonTap && id == activeButtonId_)
        return;
    if (ignoreButtonTap) {
        if (sink_)
            sink_->eventFromView(ViewEvent::VeskButtonListViewIgnoreButtonTap, id);
        return;
    }
    // State and pictures change before the event, so a sink asking for activeButtonId() gets the
    // new id.
    activeButtonId_ = id;
    reDrawButtons();
    if (sink_)
        sink_->eventFromView(eventName_, id);
}

void VeskButtonListView::changeButtonStateForcedly(int buttonId) {
    // An id matching no button leaves them all with their normal pictures.
    activeButtonId_ = buttonId;
    reDrawButtons();
}

void VeskButtonListView::changeTouchableState(bool touchable) {
    setEnabled(touchable);
    ViewHelper::viewFade(this, 0.2f, touchable);
}
