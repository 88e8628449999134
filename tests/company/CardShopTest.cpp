/*
 * Drives the card shop through real taps and checks what it draws and which events it sends up.
 * Most tests open the shop alone on the current scene with its own sink, so the events recorded
 * there come from the shop and its question alone; one opens it from the company screen to check
 * the events around it. A tap on a pack opens a question inside the shop, and the answer either
 * reports the pack to the sink or just closes the question. A second, parameterised suite repeats
 * the layout checks on several window sizes, where positions must go through DesignSpace instead
 * of a plain division by two.
 */
#include "CompanyFixture.h"
#include "engine/scene/Label.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "src/company/PurchaseItemConfirmView.h"
#include "src/company/PurchaseItemListView.h"
#include "src/core/DesignSpace.h"
#include "src/ui/BusinessCardWindow.h"

namespace {

// The shop on its own, reporting to a recording sink, its top-left corner at the screen's
// bottom-left so its design points are the screen's.
class CardShopTest : public CompanyFixture {
protected:
    PurchaseItemListView* openShop() {
        // The scene keeps the view alive once this local reference is gone, so the returned
        // pointer holds only until the shop leaves the scene.
        engine::Ref<PurchaseItemListView> view = PurchaseItemListView::create({}, &shopSink);
        root()->currentScene()->addChild(view);
        frames(1);
        return view.get();
    }

    // Texts come back in child order, so a comparison with a whole list also checks the order in
    // which the labels were added.
    static std::vector<std::string> texts(engine::Node* view) {
        std::vector<std::string> found;
        for (auto* label : childrenOf<engine::LabelBMFont>(view))
            found.push_back(label->string());
        return found;
    }

    // Halving turns world pixels into design units, which is right only for the default 640 pixel
    // window, 320 units wide.
    static std::vector<float> topsOf(engine::Node* view, const std::string& picture) {
        std::vector<float> tops;
        for (auto* sprite : childrenOf<engine::Sprite>(view)) {
            if (sprite->texture() && sprite->texture()->path() == picture)
                tops.push_back(sprite->worldBoundingBox().maxY() / 2);
        }
        return tops;
    }

    // The size check has to be fatal, since the loop indexes both lists by the length of the
    // first. It leaves only this helper, and the calling test goes on.
    static void expectNear(const std::vector<float>& got, const std::vector<float>& want) {
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], want[i], 0.01) << "row " << i;
    }

    // Kept apart from the fixture's sink, which records the company screen's events.
    RecordingSink shopSink;
};

// Rows are 70 units apart, with button tops at 365, 295 and 225. A separator lies 10 units below
// the top of each button but the first, so three rows have two separators. The texts are two
// heading lines followed by count, slash and price for each row, eleven in all.
TEST_F(CardShopTest, ListsTheStoresPacksWithButtonsAndSeparatorsInRows) {
    PurchaseItemListView* shop = openShop();
    std::vector<float> buttonTops;
    for (int n = 1; n <= 3; ++n) {
        auto* menu = dynamic_cast<engine::Menu*>(
            shop->childByTag(PurchaseItemListView::kFirstPurchaseButtonTag + n - 1));
        ASSERT_NE(menu, nullptr);
        buttonTops.push_back(menu->worldBoundingBox().maxY() / 2);
        // The menu's tag counts from kFirstPurchaseButtonTag, while the item inside it carries the
        // pack number from 1.
        EXPECT_EQ(menu->children().front()->tag(), n);
        EXPECT_NE(findNamed("purchaseButton" + std::to_string(n)), nullptr);
    }
    expectNear(buttonTops, {365, 295, 225});
    expectNear(topsOf(shop, "Images/util/common_separete_line.png"), {285, 215});
    EXPECT_EQ(topsOf(shop, "Images/common/business_card_small.png").size(), 3u);
    std::vector<std::string> expected{"魔法の名刺を購入するか？",
                                      "※課金が発生するぞ",
                                      "x 10枚",
                                      "/",
                                      "¥120",
                                      "x 30枚",
                                      "/",
                                      "¥360",
                                      "x 50枚",
                                      "/",
                                      "¥600"};
    EXPECT_EQ(texts(shop), expected);
}

// The list has to be emptied before the shop is opened, because the view is built from it.
// Skipping the two heading lines leaves the rows, whose prices end in 円 where the store's own
// begin with ¥.
TEST_F(CardShopTest, BeforeTheStoreReportsThePacksOfTheFallbackAreShown) {
    VeskGlobalData::sharedManager()->purchaseItemInfo.clear();
    PurchaseItemListView* shop = openShop();
    std::vector<std::string> shown = texts(shop);
    EXPECT_EQ(std::vector<std::string>(shown.begin() + 2, shown.end()),
              (std::vector<std::string>{"x 10枚", "/", "100円", "x 30枚", "/", "200円", "x 50枚",
                                        "/", "300円"}));
}

// Fields are split by "#". Buttons are numbered by row and not by pack size, so the 30 card pack
// becomes purchaseButton1 when it is the only one.
TEST_F(CardShopTest, AStoreReportingOnePackGivesOneRowWithoutSeparator) {
    VeskGlobalData::setPurchaseItemInfo("magic_card_30#30枚#¥360");
    PurchaseItemListView* shop = openShop();
    EXPECT_NE(findNamed("purchaseButton1"), nullptr);
    EXPECT_EQ(findNamed("purchaseButton2"), nullptr);
    EXPECT_TRUE(topsOf(shop, "Images/util/common_separete_line.png").empty());
}

// The same window class has a button, but here it must be disabled: a tap in the middle of the
// card sends nothing to the sink. The count shows the saved 7 as "x7".
TEST_F(CardShopTest, TheCardWindowOnlyShowsTheCards) {
    store().setInt(SAVED_KEY_BOOST_ITEM, 7);
    PurchaseItemListView* shop = openShop();
    BusinessCardWindow* window = shop->cardWindow();
    ASSERT_NE(window, nullptr);
    auto* button = dynamic_cast<engine::Menu*>(window->childByTag(BusinessCardWindow::kButtonTag));
    EXPECT_FALSE(button->isEnabled());
    engine::Vec2 card = middle(button->children().front()->worldBoundingBox());
    tap(card.x, card.y);
    EXPECT_TRUE(shopSink.events.empty());
    EXPECT_EQ(
        dynamic_cast<engine::Label*>(window->childByTag(BusinessCardWindow::kCountTag))->string(),
        "x7");
}

// Declining is checked twice: once on a question with its own sink, to see the event it sends, and
// once through the shop's No button, after which the shop's sink must still be empty.
TEST_F(CardShopTest, TheQuestionNamesThePackAndNoBuysNothing) {
    PurchaseItemListView* shop = openShop();
    tapNamed("purchaseButton2");
    auto questions = childrenOf<PurchaseItemConfirmView>(shop);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0]->itemNumber(), 2);
    EXPECT_EQ(questions[0]->purchaseType(), 2);
    auto* message = dynamic_cast<engine::LabelBMFont*>(
        questions[0]->childByTag(PurchaseItemConfirmView::kMessageTag));
    EXPECT_EQ(message->string(), "課金して名刺30枚を\n¥360で購入するか？");

    RecordingSink questionSink;
    // Added beside the question that the tap opened. Its closing call must also remove it, or the
    // search for remaining questions at the end would still find one.
    engine::Ref<PurchaseItemConfirmView> own =
        PurchaseItemConfirmView::create({{"purchaseType", 2}, {"objId", 1}}, &questionSink);
    shop->addChild(own);
    frames(1);
    own->onClosePurchaseItemConfirmView();
    ASSERT_EQ(questionSink.events.size(), 1u);
    EXPECT_EQ(questionSink.events[0].first, "onClosePurchaseItemConfirmView");
    // A null object marks a close without a purchase; after a purchase the same event carries the
    // pack number.
    EXPECT_TRUE(questionSink.events[0].second.isNull());

    tapNamed("purchaseConfirmNoButton");
    EXPECT_TRUE(childrenOf<PurchaseItemConfirmView>(shop).empty());
    EXPECT_TRUE(shopSink.events.empty()) << "nothing is bought";
}

// The shop passes the choice up as onPurchaseItemByCash with the pack number in an array, so row 3
// arrives as {3}.
TEST_F(CardShopTest, OkHandsThePackToTheSinkAndClosesTheQuestion) {
    PurchaseItemListView* shop = openShop();
    tapNamed("purchaseButton3");
    tapNamed("purchaseConfirmOkButton");
    EXPECT_TRUE(childrenOf<PurchaseItemConfirmView>(shop).empty());
    ASSERT_EQ(shopSink.events.size(), 1u);
    EXPECT_EQ(shopSink.events[0].first, "onPurchaseItemByCash");
    EXPECT_EQ(shopSink.events[0].second, (engine::Value(engine::Array{3})));

    RecordingSink questionSink;
    engine::Ref<PurchaseItemConfirmView> own =
        PurchaseItemConfirmView::create({{"purchaseType", 2}, {"objId", 2}}, &questionSink);
    shop->addChild(own);
    frames(1);
    own->onPurchaseSomething();
    // The order matters here: the yes comes first, with {2}, and the close follows with a plain 2.
    ASSERT_EQ(questionSink.events.size(), 2u);
    EXPECT_EQ(questionSink.events[0].first, "onPurchaseConfirmYes");
    EXPECT_EQ(questionSink.events[0].second, (engine::Value(engine::Array{2})));
    EXPECT_EQ(questionSink.events[1].first, "onClosePurchaseItemConfirmView");
    EXPECT_EQ(questionSink.events[1].second, engine::Value(2));
    EXPECT_TRUE(childrenOf<PurchaseItemConfirmView>(shop).empty());
}

// Each layer must block the one below. With question 1 open, taps on the second pack and on the
// shop's close button change nothing, so one question remains and it is still about pack 1.
TEST_F(CardShopTest, TheListBehindTheQuestionAndTheTabsBehindTheListAreInert) {
    PurchaseItemListView* shop = openShop();
    tapNamed("purchaseButton1");
    tapNamed("purchaseButton2");
    tapNamed("shopCloseButton");
    EXPECT_EQ(childrenOf<PurchaseItemConfirmView>(shop).size(), 1u);
    EXPECT_EQ(childrenOf<PurchaseItemConfirmView>(shop)[0]->itemNumber(), 1);
    tapNamed("purchaseConfirmNoButton");
    int scene = root()->currentSceneNumber();
    tapTab(5);
    EXPECT_EQ(root()->currentSceneNumber(), scene) << "the tab bar is behind the shop";
}

// Comparing the whole list of names also proves that closing sends exactly one event.
TEST_F(CardShopTest, CloseTellsTheSinkAndLeaves) {
    openShop();
    tapNamed("shopCloseButton");
    EXPECT_EQ(shopSink.names(), std::vector<std::string>{"onClosePurchaseItemListView"});
    EXPECT_EQ(findNamed("shopCloseButton"), nullptr);
    EXPECT_EQ(soundsPlayed("Sounds/se_button2.mp3"), 1);
}

// Opening from the company reports tutorial event 45, and closing makes updatePurchaseItemInfo the
// last event sent up. The wait lets the shop reach full opacity before it is tapped.
TEST_F(CardShopTest, TheCompanyOpensTheShopAndAsksForFreshOffersWhenItCloses) {
    openCompany();
    tapNamed("cardShopButton");
    ASSERT_NE(company->childByTag(MyCompanyView::kCardShopTag), nullptr);
    ASSERT_FALSE(sink.events.empty());
    EXPECT_EQ(sink.events.back().first, "onTutorialEvent");
    EXPECT_EQ(sink.events.back().second, engine::Value(45));
    seconds(0.3);
    EXPECT_EQ(company->childByTag(MyCompanyView::kCardShopTag)->opacity(), 255);
    tapNamed("shopCloseButton");
    EXPECT_EQ(company->childByTag(MyCompanyView::kCardShopTag), nullptr);
    EXPECT_EQ(sink.names().back(), "updatePurchaseItemInfo");
}

}  // namespace

namespace {

// Every screen shape the game runs on, in pixels.
class CardShopShapeTest : public CompanyFixture,
                          public ::testing::WithParamInterface<engine::Size> {
protected:
    // Set in the constructor because SetUp reads the window to size the director and its content
    // scale.
    CardShopShapeTest() { window = GetParam(); }

    // The highest top edge, in design units, of the view's pictures of that file.
    float highestTop(engine::Node* view, const std::string& picture) const {
        // Starting from zero means that a missing picture fails the caller's height check.
        float top = 0;
        for (auto* sprite : childrenOf<engine::Sprite>(view)) {
            if (sprite->texture()->path() == picture)
                top = std::max(top, DesignSpace::worldToDesign(sprite->worldBoundingBox()).maxY());
        }
        return top;
    }

    // A node's box in design units.
    engine::Rect designBox(const std::string& name) const {
        // A fatal assertion cannot be used in a function that returns a value, so a missing node
        // records a failure and yields an empty box.
        engine::Node* node = findNamed(name);
        EXPECT_NE(node, nullptr) << name;
        if (!node)
            return {};
        return DesignSpace::worldToDesign(node->worldBoundingBox());
    }
};

TEST_P(CardShopShapeTest, TheCloseButtonsClearTheBannerAndTheScreenIsCovered) {
    constexpr float kBannerTop = 50;
    float screenTop = window.height / DesignSpace::scale();
    MyCompanyView* view = openCompany();
    EXPECT_GT(designBox("myCompanyCloseButton").minY(), kBannerTop);
    EXPECT_GE(highestTop(view, "Images/city/my_company/my_company_bg.png"), screenTop - 0.5f)
        << "the wallpaper reaches the top";

    // Hands the fourth board's item, the card shop's, straight to the handler instead of tapping
    // it.
    view->onButton(dynamic_cast<engine::MenuItem*>(
        view->childByTag(MyCompanyView::kFirstUpgradeButtonTag + 3)->children().front().get()));
    seconds(0.3);
    engine::Rect close = designBox("shopCloseButton");
    EXPECT_GE(close.minY(), kBannerTop - 0.01f);
    EXPECT_LT(close.maxY(), screenTop);
    EXPECT_NEAR(close.minX() + close.size.width / 2, 165, 30) << "the shop stays centred";
    auto* shop = dynamic_cast<PurchaseItemListView*>(view->childByTag(MyCompanyView::kCardShopTag));
    // Relies on the backdrop being the shop's first sprite; the picture check below catches a
    // change in that order.
    engine::Node* backdrop = childrenOf<engine::Sprite>(shop).front();
    ASSERT_EQ(dynamic_cast<engine::Sprite*>(backdrop)->texture()->path(),
              "Images/util/simple_white_rect.png");
    // Compared in raw pixels with the window, so no conversion is wanted.
    engine::Rect covered = backdrop->worldBoundingBox();
    EXPECT_LE(covered.minX(), 0);
    EXPECT_GE(covered.maxX(), window.width);
    EXPECT_LE(covered.minY(), 0);
    EXPECT_GE(covered.maxY(), window.height) << "nothing behind the shop shows";
    engine::Rect card = shop->cardWindow()->worldBoundingBox();
    // Converts pixels to units of a 320 wide screen. At 1080 wide, 3.375 pixels make one unit. At
    // least 20 units of the card window must lie below the top edge.
    EXPECT_LE(card.minY() * 320 / window.width + 20, screenTop) << "the card count shows";
    for (int n = 1; n <= 3; ++n) {
        engine::Rect button = designBox("purchaseButton" + std::to_string(n));
        EXPECT_GT(button.minY(), kBannerTop);
        EXPECT_LT(button.maxY(), screenTop);
    }
}

// Height over width runs from about 1.33 at 768 by 1024 to 2.22 at 1080 by 2400, so both squat and
// tall screens are covered.
INSTANTIATE_TEST_SUITE_P(Shapes, CardShopShapeTest,
                         ::testing::Values(engine::Size{640, 1136}, engine::Size{640, 960},
                                           engine::Size{768, 1024}, engine::Size{1080, 2400}));

}  // namespace
