#pragma once

#include <optional>
#include <string>

#include "engine/base/Value.h"
#include "src/ui/ExplainsNode.h"
#include "src/ui/ModalView.h"

// A tutorial text the player taps through page by page; after the last page it tells the sink
// and goes away.
class TextTutorialView : public ModalView, public VeskCallBack, public ExplainsNode {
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
    // Finds what the step is about under root and moves the panel to the part of the screen that
    // leaves it in sight; a step about nothing on screen keeps its panel where its row puts it.
    void aimAt(engine::Node* root);
    std::string explainedNodeName() const override { return explained_; }
    // Where the pointer goes: the middle of what the step is about, in design units.
    std::optional<engine::Vec2> pointerPoint() const { return pointerPoint_; }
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
    float windowHeight_ = 0;
    std::string explained_;
    std::optional<engine::Vec2> pointerPoint_;
    bool busy_ = true;
    int currentPage_ = 0;
    int pageCount_ = 0;
};
