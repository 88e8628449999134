/*
 * Opens hint windows over the city and checks where the hints stand, when they appear, what they
 * store and how the window closes. Hint ids go in as strings; for each known one the view shows a
 * title and a text under numbered tags and stores the time it was found. A tap on the OK button is
 * reported to the recording sink. The city must be open first, because the view is added to
 * secondView().
 */
#include "CityFixture.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Sprite.h"

namespace {

class CityEventHintTest : public CityFixture {
protected:
    void SetUp() override {
        CityFixture::SetUp();
        openCity();
    }

    // The parent keeps the view alive once the local Ref is gone, so the returned pointer is good
    // until the view is removed from secondView().
    CityEventHintDetailView* openHints(engine::Array ids) {
        engine::Ref<CityEventHintDetailView> view =
            CityEventHintDetailView::create({{"hintIds", std::move(ids)}}, &sink);
        secondView()->addChild(view);
        return view.get();
    }

    // The top-left corner of a child, in design units.
    static engine::Vec2 topLeft(engine::Node* node) {
        // World boxes measure twice the design units and y grows upwards, so the top is origin
        // plus height, halved: an origin of 500 and a height of 100 give 300.
        engine::Rect box = node->worldBoundingBox();
        return {box.origin.x / 2, (box.origin.y + box.size.height) / 2};
    }

    RecordingSink sink;
};

TEST_F(CityEventHintTest, OneHintSitsLowerThanTwo) {
    struct Case {
        engine::Array ids;
        std::vector<float> tops;
    };
    // Tops count upwards, so a lone hint at 300 lies below the first of two at 370 and above the
    // second at 235. Each title's top is 42 higher, at 342, 412 and 277.
    for (const Case& c : {Case{{"4"}, {300}}, Case{{"4", "1"}, {370, 235}}}) {
        CityEventHintDetailView* view = openHints(c.ids);
        for (std::size_t k = 0; k < c.tops.size(); ++k) {
            int tag = static_cast<int>(k);
            auto* text = static_cast<engine::LabelBMFont*>(
                view->childByTag(CityEventHintDetailView::kFirstTextTag + tag));
            ASSERT_NE(text, nullptr) << k;
            EXPECT_FLOAT_EQ(topLeft(text).y, c.tops[k]) << k;
            EXPECT_FLOAT_EQ(text->position().x, 320) << k;
            auto* title = static_cast<engine::Sprite*>(
                view->childByTag(CityEventHintDetailView::kFirstTitleTag + tag));
            EXPECT_FLOAT_EQ(topLeft(title).x, 0) << k;
            EXPECT_FLOAT_EQ(topLeft(title).y, c.tops[k] + 42) << k;
            EXPECT_EQ(title->texture()->path(), k == 0
                                                    ? "Images/city/city_recipe_detail_title1.png"
                                                    : "Images/city/city_recipe_detail_title2.png");
        }
        EXPECT_EQ(view->childByTag(CityEventHintDetailView::kFirstTextTag + 2), nullptr);
        view->removeFromParent();
    }
}

TEST_F(CityEventHintTest, EverythingButTheVeilAppearsAfterTheWindowOpens) {
    // The count from before the window opens is the base, so sounds played earlier do not disturb
    // the check for exactly one more.
    int messageSounds = soundsPlayed("Sounds/se_mother.mp3");
    CityEventHintDetailView* view = openHints({"4", "1"});
    engine::Node* ok = view->childByTag(CityEventHintDetailView::kOkButtonTag);
    engine::Node* text = view->childByTag(CityEventHintDetailView::kFirstTextTag + 1);
    EXPECT_FALSE(ok->isVisible());
    EXPECT_FALSE(text->isVisible());
    EXPECT_EQ(view->childByTag(CityEventHintDetailView::kWindowTag)->scaleY(), 0);
    seconds(0.5);
    EXPECT_TRUE(ok->isVisible());
    EXPECT_TRUE(text->isVisible());
    EXPECT_EQ(text->opacity(), 255);
    EXPECT_TRUE(view->childByTag(CityEventHintDetailView::kFirstTitleTag + 1)->isVisible());
    EXPECT_GT(view->childByTag(CityEventHintDetailView::kWindowTag)->scaleY(), 0);
    EXPECT_EQ(soundsPlayed("Sounds/se_mother.mp3"), messageSounds + 1);
}

TEST_F(CityEventHintTest, FoundTimeIsWrittenOnceTwentyMinutesBack) {
    uint32_t firstShown = engine::Clock::now();
    openHints({"4"})->removeFromParent();
    // The key ends in the hint's id, so each hint has a time of its own. The stored value is the
    // moment of the first showing less 1200 seconds.
    const std::string key = "SAVED_KEY_FOUND_RECIPE_HINT_LIST4";
    EXPECT_EQ(store().getString(key, ""), std::to_string(firstShown - 1200));
    seconds(90);
    // Had the clock stood still, an overwritten time would look the same as a kept one.
    ASSERT_NE(engine::Clock::now(), firstShown);
    openHints({"1", "4"});
    EXPECT_EQ(store().getString(key, ""), std::to_string(firstShown - 1200));
    EXPECT_EQ(store().getString("SAVED_KEY_FOUND_RECIPE_HINT_LIST1", ""),
              std::to_string(engine::Clock::now() - 1200));
}

TEST_F(CityEventHintTest, HighlightsCountThroughTheWholeTextWithoutLineBreaks) {
    // Lines of nine and ten characters.
    const std::string text = "家族みたいな職場で+働きたい子が欲しい！";
    struct Case {
        const char* runs;
        std::vector<int> red;
    };
    // Runs are start_count, joined by +, with positions from 0 and the line break not counted. The
    // first line holds 0 to 8, so 9_2 marks the first two letters of the second line. 17_5 would
    // reach 21 and is cut at the last letter, 18.
    for (const Case& c :
         {Case{"10_2", {10, 11}}, Case{"9_2", {9, 10}}, Case{"0_3+12_2", {0, 1, 2, 12, 13}},
          Case{"17_5", {17, 18}}, Case{"", {}}}) {
        engine::Value row = engine::Array{"4", "7", c.runs, text};
        engine::Ref<engine::LabelBMFont> label = engine::LabelBMFont::create(
            VeskUtil::changeSeparatorToChLine(text, "+"), "app_fonts/mincho_font.fnt");
        // A colour that is neither the red nor the black expected below, so a letter the call left
        // alone would be caught.
        label->setColor({9, 9, 9});
        ASSERT_EQ(label->letterCount(), 19u);
        CityEventHintDetailView::tweakHintHighLight(label, row);
        for (std::size_t i = 0; i < 19; ++i) {
            bool red = std::find(c.red.begin(), c.red.end(), static_cast<int>(i)) != c.red.end();
            engine::Color3B want = red ? engine::Color3B{180, 0, 0} : engine::Color3B{0, 0, 0};
            EXPECT_EQ(label->letter(i)->color(), want) << c.runs << " letter " << i;
        }
    }
}

TEST_F(CityEventHintTest, OnlyTheOkButtonClosesIt) {
    CityEventHintDetailView* view = openHints({"9999", "4"});
    EXPECT_TRUE(logged("no recipe hint 9999"));
    // The unknown id is left out: the one hint left sits where a single hint does.
    EXPECT_FLOAT_EQ(topLeft(view->childByTag(CityEventHintDetailView::kFirstTextTag)).y, 300);
    // The button stays hidden until the window has opened, so the taps have to wait.
    seconds(0.5);
    int buttonSounds = soundsPlayed("Sounds/se_button.mp3");
    tap(40, 60);
    tap(160, 300);
    EXPECT_TRUE(sink.events.empty());
    EXPECT_EQ(view->parent(), secondView());
    tapMiddle(findNamed("hintOkButton", view));
    EXPECT_EQ(sink.names(), std::vector<std::string>{"onCloseCityEventHintDetailView"});
    // The view has left the tree here, so its pointer must not be used from this point on.
    EXPECT_TRUE(childrenOf<CityEventHintDetailView>(secondView()).empty());
    EXPECT_EQ(soundsPlayed("Sounds/se_button.mp3"), buttonSounds + 1);
}

}  // namespace
