#pragma once

#include "engine/base/Value.h"
#include "src/ui/ModalView.h"

// A tutorial text the player taps through page by page; after the last page it tells the sink
// and goes away.
class TextTutorialView : public ModalView, public VeskCallBack {
public:
    static constexpr int kTouchPriority = -129;
    static constexpr int kWindowTag = 10025;
    static constexpr int kExtraTag = 10026;
    static constexpr int kTextTag = 10028;

    // row: a tutorial master row (id, kind, "top-...", pages joined by "-", lines by "+");
    // nothing for a row without a page.
    static engine::Ref<TextTutorialView> createWithParamParent(const engine::Value& row,
                                                               VeskCallBack* sink);
    // Takes every touch from now on.
    TextTutorialView() : ModalView(kTouchPriority) {}

    bool init(const engine::Value& row, VeskCallBack* sink);
    void eventFromView(const std::string& name, const engine::Value& object) override;
    bool onTouchBegan(engine::Touch& touch) override;

    int messageId() const { return messageId_; }
    int currentPage() const { return currentPage_; }
    int pageCount() const { return pageCount_; }
    bool isBusy() const { return busy_; }

private:
    float windowHeight() const;
    void addWindow();
    void centreText(engine::Node* text);
    void addText();
    void showPage();
    void finish();

    int messageId_ = 0;
    engine::Array pages_;
    float windowTop_ = 0;
    bool busy_ = true;
    int currentPage_ = 0;
    int pageCount_ = 0;
};
