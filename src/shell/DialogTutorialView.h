#pragma once

#include "engine/base/Value.h"
#include "src/ui/ModalView.h"

// A tutorial or informational message as a dialog: a title, its text lines and an OK button
// (No and Yes for the review request). Closing it tells the sink which button ended it.
class DialogTutorialView : public ModalView {
public:
    static constexpr int kTouchPriority = -131;
    static constexpr int kWindowTag = 10025;
    static constexpr int kOkOrNoButtonTag = 10026;
    static constexpr int kYesButtonTag = 10027;
    static constexpr int kTitleTag = 10028;
    static constexpr int kFirstLineTag = 10029;

    // row: a tutorial master row (id, kind, title, lines joined by "+").
    static engine::Ref<DialogTutorialView> createWithParamParent(const engine::Value& row,
                                                                 VeskCallBack* sink);
    // Takes every touch from now on.
    DialogTutorialView() : ModalView(kTouchPriority) {}

    bool init(const engine::Value& row, VeskCallBack* sink);

    int messageId() const { return messageId_; }
    float windowHeight() const { return windowHeight_; }

private:
    void addWindow();
    float addTitle(const std::string& title);
    void addLines(const engine::Array& lines, float titleY);
    void addButtons();
    void addButton(const std::string& path, float x, float y, int tag, const char* event);
    void revealContents();
    void close(const std::string& event);

    int messageId_ = 0;
    int labelCount_ = 0;
    float windowHeight_ = 0;
};
