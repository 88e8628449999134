/*
 * Builds a dialog from a parameter dictionary: a window, main and sub lines of text, and one or
 * two buttons chosen by detailType_. init works from top to bottom, each step taking its height
 * from the window or from the lines before it, and leaves text and buttons hidden until onFadeDone
 * reveals them. The closing buttons go through close, which sends the sink objId_ and detailType_.
 * The context button reports too but leaves the dialog open.
 */
#include "src/ui/CommonDialogView.h"

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "src/core/VeskSoundManager.h"
#include "src/core/VeskUtil.h"
#include "src/core/ViewEvents.h"
#include "src/ui/RectPolygon.h"
#include "src/ui/ViewHelper.h"
#include "src/ui/WhiteFrameWindowView.h"

namespace {

constexpr float kCentreX = 160;
constexpr float kCentreY = 280;
constexpr float kOpenSeconds = 0.2f;
constexpr const char* kFont = "app_fonts/msg_font.fnt";
constexpr const char* kOkPicture = "Images/util/button_tape/tape_button_ok.png";
constexpr const char* kCancelPicture = "Images/util/button_tape/tape_button_cancel.png";
constexpr engine::Color3B kBlack{0, 0, 0};
constexpr engine::Color3B kDarkRed{80, 0, 0};
constexpr engine::Color3B kRed{128, 0, 0};
constexpr engine::Color3B kNavy{0, 0, 100};

// These types get Cancel and OK; every other type gets a single OK button that reports the plain
// close event.
bool hasButtonPair(int detailType) {
    switch (detailType) {
        case 2:
        case 3:
        case 5:
        case 9:
        case 11:
        case 12:
            return true;
        default:
            return false;
    }
}

// Affects the sub lines only; the main lines take their colours in addMainLines.
engine::Color3B subLineColor(int detailType) {
    switch (detailType) {
        case 5:
        case 6:
        case 8:
        case 9:
        case 11:
        case 12:
            return kRed;
        default:
            return kDarkRed;
    }
}

// Types 3 and 4 draw the main lines after the first smaller and in navy, in a shorter window.
bool isPriceDialog(int detailType) {
    return detailType == 3 || detailType == 4;
}

float windowHeight(int lines, int detailType) {
    // Three lines fit into 150, and each further one adds 20. Five lines give 190, or 140 for a
    // price dialog.
    float height = lines > 3 ? 150.0f + 20.0f * static_cast<float>(lines - 3) : 150.0f;
    return isPriceDialog(detailType) ? height - 50 : height;
}

engine::Array linesOf(const engine::Dict& params, const std::string& key) {
    const engine::Value& text = params.get(key);
    // A value that is not a string counts as no lines, so either message may be left out.
    return text.isString() ? VeskUtil::splitString(text.asString(), "+") : engine::Array{};
}

}  // namespace

engine::Ref<CommonDialogView> CommonDialogView::create(const engine::Dict& params,
                                                       VeskCallBack* sink) {
    engine::Ref<CommonDialogView> view = engine::make<CommonDialogView>();
    return view->init(params, sink) ? view : nullptr;
}

bool CommonDialogView::init(const engine::Dict& params, VeskCallBack* sink) {
    sink_ = sink;
    objId_ = params.get("objId").asInt();
    detailType_ = params.get("detailType").asInt();
    // createOneLine derives its tags from this count, so it has to start at 0 before the first
    // line is made.
    lineCount_ = 0;
    engine::Array mainLines = linesOf(params, "mainMessage");
    engine::Array subLines = linesOf(params, "subMessage");
    // Main and sub lines share the window, so both count towards its height.
    float height = windowHeight(static_cast<int>(mainLines.size() + subLines.size()), detailType_);

    engine::Ref<RectPolygon> veil = RectPolygon::create();
    veil->drawFullRect(0.4f, kBlack);
    addChild(veil);
    addWindow(height);

    // Has to come before the sub lines, because it leaves the height below the last main line in
    // subLineY_.
    addMainLines(mainLines, height);
    // An extra gap of 10 sets the sub lines apart. With a height of 150 and one main line at 345,
    // subLineY_ is 320 and the first sub line starts at 310.
    float y = subLineY_ - 10;
    for (const engine::Value& line : subLines) {
        createOneLine(line.asString(), engine::TextAlign::Left, {kCentreX, y},
                      subLineColor(detailType_), 1.3f);
        y -= 25;
    }
    addButtons(height);

    setOpacity(0);
    // onFadeDone runs only after the fade, when the window has finished opening as well.
    runAction(engine::Sequence::create({engine::FadeTo::create(kOpenSeconds, 255),
                                        engine::CallFunc::create([this] { onFadeDone(); })}));
    VeskSoundManager::playGlobalSoundDirectly("Sounds/se_mother.mp3");
    return true;
}

void CommonDialogView::addWindow(float height) {
    engine::Ref<WhiteFrameWindowView> window = WhiteFrameWindowView::createWithParam(
        {{"sizeY", static_cast<int>(height)}, {"opacity", 0.9f}});
    addChild(window, 0, kWindowTag);
    window->setAnchorPoint({0.5f, 0.5f});
    ViewHelper::setOriginWithOutAnchor(window, kCentreX, kCentreY);
    // The window opens from a flat line to its own scale.
    float openScale = window->scaleY();
    // openScale has to be read before this line, or the window would open to a scale of 0 and stay
    // flat.
    window->setScaleY(0);
    window->runAction(engine::ScaleTo::create(kOpenSeconds, openScale));
}

void CommonDialogView::addMainLines(const engine::Array& lines, float height) {
    // Starts 10 below the window's top edge: a height of 150 gives 75 + 280 - 10 = 345.
    auto y = static_cast<float>(static_cast<int>(height * 0.5f + kCentreY - 10));
    float scale = 1.4f;
    engine::Color3B color = kBlack;
    bool first = true;
    for (const engine::Value& line : lines) {
        if (isPriceDialog(detailType_) && !first) {
            // The scale shrinks with each line after the first: 1.4, 1.15, 0.9.
            scale -= 0.25f;
            color = kNavy;
        }
        createOneLine(line.asString(), engine::TextAlign::Center, {kCentreX, y}, color, scale);
        y -= 25;
        first = false;
    }
    // Already one line step below the last main line; without main lines it is the starting height
    // itself.
    subLineY_ = y;
}

void CommonDialogView::addButtons(float height) {
    // The window's lower edge, on which the buttons are centred.
    float y = kCentreY - height / 2;
    if (hasButtonPair(detailType_)) {
        // Cancel shares its tag with the single button of the other types; the two never occur
        // together.
        addButton(kCancelPicture, 130, y, kSingleOrLeftButtonTag, &CommonDialogView::onLeftButton);
        addButton(kOkPicture, 300, y, kRightButtonTag, &CommonDialogView::onRightButton);
    } else {
        addButton(kOkPicture, 210, y, kSingleOrLeftButtonTag,
                  &CommonDialogView::onCloseCommonDialogView);
    }
}

// The handler is a member function pointer, called on this view when the button is tapped.
void CommonDialogView::addButton(const std::string& path, float x, float y, int tag,
                                 void (CommonDialogView::*handler)()) {
    engine::Ref<engine::Menu> button = ViewHelper::createImageButtonAsSingle(
        path, [this, handler](engine::MenuItem*) { (this->*handler)(); });
    ViewHelper::setCenter(button, x, y);
    button->setVisible(false);
    button->setTouchPriority(kTouchPriority);
    addChild(button, 0, tag);
}

void CommonDialogView::createOneLine(const std::string& text, engine::TextAlign alignment,
                                     engine::Vec2 point, engine::Color3B color, float scale) {
    engine::Ref<engine::LabelBMFont> label = ViewHelper::createBMLabel(text, kFont, color, scale);
    // Anchored at the middle of its top edge, so point is where the line starts, centred on x
    // whatever the text alignment.
    label->setAnchorPoint({0.5f, 1});
    ViewHelper::setOriginWithOutAnchor(label, point.x, point.y);
    label->setAlignment(alignment);
    label->setVisible(false);
    // Main and sub lines share one unbroken run of tags, which onFadeDone walks up to lineCount_.
    addChild(label, 0, kFirstLineTag + lineCount_);
    ++lineCount_;
}

// Adds an extra button that is visible at once, since onFadeDone does not reveal it. The view
// holds the button as a child, so the returned pointer carries no ownership. Its tag is fixed, and
// onContextButton looks the button up by it.
engine::Menu* CommonDialogView::addContextButton(const std::string& path, engine::Size size,
                                                 engine::Vec2 point) {
    engine::Ref<engine::Menu> button = ViewHelper::createImageButtonAsSingle(
        path, [this](engine::MenuItem*) { onContextButton(); });
    ViewHelper::setScale(button, size.width, size.height);
    ViewHelper::setOrigin(button, point.x, point.y);
    button->setTouchPriority(kTouchPriority);
    addChild(button, 0, kContextButtonTag);
    return button;
}

void CommonDialogView::revealChild(int tag) {
    engine::Node* child = childByTag(tag);
    if (!child) {
        // A missing button is normal, as many types have no right one, so only a missing line is
        // logged.
        if (tag >= kFirstLineTag)
            engine::Log::write("nothign");
        return;
    }
    child->setVisible(true);
    // Hidden children become visible at opacity 0, so that the fade starts from nothing.
    child->setOpacity(0);
    ViewHelper::viewFade(child, 0.2f, true);
}

void CommonDialogView::onFadeDone() {
    revealChild(kSingleOrLeftButtonTag);
    revealChild(kRightButtonTag);
    for (int k = 0; k < lineCount_; ++k)
        revealChild(kFirstLineTag + k);
}

void CommonDialogView::close(const std::string& event) {
    VeskSoundManager::playCommandButtonSound();
    // The lambda refers to event by reference, so it relies on closeView running it before
    // returning. The sink reads the object id first, then the type.
    closeView([&] { tellSink(event, engine::Array{objId_, detailType_}); });
}

void CommonDialogView::onLeftButton() {
    close(ViewEvent::onCommonDialogLeftButton);
}

void CommonDialogView::onRightButton() {
    close(ViewEvent::onCommonDialogRightButton);
}

void CommonDialogView::onCloseCommonDialogView() {
    close(ViewEvent::onCloseCommonDialogView);
}

void CommonDialogView::onContextButton() {
    VeskSoundManager::playCommandButtonSound();
    // The reference goes to the sink as the first element, ahead of the id and type, so it can
    // work on the button itself.
    engine::Ref<engine::Node> button(childByTag(kContextButtonTag));
    tellSink(ViewEvent::onCommonDialogViewContextButton,
             engine::Array{button, objId_, detailType_});
}
