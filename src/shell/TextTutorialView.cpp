#include "src/shell/TextTutorialView.h"

#include "engine/scene/Label.h"
#include "src/core/VeskSoundManager.h"
#include "src/core/VeskUtil.h"
#include "src/core/ViewEvents.h"
#include "src/ui/ViewHelper.h"
#include "src/ui/WhiteFrameWindowView.h"

namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr engine::Color3B kTextColor{0, 0, 0};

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
    engine::Array placement = VeskUtil::splitString(VeskUtil::fieldAt(row, 2), "-");
    windowTop_ = placement.empty()
                     ? 0
                     : static_cast<float>(VeskUtil::parseInt(placement.front().asString()));
    pages_ = VeskUtil::splitString(VeskUtil::fieldAt(row, 3), "-");
    pageCount_ = static_cast<int>(pages_.size());
    if (pageCount_ == 0)
        return false;
    addWindow();
    addText();
    showPage();
    return true;
}

void TextTutorialView::addWindow() {
    int height = windowTop_ > 239 ? 100 : 160;
    engine::Ref<WhiteFrameWindowView> window =
        WhiteFrameWindowView::createWithParam({{"sizeY", height}, {"opacity", 0.9f}});
    window->setAnchorPoint({0.5f, 1});
    ViewHelper::setOriginWithOutAnchor(window, 160, windowTop_);
    addChild(window, 0, kWindowTag);
}

void TextTutorialView::addText() {
    engine::Ref<engine::Label> text = ViewHelper::createTextLabel("", 0, kTextColor, 16);
    text->setAlignment(engine::TextAlign::Left);
    ViewHelper::setOrigin(text, 15, windowTop_ - 10);
    text->setOpacity(0);
    addChild(text, 0, kTextTag);
}

void TextTutorialView::showPage() {
    if (currentPage_ >= pageCount_) {
        finish();
        return;
    }
    auto* text = dynamic_cast<engine::Label*>(childByTag(kTextTag));
    text->setString(VeskUtil::changeSeparatorToChLine(pages_[currentPage_].asString(), "+"));
    ViewHelper::viewFade(text, kFadeSeconds, true);
    busy_ = false;
}

void TextTutorialView::eventFromView(const std::string&, const engine::Value&) {}

bool TextTutorialView::onTouchBegan(engine::Touch&) {
    if (busy_)
        return true;
    ++currentPage_;
    tellSink(ViewEvent::onTextTutorialPaged, currentPage_);
    VeskSoundManager::playCommandButtonSound();
    busy_ = true;
    ViewHelper::viewFadeWithCallBack(childByTag(kTextTag), kFadeSeconds, false,
                                     [this] { showPage(); });
    if (currentPage_ >= pageCount_) {
        for (int tag : {kWindowTag, kExtraTag}) {
            if (engine::Node* node = childByTag(tag))
                ViewHelper::viewFade(node, kFadeSeconds, false);
        }
    }
    return true;
}

void TextTutorialView::finish() {
    closeView([this] {
        tellSink(ViewEvent::onTextTutorialDonePrepare);
        tellSink(ViewEvent::onTextTutorialDone, messageId_);
    });
}
