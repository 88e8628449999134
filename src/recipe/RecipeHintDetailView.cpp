/*
 * Draws one hint as lines of text with marked phrases and a slot under each phrase. init creates a
 * fixed set of labels and slots once, and drawInit refills them for each hint, finding them by
 * tag. assignSpans sorts the phrases into lines, then drawLine and placeSlot colour them and place
 * the slots. Slot taps come back through eventFromView, which adds the phrase and passes them to
 * the sink.
 */
#include "src/recipe/RecipeHintDetailView.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "src/core/VeskGlobalData.h"
#include "src/core/VeskSoundManager.h"
#include "src/core/VeskUtil.h"
#include "src/core/ViewEvents.h"
#include "src/ui/ViewHelper.h"

namespace {

constexpr const char* kPaper = "Images/recipe/recipe_hint_paper.png";
constexpr const char* kFont = "app_fonts/mincho_font.fnt";
constexpr const char* kPutSound = "Sounds/se_put_doc.mp3";
constexpr engine::Color3B kBlack{0, 0, 0};
constexpr engine::Color3B kPhraseRed{180, 0, 0};
constexpr engine::Color3B kNumberRed{100, 0, 0};
constexpr float kSlideSeconds = 0.2f;
constexpr float kLineX = 22;
constexpr float kSlotLeftmostX = 60;
// The hint texts are written in three-byte characters.
constexpr int kCharBytes = 3;

// Counts by bytes, so 30 bytes are 10 characters; a one-byte character in a text would shift the
// offsets after it.
int charCount(const std::string& text) {
    return static_cast<int>(text.size()) / kCharBytes;
}

std::string charsOf(const std::string& text, int first, int count) {
    auto from = static_cast<std::size_t>(first * kCharBytes);
    // substr throws when the start lies beyond the text, while a count that is too long is simply
    // cut.
    if (from >= text.size())
        return {};
    return text.substr(from, static_cast<std::size_t>(count * kCharBytes));
}

float firstLineY(int lineCount) {
    switch (lineCount) {
        case 2:
            return 345;
        case 3:
            return 365;
        default:
            return 415;
    }
}

}  // namespace

engine::Ref<RecipeHintDetailView> RecipeHintDetailView::create(VeskCallBack* sink) {
    engine::Ref<RecipeHintDetailView> view = engine::make<RecipeHintDetailView>();
    return view->init(sink) ? view : nullptr;
}

bool RecipeHintDetailView::init(VeskCallBack* sink) {
    sink_ = sink;
    targetRecipeId_ = 0;
    hintStrList_.clear();
    setVisible(false);

    engine::Ref<engine::Sprite> paper = engine::Sprite::create(kPaper);
    ViewHelper::setScale(paper, 320, 300);
    ViewHelper::setOrigin(paper, 0, 450);
    addChild(paper);

    for (int i = 0; i < kSlotCount; ++i) {
        engine::Ref<engine::LabelBMFont> text = ViewHelper::createBMLabel("", kFont, kBlack, 0.9f);
        text->setAnchorPoint({0, 1});
        addChild(text, 0, kFirstLineTag + i);
    }
    for (int k = 1; k <= kSlotCount; ++k) {
        engine::Ref<RecipeMaterialImageView> view =
            RecipeMaterialImageView::create({{"indexNumber", k}}, this);
        addChild(view, 0, kFirstSlotTag - 1 + k);
    }
    engine::Ref<engine::LabelBMFont> number =
        ViewHelper::createBMLabel("", kFont, kNumberRed, 0.7f);
    addChild(number, 0, kNumberLabelTag);
    return true;
}

RecipeMaterialImageView* RecipeHintDetailView::slot(int indexNumber) const {
    return dynamic_cast<RecipeMaterialImageView*>(childByTag(kFirstSlotTag - 1 + indexNumber));
}

engine::LabelBMFont* RecipeHintDetailView::line(int i) const {
    return dynamic_cast<engine::LabelBMFont*>(childByTag(kFirstLineTag + i));
}

// Offsets run through all lines as one text, and start is where the current line begins. With
// lines of 10 and 8 characters, "12_3" fits the second line, as 12 >= 10 and 15 < 18, and is
// stored as (2, 3). "7_3" ends at 10, fails 10 < 10 and is dropped.
std::vector<std::vector<RecipeHintDetailView::Span>> RecipeHintDetailView::assignSpans(
    const engine::Array& spans, const engine::Array& lines) {
    std::vector<std::vector<Span>> byLine(lines.size());
    int start = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        int length = charCount(lines[i].asString());
        for (const engine::Value& item : spans) {
            engine::Array parts = VeskUtil::splitString(item.asString(), "_");
            if (parts.size() < 2)
                continue;
            int first = VeskUtil::parseInt(parts[0].asString());
            int count = VeskUtil::parseInt(parts[1].asString());
            if (first >= start && first + count < start + length)
                byLine[i].emplace_back(first - start, count);
        }
        start += length;
    }
    return byLine;
}

void RecipeHintDetailView::drawInit(int hintId) {
    engine::Value row = VeskUtil::getArrayFromMasteArrayById(
        hintId, VeskGlobalData::sharedManager()->recipeHintTable);
    engine::Array spans = VeskUtil::splitString(VeskUtil::fieldAt(row, 2), "+");
    engine::Array lines = VeskUtil::splitString(VeskUtil::fieldAt(row, 3), "+");
    auto lineCount = static_cast<int>(lines.size());
    targetRecipeId_ = hintId;
    hintStrList_.clear();

    std::vector<std::vector<Span>> byLine = assignSpans(spans, lines);
    auto linesWithSpans = static_cast<int>(
        std::count_if(byLine.begin(), byLine.end(), [](const auto& s) { return !s.empty(); }));
    // Each line without a phrase lowers the start by 10: three lines, two of them with phrases,
    // start at 365 - 10 = 355.
    float y = firstLineY(lineCount) + 10.0f * static_cast<float>(linesWithSpans - lineCount);

    for (int k = 1; k <= kSlotCount; ++k) {
        RecipeMaterialImageView* view = slot(k);
        // Material 0 marks an empty slot. This clears words left from the previous hint; drawLine
        // then shows just the slots it needs.
        view->reDraw(0, false);
        view->setVisible(false);
        view->enableButtons(true);
    }
    int slotNumber = 1;
    for (int i = 0; i < kSlotCount; ++i) {
        if (i >= lineCount) {
            line(i)->setVisible(false);
            continue;
        }
        slotNumber = drawLine(i, lines[i].asString(), byLine[i], y, slotNumber);
        // A line with phrases leaves room for its slots: from 355 the next line sits at 290,
        // otherwise at 325.
        y -= byLine[i].empty() ? 30 : 65;
    }
    auto* number = dynamic_cast<engine::LabelBMFont*>(childByTag(kNumberLabelTag));
    number->setString("学生No." + std::to_string(hintId));
    ViewHelper::setCenter(number, 85, 420);
}

int RecipeHintDetailView::drawLine(int i, const std::string& text, const std::vector<Span>& spans,
                                   float y, int slotNumber) {
    engine::LabelBMFont* label = line(i);
    label->setVisible(true);
    label->setString(text);
    // The label is reused and may have shown red letters before, so it goes black before the new
    // phrases are tinted.
    label->setColor(kBlack);
    for (Span span : spans) {
        for (int c = span.first; c < span.first + span.second; ++c) {
            if (engine::Sprite* letter = label->letter(static_cast<std::size_t>(c)))
                letter->setColor(kPhraseRed);
        }
        // A fifth phrase would have no slot; the content keeps to four.
        if (RecipeMaterialImageView* view = slot(slotNumber)) {
            placeSlot(*view, *label, span, y);
            ++slotNumber;
        }
        // Pushed in the order the slots are handed out, so entry k - 1 is the phrase of slot k,
        // which eventFromView depends on.
        hintStrList_.emplace_back(charsOf(text, span.first, span.second));
    }
    ViewHelper::setOrigin(label, kLineX, y);
    return slotNumber;
}

// Centres the slot between the phrase's first and last letters, so the label's text must be set
// first. At a scale of 1, letters at x 12 and 32 give 22 + 10 = 32, which is raised to the minimum
// of 60. Without a last letter the first one's position serves for both.
void RecipeHintDetailView::placeSlot(RecipeMaterialImageView& view, engine::LabelBMFont& label,
                                     Span span, float y) {
    engine::Sprite* first = label.letter(static_cast<std::size_t>(span.first));
    engine::Sprite* last = label.letter(static_cast<std::size_t>(span.first + span.second - 1));
    engine::Vec2 from = first ? first->position() : engine::Vec2{};
    engine::Vec2 to = last ? last->position() : from;
    engine::Vec2 offset = ViewHelper::getScalePos(10, y - 48);
    float x =
        std::max((from.x + to.x) / 2 + offset.x, ViewHelper::getScalePos(kSlotLeftmostX, 0).x);
    view.setVisible(true);
    view.setPosition(x, (from.y + to.y) / 2 + offset.y);
}

void RecipeHintDetailView::onAppear() {
    setVisible(true);
    // A slide out from onCancel may still be running, and its final call would hide the view just
    // shown.
    stopAllActions();
    setPosition(ViewHelper::getScalePos(320, 0));
    ViewHelper::viewMove(this, kSlideSeconds, 0, 0);
    VeskSoundManager::playGlobalSoundDirectly(kPutSound);
}

// The view is hidden only when the slide ends; the hint and the slots' words stay until the next
// drawInit.
void RecipeHintDetailView::onCancel() {
    stopAllActions();
    runAction(engine::Sequence::create(
        {engine::MoveTo::create(kSlideSeconds, {-ViewHelper::getScalePos(320, 0).x, 0}),
         engine::CallFunc::create([this] { onDisappear(); })}));
    VeskSoundManager::playCommonCategoryChangeSound();
}

void RecipeHintDetailView::onDisappear() {
    setVisible(false);
}

void RecipeHintDetailView::setMaterial(int materialId, int indexNumber) {
    if (RecipeMaterialImageView* view = slot(indexNumber))
        view->reDraw(materialId, true);
}

// Empty slots leave no gap: slots holding 5, 0, 9 and 0 give 5 and 9, so a position in the result
// is not a slot number.
engine::Array RecipeHintDetailView::getValidMaterialIds() const {
    engine::Array ids;
    for (int k = 1; k <= kSlotCount; ++k) {
        int id = slot(k)->materialId();
        if (id != 0)
            ids.emplace_back(id);
    }
    return ids;
}

void RecipeHintDetailView::execThinking() {
    for (int k = 1; k <= kSlotCount; ++k)
        slot(k)->enableButtons(false);
}

// Drawing the same hint again empties the slots and turns their buttons back on, which undoes
// execThinking.
void RecipeHintDetailView::finishThinking() {
    drawInit(targetRecipeId_);
}

void RecipeHintDetailView::eventFromView(const std::string& name, const engine::Value& object) {
    if (!sink_)
        return;
    if (name == ViewEvent::onTutorialEvent || name == ViewEvent::onDialogMsg) {
        sink_->eventFromView(name, object);
    } else if (name == ViewEvent::onRecipeMaterialButton) {
        int k = object.asInt();
        // Slots count from 1, the list from 0. A k of 0 wraps to a huge index, so the bounds test
        // gives it the empty phrase.
        auto index = static_cast<std::size_t>(k - 1);
        engine::Value phrase =
            index < hintStrList_.size() ? hintStrList_[index] : engine::Value("");
        sink_->eventFromView(name, engine::Array{k, phrase});
    }
}
