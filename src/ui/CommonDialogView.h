#pragma once

#include <string>

#include "engine/base/Dict.h"
#include "engine/base/Geometry.h"
#include "engine/render/FontLibrary.h"
#include "engine/scene/Menu.h"
#include "src/ui/ModalView.h"

// The modal confirmation dialog: a dimmed screen, a white window that opens from a flat line,
// message lines in the message font and either one OK button or a cancel / OK pair (plus an
// optional context button). Nothing behind it takes a touch while it is open. Every event
// carries the caller's "objId" and "detailType" so one sink can tell its dialogs apart.
class CommonDialogView : public ModalView {
public:
    static constexpr int kTouchPriority = -130;
    static constexpr int kWindowTag = 10025;
    static constexpr int kSingleOrLeftButtonTag = 10026;
    static constexpr int kRightButtonTag = 10027;
    static constexpr int kContextButtonTag = 10030;
    static constexpr int kFirstLineTag = 10035;

    // Parameters: "objId", "detailType" (boxed integers), "mainMessage", "subMessage" (texts
    // whose lines are separated by "+").
    static engine::Ref<CommonDialogView> create(const engine::Dict& params, VeskCallBack* sink);
    // Takes every touch from now on, in front of the menus.
    CommonDialogView() : ModalView(kTouchPriority) {}

    virtual bool init(const engine::Dict& params, VeskCallBack* sink);

    void createOneLine(const std::string& text, engine::TextAlign alignment, engine::Vec2 point,
                       engine::Color3B color, float scale);
    engine::Menu* addContextButton(const std::string& path, engine::Size size, engine::Vec2 point);
    void onFadeDone();

    void onLeftButton();
    void onRightButton();
    void onCloseCommonDialogView();
    void onContextButton();

    int lineCount() const { return lineCount_; }

private:
    void addWindow(float height);
    void addMainLines(const engine::Array& lines, float height);
    void addButtons(float height);
    void addButton(const std::string& path, float x, float y, int tag,
                   void (CommonDialogView::*handler)());
    void revealChild(int tag);
    // Sends the event and closes the dialog.
    void close(const std::string& event);

    int objId_ = 0;
    int detailType_ = 0;
    int lineCount_ = 0;
    float subLineY_ = 0;
};
