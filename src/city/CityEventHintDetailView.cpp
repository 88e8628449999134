/*
 * Shows a company's recipe hints over the running event, records them as found and tells the sink
 * when the player closes them. init builds everything at once but keeps the hints, their titles
 * and the OK button invisible while the view fades in and the window unfolds. onFadeDone then
 * reveals them by tag, so addHint and addOkButton have to set the tags it looks up. The event view
 * answers the closing by going on to its next script row.
 */
#include "src/city/CityEventHintDetailView.h"

#include "engine/action/Actions.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "src/core/SavedKeys.h"
#include "src/core/VeskGlobalData.h"
#include "src/core/VeskSoundManager.h"
#include "src/core/VeskUtil.h"
#include "src/core/ViewEvents.h"
#include "src/ui/RectPolygon.h"
#include "src/ui/ViewHelper.h"
#include "src/ui/WhiteFrameWindowView.h"

namespace {

constexpr float kOpenSeconds = 0.2f;
// Text tops in design units, counted upwards: a single hint hangs from 300, two hang from 370 and
// from 370 - 135 = 235.
constexpr float kFirstTextTopOne = 300;
constexpr float kFirstTextTopTwo = 370;
constexpr float kHintStep = 135;
constexpr int kWindowHeight = 350;
constexpr float kOkY = 132;
constexpr const char* kFont = "app_fonts/mincho_font.fnt";
constexpr const char* kFirstTitle = "Images/city/city_recipe_detail_title1.png";
constexpr const char* kOtherTitle = "Images/city/city_recipe_detail_title2.png";
constexpr const char* kOkPicture = "Images/util/button_tape/tape_button_ok.png";
constexpr engine::Color3B kBlack{0, 0, 0};
constexpr engine::Color3B kDarkRed{180, 0, 0};

// The rows of the ids the master knows, in order; an unknown id is left out with a log line.
engine::Array knownRows(const engine::Value& ids) {
    engine::Array rows;
    // Without a list of ids the view still opens, with its window and OK button but no hint.
    if (!ids.isArray())
        return rows;
    for (const engine::Value& id : ids.asArray()) {
        engine::Value row = VeskUtil::getArrayFromMasteArrayById(
            VeskUtil::parseInt(id.asString()), VeskGlobalData::sharedManager()->recipeHintTable);
        if (row.isNull())
            engine::Log::write("event hint: no recipe hint " + id.asString() + "; left out");
        else
            rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

engine::Ref<CityEventHintDetailView> CityEventHintDetailView::create(const engine::Dict& params,
                                                                     VeskCallBack* sink) {
    engine::Ref<CityEventHintDetailView> view = engine::make<CityEventHintDetailView>();
    return view->init(params, sink) ? view : nullptr;
}

CityEventHintDetailView::CityEventHintDetailView() : ModalView(kTouchPriority) {}

bool CityEventHintDetailView::init(const engine::Dict& params, VeskCallBack* sink) {
    sink_ = sink;
    engine::Array rows = knownRows(params.get("hintIds"));
    engine::Ref<RectPolygon> veil = RectPolygon::create();
    veil->drawFullRect(0.4f, kBlack);
    addChild(veil);
    addWindow();

    float y = rows.size() == 1 ? kFirstTextTopOne : kFirstTextTopTwo;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        addHint(rows[k], static_cast<int>(k), y);
        y -= kHintStep;
        recordFound(VeskUtil::intFieldAt(rows[k], 0));
    }
    addOkButton();

    setOpacity(0);
    // The fade takes the same 0.2 seconds as the unfolding of the window, and onFadeDone comes
    // after it in the sequence, so nothing is revealed on a half-open window.
    runAction(engine::Sequence::create({engine::FadeTo::create(kOpenSeconds, 255),
                                        engine::CallFunc::create([this] { onFadeDone(); })}));
    VeskSoundManager::playGlobalSoundDirectly("Sounds/se_mother.mp3");
    return true;
}

void CityEventHintDetailView::addWindow() {
    engine::Ref<WhiteFrameWindowView> window =
        WhiteFrameWindowView::createWithParam({{"sizeY", kWindowHeight}, {"opacity", 0.9f}});
    addChild(window, 0, kWindowTag);
    window->setAnchorPoint({0.5f, 0.5f});
    ViewHelper::setOriginWithOutAnchor(window, 160, 280);
    // The window opens from a flat line.
    float openScale = window->scaleY();
    // The window's own scale is read before it is flattened, because the unfolding has to end at
    // that value.
    window->setScaleY(0);
    window->runAction(engine::ScaleTo::create(kOpenSeconds, openScale));
}

// Hangs the text of hint k from y and puts its title 42 higher. With y at 370 the title starts at
// 412 and, being 40 high, ends at 372, just over the text.
void CityEventHintDetailView::addHint(const engine::Value& row, int k, float y) {
    std::string text = VeskUtil::changeSeparatorToChLine(VeskUtil::fieldAt(row, 3), "+");
    engine::Ref<engine::LabelBMFont> label = ViewHelper::createBMLabel(text, kFont, kBlack, 0.85f);
    label->setAnchorPoint({0.5f, 1});
    ViewHelper::setOriginWithOutAnchor(label, 160, y);
    label->setAlignment(engine::TextAlign::Left);
    label->setVisible(false);
    addChild(label, 0, kFirstTextTag + k);
    tweakHintHighLight(label, row);

    engine::Ref<engine::Sprite> title = engine::Sprite::create(k == 0 ? kFirstTitle : kOtherTitle);
    ViewHelper::setScale(title, 72, 40);
    ViewHelper::setOrigin(title, 0, y + 42);
    title->setVisible(false);
    addChild(title, 0, kFirstTitleTag + k);
}

void CityEventHintDetailView::addOkButton() {
    engine::Ref<engine::Menu> ok = ViewHelper::createImageButtonAsSingle(
        kOkPicture, [this](engine::MenuItem*) { onCloseCityEventHintDetailView(); });
    // Inside the window, under the last hint: nothing of the event behind lies under it.
    ok->setAnchorPoint({0, 0});
    ViewHelper::setOriginWithOutAnchor(ok, 160, kOkY);
    ok->setVisible(false);
    ok->setTouchPriority(kTouchPriority);
    // Named where it is drawn, for the scripts that find it in a dump.
    ok->children().front()->setName("hintOkButton");
    addChild(ok, 0, kOkButtonTag);
}

void CityEventHintDetailView::recordFound(int id) {
    std::string key = VeskUtil::numberedKey(SAVED_KEY_FOUND_RECIPE_HINT_LIST, id);
    // The first finding time stays.
    if (!VeskUtil::getValueFromUserDetaul(key, VeskUtil::kStringValue).isNull())
        return;
    // The time is stored as text: a hint shown at 10000 gets "8800".
    VeskUtil::setValueToUserDefault(key, std::to_string(engine::Clock::now() - kFoundBackdate),
                                    VeskUtil::kStringValue);
}

// Field 3 holds the text, field 2 the runs "start_count"; both are joined by "+". Starts count
// letters from 0 through the whole text, leaving out the separators. With the text "あいう+えお" and
// the run "3_2", the first line accepts starts 0 to 3 and the second 3 to 5, so both colour
// letters 3 and 4, with the same result as once.
void CityEventHintDetailView::tweakHintHighLight(engine::LabelBMFont* label,
                                                 const engine::Value& row) {
    for (std::size_t i = 0; i < label->letterCount(); ++i)
        label->letter(i)->setColor(kBlack);
    engine::Array lines = VeskUtil::splitString(VeskUtil::fieldAt(row, 3), "+");
    engine::Array entries = VeskUtil::splitString(VeskUtil::fieldAt(row, 2), "+");
    int offset = 0;
    for (const engine::Value& line : lines) {
        // The hint texts are made of three-byte characters only.
        int length = static_cast<int>(line.asString().size() / 3);
        for (const engine::Value& entry : entries) {
            engine::Array run = VeskUtil::splitString(entry.asString(), "_");
            if (run.size() < 2)
                continue;
            int start = VeskUtil::parseInt(run[0].asString());
            int count = VeskUtil::parseInt(run[1].asString());
            // A negative start, or one past the end of the text, fits no line, and such a run
            // colours nothing.
            if (start < offset || start > offset + length)
                continue;
            for (int i = start; i < start + count; ++i) {
                // A count may reach beyond the last letter, hence the test for null.
                if (engine::Sprite* letter = label->letter(static_cast<std::size_t>(i)))
                    letter->setColor(kDarkRed);
            }
        }
        offset += length;
    }
}

void CityEventHintDetailView::reveal(int tag) {
    engine::Node* child = childByTag(tag);
    if (!child)
        return;
    // The child turns visible at opacity 0, so that it fades in and does not pop up.
    child->setVisible(true);
    child->setOpacity(0);
    ViewHelper::viewFade(child, kOpenSeconds, true);
}

void CityEventHintDetailView::onFadeDone() {
    reveal(kOkButtonTag);
    reveal(kOkButtonTag + 1);
    for (int k = 0; k < kShownHints; ++k) {
        // Text and title of a hint are added together, so finding the text is enough to reveal
        // both.
        if (!childByTag(kFirstTextTag + k))
            continue;
        reveal(kFirstTextTag + k);
        reveal(kFirstTitleTag + k);
    }
}

void CityEventHintDetailView::onCloseCityEventHintDetailView() {
    VeskSoundManager::playCommandButtonSound();
    closeView([this] { tellSink(ViewEvent::onCloseCityEventHintDetailView); });
}
