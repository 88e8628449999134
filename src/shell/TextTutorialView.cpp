/*
 * Splits a tutorial row into pages and shows them one at a time in a framed window. A tap advances
 * the page counter and fades the text out; the end of that fade calls showPage, which either fades
 * the next page in or, past the last one, closes the view and tells the sink. While the fade-out
 * runs, busy_ makes further taps do nothing. aimAt works on the window and text that init has
 * built, so it has to come after init.
 */
#include "src/shell/TextTutorialView.h"

#include <algorithm>

#include "engine/scene/Label.h"
#include "src/core/DesignSpace.h"
#include "src/core/VeskSoundManager.h"
#include "src/core/VeskUtil.h"
#include "src/core/ViewEvents.h"
#include "src/shell/TutorialTarget.h"
#include "src/ui/ViewHelper.h"
#include "src/ui/WhiteFrameWindowView.h"

namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr engine::Color3B kTextColor{0, 0, 0};
// The text's left edge and top gap when it fills the window; a shorter page sits in the middle.
constexpr float kTextLeft = 15;
constexpr float kTextTopGap = 10;

}  // namespace

engine::Ref<TextTutorialView> TextTutorialView::createWithParamParent(const engine::Value& row,
                                                                      VeskCallBack* sink) {
    engine::Ref<TextTutorialView> view = engine::make<TextTutorialView>();
    return view->init(row, sink) ? view : nullptr;
}

bool TextTutorialView::init(const engine::Value& row, VeskCallBack* sink) {
    if (!row.isArray())
        return false;
    sink_ = sink;
    messageId_ = VeskUtil::intFieldAt(row, 0);
    // Only the piece before the first "-" is read: "300-x" gives a top of 300. When the split
    // yields nothing the top is 0.
    engine::Array placement = VeskUtil::splitString(VeskUtil::fieldAt(row, 2), "-");
    windowTop_ = placement.empty()
                     ? 0
                     : static_cast<float>(VeskUtil::parseInt(placement.front().asString()));
    // A top of 240 gives a panel 100 high, a top of 239 one 160 high. The height is settled here
    // from the row's own top and stays the same when aimAt moves the panel.
    windowHeight_ = windowTop_ > 239 ? 100 : 160;
    pages_ = VeskUtil::splitString(VeskUtil::fieldAt(row, 3), "-");
    pageCount_ = static_cast<int>(pages_.size());
    // Refused before any child is added; with no page, showPage would go straight to finish.
    if (pageCount_ == 0)
        return false;
    addWindow();
    addText();
    // Comes last because it needs the text node and the window's height. It also clears busy_,
    // which starts out true, so the first tap counts.
    showPage();
    return true;
}

float TextTutorialView::windowHeight() const {
    return windowHeight_;
}

void TextTutorialView::aimAt(engine::Node* root) {
    engine::Node* target = TutorialTarget::find(root, TutorialTarget::namePatternOf(messageId_));
    if (!target)
        return;
    explained_ = target->name();
    engine::Rect box = DesignSpace::toDesign(TutorialTarget::drawnBox(target));
    // For a step whose screen has its own pointer, pointerPoint_ stays empty and explained_ is
    // still set.
    if (!TutorialTarget::screenPointsAtIt(messageId_))
        pointerPoint_ =
            engine::Vec2{box.minX() + box.size.width / 2, box.minY() + box.size.height / 2};
    windowTop_ = TutorialTarget::panelTopFor(box, windowHeight(),
                                             VeskUtil::convert480HeightToScreenHeight(480));
    // Window and text are siblings, so moving one does not carry the other along. centreText reads
    // windowTop_, which must therefore hold the new top by now.
    ViewHelper::setOriginWithOutAnchor(childByTag(kWindowTag), 160, windowTop_);
    centreText(childByTag(kTextTag));
}

void TextTutorialView::addWindow() {
    float height = windowHeight();
    engine::Ref<WhiteFrameWindowView> window =
        WhiteFrameWindowView::createWithParam({{"sizeY", height}, {"opacity", 0.9f}});
    window->setAnchorPoint({0.5f, 1});
    ViewHelper::setOriginWithOutAnchor(window, 160, windowTop_);
    addChild(window, 0, kWindowTag);
}

void TextTutorialView::addText() {
    engine::Ref<engine::Label> text = ViewHelper::createTextLabel("", 0, kTextColor, 16);
    text->setAlignment(engine::TextAlign::Left);
    ViewHelper::setOrigin(text, kTextLeft, windowTop_ - kTextTopGap);
    text->setOpacity(0);
    addChild(text, 0, kTextTag);
}

void TextTutorialView::showPage() {
    // With three pages the indexes are 0 to 2; the third tap makes currentPage_ 3 and the view
    // finishes here.
    if (currentPage_ >= pageCount_) {
        finish();
        return;
    }
    auto* text = dynamic_cast<engine::Label*>(childByTag(kTextTag));
    text->setString(VeskUtil::changeSeparatorToChLine(pages_[currentPage_].asString(), "+"));
    // Must follow setString, since the position depends on the size of the new text.
    centreText(text);
    ViewHelper::viewFade(text, kFadeSeconds, true);
    // Cleared as the fade-in starts, not when it ends, so a quick reader can already tap on.
    busy_ = false;
}

// The page's lines, as one block, sit in the middle of the window; a block as wide or as tall as
// the window keeps the left edge and top gap of a full one.
void TextTutorialView::centreText(engine::Node* text) {
    engine::Size block = text->contentSize();
    // The node's size is divided by the scale to get design units. A block 200 wide starts at 160
    // - 100 = 60; one 300 wide would start at 10 and is held at 15. In a window 100 high, a block
    // 60 high gets a gap of 20.
    float width = block.width / DesignSpace::scale();
    float height = block.height / DesignSpace::scale();
    float left = std::max(kTextLeft, 160 - width / 2);
    float gap = std::max(kTextTopGap, (windowHeight() - height) / 2);
    ViewHelper::setOrigin(text, left, windowTop_ - gap);
}

void TextTutorialView::eventFromView(const std::string&, const engine::Value&) {}

bool TextTutorialView::onTouchBegan(engine::Touch&) {
    // The touch is still taken, so it reaches nothing behind, but the counter does not move;
    // otherwise a tap during the fade-out would skip a page.
    if (busy_)
        return true;
    ++currentPage_;
    tellSink(ViewEvent::onTextTutorialPaged, currentPage_);
    VeskSoundManager::playCommandButtonSound();
    busy_ = true;
    ViewHelper::viewFadeWithCallBack(childByTag(kTextTag), kFadeSeconds, false,
                                     [this] { showPage(); });
    // The counter has already moved on, so this holds for the tap on the last page: the window
    // fades along with the text, before showPage calls finish. A tag without a child is passed
    // over.
    if (currentPage_ >= pageCount_) {
        for (int tag : {kWindowTag, kExtraTag}) {
            if (engine::Node* node = childByTag(tag))
                ViewHelper::viewFade(node, kFadeSeconds, false);
        }
    }
    return true;
}

void TextTutorialView::finish() {
    // Both events wait for closeView's call-back, the prepare event first; only the second carries
    // the message id.
    closeView([this] {
        tellSink(ViewEvent::onTextTutorialDonePrepare);
        tellSink(ViewEvent::onTextTutorialDone, messageId_);
    });
}
