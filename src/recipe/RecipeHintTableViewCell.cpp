/*
 * Lays out one row of the hint list and reports a tap on its button. initCell creates the child
 * nodes once and gives each a tag; reDrawCell finds them by tag and sets everything that depends
 * on the row, so a cell can be reused for another hint. The casts and lookups in reDrawCell are
 * not checked, so initCell has to run first. A tap travels from the button to eventFromView, which
 * hands the id kept by the last reDrawCell to the list.
 */
#include "src/recipe/RecipeHintTableViewCell.h"

#include "engine/scene/Label.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Sprite.h"
#include "src/core/SavedKeys.h"
#include "src/core/VeskGlobalData.h"
#include "src/core/VeskUtil.h"
#include "src/core/ViewEvents.h"
#include "src/ui/VeskTableViewCellButton.h"
#include "src/ui/ViewHelper.h"

namespace {

constexpr const char* kBalloon = "Images/util/simple_white_poly.png";
constexpr const char* kTriangle = "Images/recipe/recipe_cell_triangle.png";
constexpr const char* kDoneMark = "Images/util/zumi_icon.png";
constexpr const char* kSeparator = "Images/util/common_separete_line.png";
constexpr const char* kButton = "Images/recipe/recipe_hint_cell_button.png";
constexpr const char* kFont = "app_fonts/mincho_font.fnt";
constexpr engine::Color3B kBlack{0, 0, 0};
constexpr engine::Color3B kNumberColor{80, 0, 0};

// The balloon colour of each partner company, 1 to 8.
engine::Color3B companyTint(int company) {
    switch (company) {
        case 1:
            return {255, 255, 200};
        case 2:
            return {200, 255, 255};
        case 3:
            return {255, 200, 255};
        case 4:
            return {200, 200, 200};
        case 5:
        case 6:
            return {200, 200, 255};
        case 7:
            return {255, 230, 200};
        case 8:
            return {220, 200, 200};
        // A number outside 1 to 8 gets a white balloon.
        default:
            return {255, 255, 255};
    }
}

std::string presidentIcon(int company) {
    return "Images/presidents/president_icon_" + VeskGlobalData::getCompanyImagePrefix(company) +
           ".png";
}

}  // namespace

engine::Ref<RecipeHintTableViewCell> RecipeHintTableViewCell::create() {
    return engine::make<RecipeHintTableViewCell>();
}

// Row positions are left to reDrawCell. The icon of company 1 and the empty strings are only there
// so that the nodes exist. The table pointer is kept without ownership.
void RecipeHintTableViewCell::initCell(engine::Size size, VeskCallBack* table) {
    table_ = table;
    setContentSize(size);

    engine::Ref<engine::Sprite> icon = engine::Sprite::create(presidentIcon(1));
    ViewHelper::setScale(icon, 50, 50);
    addChild(icon, 0, kIconTag);
    addChild(engine::Sprite::create(kBalloon), 0, kBalloonTag);
    engine::Ref<engine::Sprite> triangle = engine::Sprite::create(kTriangle);
    ViewHelper::setScale(triangle, 12, 17);
    addChild(triangle, 0, kTriangleTag);
    engine::Ref<engine::LabelBMFont> text = ViewHelper::createBMLabel("", kFont, kBlack, 0.72f);
    // Anchored at the left edge and half height, so text of one or many lines stays centred on the
    // balloon's middle.
    text->setAnchorPoint({0, 0.5f});
    addChild(text, 0, kTextTag);
    engine::Ref<engine::Sprite> done = engine::Sprite::create(kDoneMark);
    ViewHelper::setScale(done, 50, 50);
    addChild(done, 0, kDoneTag);
    engine::Ref<engine::Sprite> separator = engine::Sprite::create(kSeparator);
    ViewHelper::setScale(separator, 320, 5);
    addChild(separator, 0, kSeparatorTag);
    // Made without row data because the button outlives the row; the cell adds the id itself when
    // the tap arrives.
    engine::Ref<VeskTableViewCellButton> button = VeskTableViewCellButton::create({}, this);
    button->createButton(kButton, {80, 50});
    addChild(button, 0, kButtonTag);
    addChild(ViewHelper::createTextLabel("", 1, kNumberColor, 12), 0, kNumberTag);
}

void RecipeHintTableViewCell::reDrawCell(const engine::Value& row, engine::Size size,
                                         bool isFirst) {
    studentId_ = VeskUtil::intFieldAt(row, 0);
    int company = VeskUtil::intFieldAt(row, 1);
    engine::Color3B tint = companyTint(company);
    float h = size.height;
    // Space kept free under the balloon. A normal row of 110 has t = 40 and a balloon 50 high; a
    // first row of 275 has t = 177.5 and a balloon 77.5 high.
    float t = isFirst ? h / 2 + 40 : 40;
    setName("hintRow" + std::to_string(studentId_));

    auto* icon = dynamic_cast<engine::Sprite*>(childByTag(kIconTag));
    ViewHelper::setSpriteTexture(icon, presidentIcon(company));
    // Fitted again after the texture change, because the scale needed to reach 50 x 50 depends on
    // the picture's own size.
    ViewHelper::setScale(icon, 50, 50);
    // h / 2 + 5 + t / 2 is the middle of the balloon, and the text uses it as well: with h = 110
    // and t = 40 the balloon runs from 105 down to 55 and the middle is 80.
    ViewHelper::setCenterAsHalfAnchor(icon, 40, h / 2 + 5 + t / 2);

    engine::Node* balloon = childByTag(kBalloonTag);
    ViewHelper::setScale(balloon, 255, h - 20 - t);
    ViewHelper::setOrigin(balloon, 69, h - 5);
    balloon->setColor(tint);
    engine::Node* triangle = childByTag(kTriangleTag);
    ViewHelper::setOrigin(triangle, 58, h / 2 + 10 + t / 2);
    triangle->setColor(tint);

    auto* text = dynamic_cast<engine::LabelBMFont*>(childByTag(kTextTag));
    text->setString(VeskUtil::changeSeparatorToChLine(VeskUtil::fieldAt(row, 3), "+"));
    ViewHelper::setOriginWithOutAnchor(text, 78, h / 2 + 5 + t / 2);

    engine::Node* done = childByTag(kDoneTag);
    ViewHelper::setCenterAsHalfAnchor(done, 160, h / 2 + t);
    // The same null test that calcData uses to drop hints in mode 1, so the mark is for rows of
    // mode 2. It is set either way, since a reused cell may still carry the previous row's state.
    done->setVisible(
        !VeskUtil::getValueFromUserDetaul(VeskUtil::numberedKey(SAVED_KEY_CHARA_STATE, studentId_),
                                          VeskUtil::kIntValue)
             .isNull());

    engine::Node* button = childByTag(kButtonTag);
    ViewHelper::setOrigin(button, 160, t + 50);
    button->setName("hintRowButton" + std::to_string(studentId_));

    engine::Node* separator = childByTag(kSeparatorTag);
    ViewHelper::setOrigin(separator, 0, 10);
    separator->setVisible(!isFirst);

    auto* number = dynamic_cast<engine::Label*>(childByTag(kNumberTag));
    number->setString("学生No." + std::to_string(studentId_));
    ViewHelper::setOrigin(number, 10, isFirst ? h / 2 + 40 : h / 2 - 10);
}

// The value sent by the button is ignored in favour of studentId_. Without a table the tap is
// dropped.
void RecipeHintTableViewCell::eventFromView(const std::string& name, const engine::Value&) {
    if (name == ViewEvent::onCellButton && table_)
        table_->eventFromView(ViewEvent::onHintSelected, studentId_);
}
