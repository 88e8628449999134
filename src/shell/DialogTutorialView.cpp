/*
 * Builds a message dialog from one tutorial row and reports which button ended it. init stores the
 * row's id and the window height first, because the window, title and button steps read them, then
 * adds the title, lines and buttons hidden. The view's fade and the window's opening both take 0.2
 * s, after which revealContents fades the hidden parts in. Each button leads to close, which hands
 * the event and the message id to the sink through closeView.
 */
#include "src/shell/DialogTutorialView.h"

#include <vector>

#include "engine/action/Actions.h"
#include "engine/scene/Menu.h"
#include "src/core/VeskSoundManager.h"
#include "src/core/VeskUtil.h"
#include "src/core/ViewEvents.h"
#include "src/ui/RectPolygon.h"
#include "src/ui/ViewHelper.h"
#include "src/ui/WhiteFrameWindowView.h"

namespace {

constexpr float kCentreX = 160;
constexpr float kCentreY = 280;
constexpr float kFadeSeconds = 0.2f;
constexpr engine::Color3B kTitleColor{80, 0, 0};
constexpr engine::Color3B kLineColor{0, 0, 0};
constexpr const char* kOkPicture = "Images/util/button_tape/tape_button_ok.png";
constexpr const char* kNoPicture = "Images/util/button_tape/tape_button_no.png";

// The review request asks No or Yes; every other message has one OK button.
bool asksYesOrNo(int id) {
    // Both ends count: 40, 41 and 42 ask, 39 and 43 do not.
    return id >= 40 && id <= 42;
}

}  // namespace

engine::Ref<DialogTutorialView> DialogTutorialView::createWithParamParent(const engine::Value& row,
                                                                          VeskCallBack* sink) {
    engine::Ref<DialogTutorialView> view = engine::make<DialogTutorialView>();
    return view->init(row, sink) ? view : nullptr;
}

bool DialogTutorialView::init(const engine::Value& row, VeskCallBack* sink) {
    if (!row.isArray())
        return false;
    sink_ = sink;
    messageId_ = VeskUtil::intFieldAt(row, 0);
    engine::Array lines = VeskUtil::splitString(VeskUtil::fieldAt(row, 3), "+");
    // One label for the title plus one per line.
    labelCount_ = static_cast<int>(lines.size()) + 1;
    // Up to two lines fit the basic 150 units. From three on, each line adds 20: three lines give
    // 20 * 3 + 110 = 170, five give 210.
    windowHeight_ = labelCount_ <= 3 ? 150.0f : 20.0f * static_cast<float>(lines.size()) + 110;

    engine::Ref<RectPolygon> veil = RectPolygon::create();
    veil->drawFullRect(0.4f, {0, 0, 0});
    addChild(veil);
    addWindow();
    // addTitle runs first, as the argument of addLines, and returns the height from which the
    // lines hang.
    addLines(lines, addTitle(VeskUtil::fieldAt(row, 2)));
    addButtons();

    setOpacity(0);
    // The contents wait for the end of the fade, so that text and buttons appear only once the
    // window is fully open.
    runAction(engine::Sequence::create({engine::FadeTo::create(kFadeSeconds, 255),
                                        engine::CallFunc::create([this] { revealContents(); })}));
    return true;
}

void DialogTutorialView::addWindow() {
    engine::Ref<WhiteFrameWindowView> window = WhiteFrameWindowView::createWithParam(
        {{"sizeY", static_cast<int>(windowHeight_)}, {"opacity", 0.9f}});
    ViewHelper::setCenterAsHalfAnchor(window, kCentreX, kCentreY);
    // The window opens from a flat line.
    window->setScaleY(0);
    window->runAction(engine::ScaleTo::create(kFadeSeconds, 1, 1));
    addChild(window, 0, kWindowTag);
}

float DialogTutorialView::addTitle(const std::string& title) {
    // 25 below the window's top edge. For a height of 150 the edge is at 280 + 75 = 355 and the
    // title at 330.
    float y = windowHeight_ / 2 + kCentreY - 25;
    engine::Ref<engine::Label> label = ViewHelper::createTextLabel(title, 1, kTitleColor, 18);
    label->setAlignment(engine::TextAlign::Center);
    ViewHelper::setCenterAsHalfAnchor(label, kCentreX, y);
    label->setVisible(false);
    addChild(label, 0, kTitleTag);
    return y;
}

void DialogTutorialView::addLines(const engine::Array& lines, float titleY) {
    // With the title at 330, the lines start at 300, 275, 250 and so on, since y grows upwards.
    float y = titleY - 30;
    int tag = kFirstLineTag;
    for (const engine::Value& line : lines) {
        engine::Ref<engine::Label> label =
            ViewHelper::createTextLabel(line.asString(), 0, kLineColor, 16);
        label->setAlignment(engine::TextAlign::Center);
        // Anchored at the middle of its top edge, so y is where the line starts and the text stays
        // centred on x.
        label->setAnchorPoint({0.5f, 1});
        ViewHelper::setOriginWithOutAnchor(label, kCentreX, y);
        label->setVisible(false);
        // Consecutive tags in line order let revealContents find each line again by counting.
        addChild(label, 0, tag++);
        y -= 25;
    }
}

void DialogTutorialView::addButtons() {
    // The window's lower edge: 280 - 75 = 205 for a height of 150. A single button sits 10 above
    // it, a pair right on it.
    float bottom = kCentreY - windowHeight_ / 2;
    if (asksYesOrNo(messageId_)) {
        addButton(kNoPicture, 130, bottom, kOkOrNoButtonTag, ViewEvent::onTutorialDialogDone);
        addButton(kOkPicture, 300, bottom, kYesButtonTag, ViewEvent::onTutorialDialogDoneWithYes);
    } else {
        addButton(kOkPicture, 210, bottom + 10, kOkOrNoButtonTag, ViewEvent::onTutorialDialogDone);
    }
}

void DialogTutorialView::addButton(const std::string& path, float x, float y, int tag,
                                   const char* event) {
    // The lambda keeps its own copy of the name for as long as the button holds the lambda.
    std::string name = event;
    engine::Ref<engine::Menu> button = ViewHelper::createImageButtonAsSingle(
        path, [this, name](engine::MenuItem*) { close(name); });
    button->setTouchPriority(kTouchPriority);
    ViewHelper::setCenter(button, x, y);
    button->setVisible(false);
    addChild(button, 0, tag);
}

void DialogTutorialView::revealContents() {
    std::vector<int> tags = {kOkOrNoButtonTag, kYesButtonTag, kTitleTag};
    // The title is already in the list, so only labelCount_ - 1 line tags are added.
    for (int line = 0; line < labelCount_ - 1; ++line)
        tags.push_back(kFirstLineTag + line);
    for (int tag : tags) {
        engine::Node* node = childByTag(tag);
        // A dialog with a single button has no child under kYesButtonTag.
        if (!node)
            continue;
        node->setVisible(true);
        // Made transparent before fading, so that the node does not flash up at full opacity.
        node->setOpacity(0);
        ViewHelper::viewFade(node, kFadeSeconds, true);
    }
}

void DialogTutorialView::close(const std::string& event) {
    VeskSoundManager::playCommandButtonSound();
    // The lambda captures event by reference and therefore relies on running before close returns.
    // It disables the buttons before telling the sink, so no second tap can report another result.
    closeView([&] {
        for (int tag : {kOkOrNoButtonTag, kYesButtonTag}) {
            if (auto* button = dynamic_cast<engine::Menu*>(childByTag(tag)))
                button->setEnabled(false);
        }
        tellSink(event, messageId_);
    });
}
