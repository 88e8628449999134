/*
 * Builds a panel in the middle of the screen over a dark veil, with a title, one label for each
 * given line and a closing hint, and fades it in. A touch anywhere plays the button sound and
 * closes it. The labels are children of the view, not of the window, so window and text are both
 * placed from the same top edge.
 */
#include "src/shell/WelcomeBackView.h"

#include "engine/scene/Label.h"
#include "src/core/VeskSoundManager.h"
#include "src/core/VeskUtil.h"
#include "src/ui/RectPolygon.h"
#include "src/ui/ViewHelper.h"
#include "src/ui/WhiteFrameWindowView.h"

namespace {

constexpr float kVeilAlpha = 0.35f;
constexpr float kLineGap = 22;
constexpr float kFadeSeconds = 0.2f;
constexpr engine::Color3B kTitleColor{120, 60, 0};
constexpr engine::Color3B kTextColor{0, 0, 0};
constexpr engine::Color3B kHintColor{110, 110, 110};

engine::Ref<engine::Label> centredLabel(const std::string& text, engine::Color3B color, float size,
                                        float y) {
    engine::Ref<engine::Label> label = ViewHelper::createTextLabel(text, 1, color, size);
    label->setAlignment(engine::TextAlign::Center);
    ViewHelper::setCenter(label, 160, y);
    return label;
}

}  // namespace

engine::Ref<WelcomeBackView> WelcomeBackView::create(const std::vector<std::string>& lines) {
    engine::Ref<WelcomeBackView> view = engine::make<WelcomeBackView>();
    return view->init(lines) ? view : nullptr;
}

bool WelcomeBackView::init(const std::vector<std::string>& lines) {
    // Without lines there is nothing to tell, and create returns nullptr, which callers must
    // expect.
    if (lines.empty())
        return false;
    setName("welcomeBackView");
    engine::Ref<RectPolygon> veil = RectPolygon::create();
    veil->drawFullRect(kVeilAlpha, {0, 0, 0});
    addChild(veil);

    // The title, the lines and the closing hint, each a line high, with a margin above and below.
    float height = kLineGap * static_cast<float>(lines.size() + 3);
    // Half the height above the middle centres the panel. Two lines give 22 * 5 = 110, so with the
    // middle at 240 the top is 295: title at 273, lines at 251 and 229, hint at 207, and the
    // bottom edge at 185.
    float top = VeskUtil::convert480HeightToScreenHeight(240) + height / 2;
    engine::Ref<WhiteFrameWindowView> window = WhiteFrameWindowView::createWithParam(
        {{"sizeY", static_cast<int>(height)}, {"opacity", 0.95f}});
    // Anchored at the middle of its top edge, so the window hangs down from top whatever its
    // height.
    window->setAnchorPoint({0.5f, 1});
    ViewHelper::setOriginWithOutAnchor(window, 160, top);
    addChild(window);

    float y = top - kLineGap;
    addChild(centredLabel("おかえりなさい", kTitleColor, 16, y));
    for (const std::string& line : lines) {
        y -= kLineGap;
        addChild(centredLabel(line, kTextColor, 14, y));
    }
    // After the loop y is still the last line's height, so the hint goes one gap lower.
    addChild(centredLabel("タップで閉じる", kHintColor, 11, y - kLineGap));
    // Made transparent before the fade starts, so the panel does not flash up at full strength
    // first.
    setOpacity(0);
    ViewHelper::viewFade(this, kFadeSeconds, true);
    return true;
}

bool WelcomeBackView::onTouchBegan(engine::Touch&) {
    VeskSoundManager::playCommandButtonSound();
    close();
    return true;
}

void WelcomeBackView::close() {
    // The call-back is empty because this view has no sink to inform.
    closeView([] {});
}
