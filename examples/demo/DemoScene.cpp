/*
 * Builds a fixed screen once, on first entry, and then only reacts to input. Positions are
 * multiples of a unit that is 1/320 of the window width, so the layout scales with the width while
 * heights are measured from the top or bottom edge. The scene is its own table's data source and
 * delegate: the table asks it for row count, size and cells, and a touched row is written into the
 * status label.
 */
#include "examples/demo/DemoScene.h"

#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/TableViewCell.h"

namespace {
const char* kRows[] = {"説明会で言霊を集める", "レシピで募集要項を作る", "採用フロアで学生を採用",
                       "街の会社とお付き合い", "名刺で選考を早める",     "人事力で社員を増やす"};
// Taken from the array, so a new row needs no other change. The cell methods index kRows directly
// and rely on indexes below this count.
constexpr int kRowCount = sizeof(kRows) / sizeof(kRows[0]);

float unit() {
    return engine::Director::shared().winSize().width / 320;
}
}  // namespace

engine::Ref<DemoScene> DemoScene::create() {
    return engine::make<DemoScene>();
}

void DemoScene::onEnter() {
    engine::Scene::onEnter();
    // A scene can be entered more than once; without this flag a second entry would add every node
    // again.
    if (built_)
        return;
    built_ = true;
    build();
}

void DemoScene::build() {
    engine::Size win = engine::Director::shared().winSize();
    float u = unit();
    auto bg = engine::Sprite::create("Images/city/city_bg.png");
    bg->setPosition(win.width / 2, win.height / 2);
    addChild(bg);

    auto title = engine::Label::create("天コロ エンジン見本", "Helvetica-Bold", 22 * u);
    title->setColor({59, 47, 47});
    title->setPosition(win.width / 2, win.height - 40 * u);
    addChild(title);

    auto word = engine::LabelBMFont::create("言霊ゲット！", "app_fonts/msg_font.fnt");
    word->setScale(1.4f);
    word->setColor({255, 122, 89});
    word->setPosition(win.width / 2, win.height - 90 * u);
    addChild(word);
    // A plain pointer that owns nothing: it relies on the label staying a child of this scene.
    word_ = word.get();

    auto button = engine::MenuItemImage::create("Images/util/button_tape/tape_button_ok.png", "",
                                                [this](engine::MenuItem*) { toggleWord(); });
    button->setPosition(win.width / 2, win.height - 140 * u);
    addChild(engine::Menu::create({button}));

    auto panel = engine::LayerColor::create({255, 253, 248, 220}, 240 * u, 24 * u);
    panel->setPosition(40 * u, win.height - 187 * u);
    addChild(panel);

    auto status = engine::Label::create("OK で言葉がフェードします", "Helvetica", 12 * u);
    status->setColor({59, 47, 47});
    // The middle of the panel: its lower edge is 187 units below the top and it is 24 high, so 187
    // - 12 = 175.
    status->setPosition(win.width / 2, win.height - 175 * u);
    addChild(status);
    status_ = status.get();

    auto table = engine::TableView::create(this, {260 * u, 200 * u});
    table->setDelegate(this);
    table->setPosition(30 * u, 80 * u);
    addChild(table);
    table->reloadData();
}

void DemoScene::toggleWord() {
    if (!word_)
        return;
    // The halfway point decides, so a tap during a fade also has a direction: at opacity 100 the
    // word counts as hidden and fades in.
    bool hidden = word_->opacity() < 128;
    word_->runAction(hidden ? engine::FadeTo::fadeIn(0.3) : engine::FadeTo::fadeOut(0.3));
}

int DemoScene::numberOfCells(engine::TableView&) {
    return kRowCount;
}

engine::Size DemoScene::cellSize(engine::TableView&, int) {
    return {260 * unit(), 40 * unit()};
}

engine::Ref<engine::TableViewCell> DemoScene::cellAtIndex(engine::TableView& table, int index) {
    engine::Ref<engine::TableViewCell> cell = table.dequeueCell();
    if (!cell)
        cell = engine::TableViewCell::create();
    // A reused cell still holds the plate and text of its former row.
    cell->removeAllChildren();
    float u = unit();
    auto plate = engine::LayerColor::create(
        index % 2 ? engine::Color4B{255, 246, 229, 235} : engine::Color4B{255, 253, 248, 235},
        260 * u, 38 * u);
    cell->addChild(plate);
    auto text =
        engine::Label::create(std::to_string(index + 1) + ". " + kRows[index], "Helvetica", 13 * u);
    text->setColor({59, 47, 47});
    text->setAnchorPoint({0, 0.5f});
    // With the anchor at the left middle, 19 units centres the text on the 38-unit plate.
    text->setPosition(12 * u, 19 * u);
    cell->addChild(text);
    return cell;
}

void DemoScene::cellTouched(engine::TableView&, engine::TableViewCell& cell) {
    // The cast gives null until build() has set status_, and the touch is then ignored.
    if (auto* label = dynamic_cast<engine::Label*>(status_))
        label->setString(std::string("選んだ: ") + kRows[cell.index()]);
}
