/*
 * Opens the résumé, the form sheet, the face picture and the share button one at a time on the
 * fixture cast and checks what they draw, where, and what they report. A test sets the clock or
 * the saved values first, creates the view on the scene with the recording sink as its listener,
 * then reads the view's child nodes or presses its buttons and looks at the sink's events, the
 * requested sounds or the log. Positions are compared in layout units, which are window pixels
 * divided by scale(). The clock, settings, log, sounds and app configuration are shared objects,
 * so a test clears what would blur a later check.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

#include "HireFixture.h"
#include "engine/platform/AppConfig.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "src/hire/CharaDetailView.h"
#include "src/hire/CharaFaceImageView.h"
#include "src/hire/DocDetailView.h"
#include "src/hire/SNSShareButtonView.h"
#include "src/ui/ViewHelper.h"

using engine::Ref;

// Finds things on a sheet by text, name or tag among its direct children only; a node nested
// deeper is not found by these helpers. The measuring helpers return layout units, so the expected
// numbers in the tests hold for the layout and not for one window width.
class DetailSheetsTest : public HireFixture {
protected:
    // Creates the sheet as the game does, from a student number and a draw type, and hands back a
    // plain pointer. The local reference ends with this call, so the scene is what keeps the sheet
    // alive: the pointer must not be used once the sheet has left its parent, unless the caller
    // took a reference of its own before.
    template <class Sheet>
    Sheet* open(int charaId, int drawType) {
        Ref<Sheet> sheet = Sheet::create({{"objId", charaId}, {"drawType", drawType}}, &sink);
        EXPECT_TRUE(sheet);
        scene->addChild(sheet);
        return sheet.get();
    }
    // The labels of a sheet with this text, in child order.
    static std::vector<engine::Label*> labels(engine::Node* sheet, const std::string& text) {
        std::vector<engine::Label*> found;
        for (const auto& child : sheet->children()) {
            auto* label = dynamic_cast<engine::Label*>(child.get());
            if (label && label->string() == text)
                found.push_back(label);
        }
        return found;
    }
    // For texts that must appear exactly once. Finding none or several is recorded as a failure
    // but does not stop the test: none gives null, several give the first in child order.
    static engine::Label* label(engine::Node* sheet, const std::string& text) {
        std::vector<engine::Label*> found = labels(sheet, text);
        EXPECT_EQ(found.size(), 1u) << text;
        return found.empty() ? nullptr : found.front();
    }
    // The world box is in window pixels; dividing by scale() brings it back to layout units.
    static engine::Vec2 centre(engine::Node* node) {
        engine::Rect box = node->worldBoundingBox();
        return {(box.minX() + box.size.width / 2) / scale(),
                (box.minY() + box.size.height / 2) / scale()};
    }
    // Left-aligned texts are checked by this point, since their centre would shift with the length
    // of the text.
    static engine::Vec2 leftMiddle(engine::Node* node) {
        engine::Rect box = node->worldBoundingBox();
        return {box.minX() / scale(), (box.minY() + box.size.height / 2) / scale()};
    }
    // Buttons draw their picture centred on their box's lower-left corner.
    static void tapButton(engine::Node* button) {
        // tap() takes layout units, hence the division after the conversion to world pixels.
        engine::Vec2 at = button->convertToWorldSpace({0, 0});
        tap(at.x / scale(), at.y / scale());
    }
    // Returns the first direct child of that name, or null when there is none.
    static engine::Node* named(engine::Node* sheet, const std::string& name) {
        for (const auto& child : sheet->children()) {
            if (child->name() == name)
                return child.get();
        }
        return nullptr;
    }
};

// Half past midnight is chosen because local and universal dates differ then in zones ahead of
// universal time: there it is still 28 February by universal time, and a sheet dated that way
// would lack the 3 and the 1.
TEST_F(DetailSheetsTest, ResumeIsDatedTodayInLocalTime) {
    std::tm firstOfMarch{};
    firstOfMarch.tm_year = 2027 - 1900;
    // Months count from 0 in std::tm, so 2 is March, which the sheet must write as 3.
    firstOfMarch.tm_mon = 2;
    firstOfMarch.tm_mday = 1;
    firstOfMarch.tm_hour = 0;
    firstOfMarch.tm_min = 30;
    // A negative value lets mktime work out for itself whether summer time is in force at that
    // date.
    firstOfMarch.tm_isdst = -1;
    // The clock is set before the sheet is opened, because the labels are read straight afterwards
    // with no frame run in between.
    engine::Clock::useVirtual(static_cast<uint32_t>(std::mktime(&firstOfMarch)));
    CharaDetailView* sheet = open<CharaDetailView>(1, 1);
    struct Case {
        const char* text;
        float x;
    };
    for (Case c : {Case{"2027", 228}, Case{"3", 267}, Case{"1", 294}}) {
        // The history has months too: the date is the label of that text at the top.
        engine::Label* date = nullptr;
        for (engine::Label* candidate : labels(sheet, c.text)) {
            if (std::abs(centre(candidate).y - 469) < 0.01)
                date = candidate;
        }
        // Stops here when no label of that text stands at height 469, as the next lines read from
        // it.
        ASSERT_TRUE(date) << c.text;
        EXPECT_NEAR(centre(date).x, c.x, 0.01) << c.text;
        EXPECT_EQ(date->fontSize(), 24);  // 12 on a 640-wide window
    }
}

TEST_F(DetailSheetsTest, ResumeWritesItsMasterTextsWhereTheFormHasThem) {
    CharaDetailView* sheet = open<CharaDetailView>(1, 1);
    // The name is written once, on the tape stuck on the form's name field.
    ASSERT_EQ(labels(sheet, "朝倉　元気").size(), 1u);
    // The tape is stuck on slightly askew, so its text is turned by 2 degrees with it.
    EXPECT_EQ(label(sheet, "朝倉　元気")->rotation(), 2);
    EXPECT_NEAR(leftMiddle(label(sheet, "2004年5月12日生")).y, 398, 0.01);
    EXPECT_NEAR(leftMiddle(label(sheet, "東京都大田区　野球部寮")).y, 370, 0.01);
    // A history entry: year and month centred in their columns, the event from x = 80.
    EXPECT_NEAR(centre(labels(sheet, "2020").front()).x, 28, 0.01);
    EXPECT_NEAR(centre(labels(sheet, "2020").front()).y, 325, 0.01);
    // The second entry stands at 301, one row of 24 below the first at 325. The same spacing gives
    // the positions of the closing words in the next test.
    engine::Label* second = label(sheet, "東都大学　体育学部　入学");
    EXPECT_NEAR(leftMiddle(second).x, 80, 0.01);
    EXPECT_NEAR(leftMiddle(second).y, 301, 0.01);
    engine::Label* wish = label(sheet, "大盛りの\nまかないを\n希望します");
    EXPECT_EQ(wish->color(), (engine::Color3B{100, 0, 0}));
    // A text of several lines is pinned by its left and top edges, so these are compared instead
    // of its middle.
    EXPECT_NEAR(wish->worldBoundingBox().minX() / scale(), 198, 0.01);
    EXPECT_NEAR(wish->worldBoundingBox().maxY() / scale(), 165, 0.01);
    EXPECT_NEAR(centre(label(sheet, "120")).x, 185, 0.5);
}

// A block with three entries gets no closing line; a shorter one gets it in the row after its last
// entry. Blocks begin at 325 and 240 with rows 24 apart, so two entries in the first block put it
// at 325 - 48 = 277, one entry at 325 - 24 = 301, and two entries in the second block at 240 - 48
// = 192. The remark's middle sinks as it grows: 140 with two lines, 135 with four, 130 with five.
TEST_F(DetailSheetsTest, ShortHistoryBlocksEndWithIjouAndTheRemarkMovesWithItsLines) {
    struct Case {
        int charaId;
        std::vector<float> ijouYs;  // one block of 2 entries or fewer each
        float remarkY;
        float markX;
    };
    for (const Case& c : {Case{1, {325 - 48}, 135, 168},               // 2 and 3 entries, 4 lines
                          Case{2, {325 - 24}, 140, 191},               // 1 and 3 entries, 2 lines
                          Case{3, {325 - 48, 240 - 48}, 130, 191}}) {  // 2 and 2, 5 lines
        CharaDetailView* sheet = open<CharaDetailView>(c.charaId, 1);
        std::vector<engine::Label*> ijou = labels(sheet, "以上");
        // The sizes must agree before the loop uses one index for both lists.
        ASSERT_EQ(ijou.size(), c.ijouYs.size()) << c.charaId;
        for (std::size_t i = 0; i < ijou.size(); ++i) {
            EXPECT_NEAR(leftMiddle(ijou[i]).x, 160, 0.01);
            EXPECT_NEAR(leftMiddle(ijou[i]).y, c.ijouYs[i], 0.01) << c.charaId;
        }
        // The flag is needed because the checks sit inside a search: without it a sheet with no
        // remark at all would pass.
        bool remarkFound = false;
        for (const auto& child : sheet->children()) {
            auto* text = dynamic_cast<engine::Label*>(child.get());
            // The remark has no fixed text here, so it is known by its line break and its place at
            // the left edge. The line break alone would not do: student 1's wish has several lines
            // too, but starts at x = 198.
            if (text && text->string().find('\n') != std::string::npos && leftMiddle(text).x < 20) {
                EXPECT_NEAR(leftMiddle(text).x, 14, 0.01) << c.charaId;
                EXPECT_NEAR(leftMiddle(text).y, c.remarkY, 0.01) << c.charaId;
                remarkFound = true;
            }
        }
        EXPECT_TRUE(remarkFound) << c.charaId;
        bool markFound = false;
        for (const auto& child : sheet->children()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
            // The circle is told from the sheet's other pictures by its path; markX is the left
            // edge expected for this student.
            if (sprite && sprite->texture() &&
                sprite->texture()->path() == "Images/common/resume_danjo_maru.png") {
                EXPECT_NEAR(sprite->worldBoundingBox().minX() / scale(), c.markX, 0.01);
                markFound = true;
            }
        }
        EXPECT_TRUE(markFound);
        // Takes the sheet away before the next student's is opened, so that only one is on the
        // scene at a time. The pointer is finished with after this.
        sheet->removeFromParent();
    }
}

// Draw type 0 is the sheet of a new hire and the only one of the two that makes the sound. The
// checks at 0.45 and 0.55 seconds enclose the half second from both sides.
TEST_F(DetailSheetsTest, NewHireResumePlaysItsSoundHalfASecondLater) {
    open<CharaDetailView>(1, 0);
    seconds(0.45);
    EXPECT_FALSE(played("Sounds/se_pick_student2.mp3"));
    seconds(0.1);
    EXPECT_TRUE(played("Sounds/se_pick_student2.mp3"));

    // The list of requests keeps what was played before, so the first sheet's sound has to be
    // cleared or the silent sheet would seem to have played it.
    engine::AudioEngine::shared().clearRequests();
    open<CharaDetailView>(2, 1);
    seconds(2);
    EXPECT_FALSE(played("Sounds/se_pick_student2.mp3"));
}

// Draw type 0 closes with the "New" event carrying the student's number, here 3; draw type 1
// closes with the plain event and a null object. Both sheets keep this rule, each with its own
// event names.
TEST_F(DetailSheetsTest, ClosingReportsUnderTheNameOfWhyTheSheetOpened) {
    struct Case {
        int drawType;
        const char* event;
        engine::Value object;
    };
    for (const Case& c :
         {Case{0, "onCloseNewCharaDetailView", 3}, Case{1, "onCloseCharaDetailView", nullptr}}) {
        // Events pile up over the rounds, and the check below compares the whole list with a
        // single name.
        sink.events.clear();
        // Closing takes the sheet off the scene, which could be the end of it. This reference
        // keeps it alive so that its parent and its touch registration can still be asked for.
        Ref<CharaDetailView> sheet(open<CharaDetailView>(3, c.drawType));
        tapButton(named(sheet, "closeButton"));
        ASSERT_EQ(sink.names(), (std::vector<std::string>{c.event}));
        EXPECT_EQ(sink.events[0].second, c.object);
        EXPECT_FALSE(sheet->parent());
        // A closed sheet that stayed with the dispatcher could still receive touches although it
        // is no longer on the scene.
        EXPECT_FALSE(engine::TouchDispatcher::shared().contains(sheet.get()));
    }
    for (const Case& c :
         {Case{0, "onCloseNewDocDetailView", 3}, Case{1, "onCloseDocDetailView", nullptr}}) {
        sink.events.clear();
        Ref<DocDetailView> sheet(open<DocDetailView>(3, c.drawType));
        tapButton(named(sheet, "closeButton"));
        ASSERT_EQ(sink.names(), (std::vector<std::string>{c.event}));
        EXPECT_EQ(sink.events[0].second, c.object);
        EXPECT_FALSE(sheet->parent());
    }
}

TEST_F(DetailSheetsTest, OpenSheetKeepsTouchesFromWhatLiesBehind) {
    // Counts the presses that reach the button behind; the lambda holds it by reference, so each
    // check reads the current count.
    int pressed = 0;
    Ref<engine::Menu> behind = ViewHelper::createImageButtonAsSingle(
        "Images/util/button_tape/tape_button_ok.png", [&pressed](engine::MenuItem*) { ++pressed; });
    ViewHelper::setOrigin(behind, 100, 300);
    scene->addChild(behind);
    // This first press shows that the tap does land on the button, without which the unchanged
    // counts below would prove nothing.
    tapButton(behind);
    EXPECT_EQ(pressed, 1);
    CharaDetailView* resume = open<CharaDetailView>(1, 1);
    tapButton(behind);
    EXPECT_EQ(pressed, 1);
    // Closed by calling the handler directly. The résumé has to be gone before the form is opened,
    // or the last tap could not reach the button.
    resume->onCloseCharaDetailView();
    DocDetailView* form = open<DocDetailView>(1, 1);
    tapButton(behind);
    EXPECT_EQ(pressed, 1);
    form->onCloseDocDetailView();
    // Both sheets are closed now, so the count moves from 1 to 2: neither may go on holding
    // touches back.
    tapButton(behind);
    EXPECT_EQ(pressed, 2);
}

TEST_F(DetailSheetsTest, PhotoShowsTheWholeFigureUntilItsOkButton) {
    CharaDetailView* sheet = open<CharaDetailView>(1, 1);
    auto* photo = dynamic_cast<engine::Menu*>(sheet->childByTag(CharaDetailView::kPhotoButtonTag));
    engine::Node* ok = sheet->childByTag(CharaDetailView::kPhotoOkButtonTag);
    auto* figure = dynamic_cast<engine::Sprite*>(sheet->childByTag(CharaDetailView::kFigureTag));
    engine::Node* frame = sheet->childByTag(CharaDetailView::kPhotoFrameTag);
    EXPECT_EQ(figure->texture()->path(), "Images/charas/c_asakura.png");
    EXPECT_NEAR(centre(figure).y, 312, 0.01);
    EXPECT_NEAR(figure->worldBoundingBox().size.width / scale(), 224, 0.01);
    // The second round shows that the OK button restores the starting state: the check at its top
    // finds the figure, frame and button hidden again, and the photo can be pressed once more.
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(ok->isVisible() || figure->isVisible() || frame->isVisible());
        tapButton(photo);
        EXPECT_TRUE(ok->isVisible() && figure->isVisible() && frame->isVisible());
        // The photo button is off while the figure is shown, and only OK brings it back.
        EXPECT_FALSE(photo->isEnabled());
        tapButton(ok);
        EXPECT_TRUE(photo->isEnabled());
    }
    // Looking at the photo is the sheet's own affair, so the opener hears nothing of it.
    EXPECT_TRUE(sink.events.empty());
}

// Two events reach the sheet, and the sink must hold just one afterwards: the finished share
// tutorial goes on as onTutorialEvent with 39, while the dialog message stops at the sheet.
TEST_F(DetailSheetsTest, SheetPassesOnlyTheShareTutorialToItsOpener) {
    CharaDetailView* sheet = open<CharaDetailView>(4, 1);
    auto* share =
        dynamic_cast<SNSShareButtonView*>(sheet->childByTag(CharaDetailView::kShareButtonTag));
    ASSERT_TRUE(share);
    // The button's place is checked by its left and top edges, 220 and 122.
    engine::Rect box = share->worldBoundingBox();
    EXPECT_NEAR(box.minX() / scale(), 220, 0.01);
    EXPECT_NEAR(box.maxY() / scale(), 122, 0.01);
    sheet->onFinishShareTutorial();
    sheet->eventFromView("onDialogMsg", 25);
    ASSERT_EQ(sink.names(), (std::vector<std::string>{"onTutorialEvent"}));
    EXPECT_EQ(sink.events[0].second, engine::Value(39));
}

TEST_F(DetailSheetsTest, FormSheetWritesEveryRowAtOneSizeInsideTheTableInOrder) {
    // Student 1's form runs to three lines in its first row and two in three others.
    for (int charaId : {1, 2, 3, 4}) {
        DocDetailView* sheet = open<DocDetailView>(charaId, 1);
        // The top of the table. After each row this becomes that row's lower edge, so the next
        // text may touch it but not cross it, which proves order and absence of overlap at once.
        float above = 428;
        float size = 0;
        for (int section = 0; section < 5; ++section) {
            auto* text = dynamic_cast<engine::Label*>(
                sheet->childByTag(DocDetailView::kFirstSectionTextTag + section));
            ASSERT_TRUE(text);
            // The first row sets the size for the whole sheet; a long text must shrink all five
            // rows and not just its own.
            if (section == 0)
                size = text->fontSize();
            EXPECT_EQ(text->fontSize(), size) << charaId << " section " << section;
            engine::Rect box = text->worldBoundingBox();
            EXPECT_NEAR(box.minX() / scale(), 95, 0.01);
            EXPECT_LE(box.maxY() / scale(), above) << charaId << " section " << section;
            above = box.minY() / scale();
        }
        // After the loop this is the lower edge of the last row, which must not run below the
        // table's end at 178.
        EXPECT_GE(above, 178) << charaId;
        EXPECT_GE(size, 24) << charaId;  // 12 on a 640-wide window
        sheet->removeFromParent();
    }
    DocDetailView* sheet = open<DocDetailView>(1, 1);
    auto* pay =
        dynamic_cast<engine::Label*>(sheet->childByTag(DocDetailView::kFirstSectionTextTag + 2));
    // The third row, counted from 0, joins its two parts with a line break.
    EXPECT_EQ(pay->string(), "月給二十二万円\n大盛り無料");
}

// The places depend on how many notes there are: one stands in the middle at 160, three at 60, 160
// and 260, four at 45, 120, 200 and 280. Students' words and company words have different paper
// colours, and on student 4's sheet the company word comes last.
TEST_F(DetailSheetsTest, RecipeNotesSpreadAcrossTheSheetTiltedInTurn) {
    struct Case {
        int charaId;
        std::vector<float> xs;
        std::vector<engine::Color3B> colors;
    };
    engine::Color3B company{255, 255, 230}, student{230, 230, 255};
    for (const Case& c :
         {Case{2, {160}, {company}}, Case{3, {60, 160, 260}, {company, company, company}},
          Case{4, {45, 120, 200, 280}, {student, student, student, company}}}) {
        DocDetailView* sheet = open<DocDetailView>(c.charaId, 1);
        for (std::size_t k = 0; k < c.xs.size(); ++k) {
            engine::Node* note = sheet->childByTag(DocDetailView::kFirstNoteTag + k);
            ASSERT_TRUE(note) << c.charaId;
            EXPECT_NEAR(centre(note).x, c.xs[k], 0.01);
            EXPECT_NEAR(centre(note).y, 129, 0.01);
            EXPECT_EQ(note->color(), c.colors[k]);
            float r = note->rotation();
            // Notes with an even index lean one way and those with an odd index the other. Either
            // 1 or 2 degrees is accepted, so the test fixes the direction and not the exact tilt.
            EXPECT_TRUE(k % 2 == 0 ? (r == 1 || r == 2) : (r == -1 || r == -2)) << r;
        }
        // Note tags run on from the first, so an empty tag right after the last expected one shows
        // that no extra note was made.
        EXPECT_FALSE(sheet->childByTag(DocDetailView::kFirstNoteTag + c.xs.size()));
        sheet->removeFromParent();
    }
}

// The length that counts is in bytes, and each of these kana takes three in UTF-8. Seven of them
// make 21 and get size 10, six make 18 and keep 12. Words are written 3 left of 100 or 220, and
// the long one another 2, which puts it at 95.
TEST_F(DetailSheetsTest, LongWordNamesAreWrittenSmallerAndALittleLeft) {
    DocDetailView* sheet = open<DocDetailView>(6, 1);  // プログラミング (21 bytes) + アットホーム
    struct Case {
        const char* name;
        float size, x;
    };
    for (Case c : {Case{"プログラミング", 10, 100 - 3 - 2}, Case{"アットホーム", 12, 220 - 3}}) {
        engine::Label* word = label(sheet, c.name);
        ASSERT_TRUE(word) << c.name;
        // Sizes in the table are layout sizes; the 640-wide window doubles them.
        EXPECT_EQ(word->fontSize(), c.size * 2) << c.name;
        EXPECT_NEAR(centre(word).x, c.x, 0.01) << c.name;
    }
}

// Each draw type has its own size and blank picture, and an unlisted type such as 7 gets size 100
// with the blank of type 0. A number without a student, be it 0 or 99, shows the blank and is
// reported as -1 instead of the number asked for.
TEST_F(DetailSheetsTest, FaceShowsTheStudentOrTheBlankOfItsSize) {
    struct Case {
        int drawType;
        float size;
        const char* blank;
    };
    for (Case c : {Case{0, 108, "Images/chara_faces/f_dummy.png"},
                   Case{1, 50, "Images/chara_faces/f_dummy_hatena.png"},
                   Case{2, 65, "Images/chara_faces/f_unknown.png"},
                   Case{7, 100, "Images/chara_faces/f_dummy.png"}}) {
        Ref<CharaFaceImageView> face =
            CharaFaceImageView::createCharaFaceImageFromId(0, c.drawType);
        ViewHelper::setOrigin(face, 10, 200);
        scene->addChild(face);
        // Fetched once and read again after each redraw, so a redraw has to change the texture of
        // this sprite and not put a new sprite in its place.
        auto* picture =
            dynamic_cast<engine::Sprite*>(face->childByTag(CharaFaceImageView::kPictureTag));
        EXPECT_EQ(picture->texture()->path(), c.blank);
        EXPECT_EQ(face->charaId(), -1);
        face->reDrawCharaFaceImage(2);
        EXPECT_EQ(picture->texture()->path(), "Images/chara_faces/f_shiraishi.png");
        EXPECT_EQ(face->charaId(), 2);
        engine::Rect box = picture->worldBoundingBox();
        // Measured while the student's picture is shown: it must be fitted to the draw type's
        // size, with its top left corner at the origin set above.
        EXPECT_NEAR(box.size.width / scale(), c.size, 0.01);
        EXPECT_NEAR(box.minX() / scale(), 10, 0.01);
        EXPECT_NEAR(box.maxY() / scale(), 200, 0.01);
        face->reDrawCharaFaceImage(99);  // no such student
        EXPECT_EQ(picture->texture()->path(), c.blank);
        EXPECT_EQ(face->charaId(), -1);
    }
    EXPECT_EQ(CharaFaceImageView::createCharaFaceImageFromId(5, 0)->charaId(), 5);
}

// Tests the share button alone, without a sheet round it. Its lock follows from the saved time of
// the last share, so a test saves that time before it creates the button.
class ShareButtonTest : public HireFixture {
protected:
    SNSShareButtonView* button() {
        Ref<SNSShareButtonView> view = SNSShareButtonView::create(5, &sink);
        scene->addChild(view);
        return view.get();
    }
    // Folds visibility and text into one string, so a single comparison covers both.
    static std::string countdown(SNSShareButtonView* view) {
        auto* label =
            dynamic_cast<engine::Label*>(view->childByTag(SNSShareButtonView::kCountdownTag));
        return label->isVisible() ? label->string() : "(hidden)";
    }
    // The picture belongs to the menu's first item, so the path is reached through menu, item and
    // its normal image.
    static std::string picture(SNSShareButtonView* view) {
        auto* menu = dynamic_cast<engine::Menu*>(view->childByTag(SNSShareButtonView::kButtonTag));
        auto* item = dynamic_cast<engine::MenuItemImage*>(menu->children().front().get());
        return dynamic_cast<engine::Sprite*>(item->normalImage())->texture()->path();
    }
    // The time is saved as decimal text, not as a number.
    static void sharedAt(uint32_t when) {
        engine::SettingsStore::shared().setString(SAVED_KEY_BOOST_TIME, std::to_string(when));
    }
};

// The lock lasts 900 seconds. A share 100 seconds ago leaves 800, shown as 13 : 20; after 799 more
// it reads 00 : 01, and one second later the button is free and the countdown hidden.
TEST_F(ShareButtonTest, LocksForFifteenMinutesAfterASharedCountingDown) {
    SNSShareButtonView* fresh = button();
    EXPECT_FALSE(fresh->isLocked());
    EXPECT_EQ(picture(fresh), "Images/common/detail_tweet_button_active.png");
    EXPECT_EQ(countdown(fresh), "(hidden)");

    sharedAt(engine::Clock::now() - 100);
    SNSShareButtonView* view = button();
    EXPECT_TRUE(view->isLocked());
    EXPECT_EQ(picture(view), "Images/common/detail_tweet_button_wait.png");
    // The lock is already in place on creation, but the countdown's text is read only after a
    // frame has run.
    frames(1);
    EXPECT_EQ(countdown(view), "13 : 20");
    seconds(799);
    EXPECT_EQ(countdown(view), "00 : 01");
    seconds(1);
    EXPECT_FALSE(view->isLocked());
    EXPECT_EQ(countdown(view), "(hidden)");
    EXPECT_EQ(picture(view), "Images/common/detail_tweet_button_active.png");
}

TEST_F(ShareButtonTest, FirstPressAsksForTheTutorialAndLaterOnesShareOnlyWhenReady) {
    engine::AppConfig::shared().set("share.link", "https://example.test/tenkoro");
    storeInt(SAVED_KEY_TOTAL_HIRE_COUNT, 42);
    SNSShareButtonView* view = button();
    view->onButton();
    ASSERT_EQ(sink.names(), (std::vector<std::string>{"onTutorialEvent"}));
    EXPECT_EQ(sink.events[0].second, engine::Value(39));
    EXPECT_FALSE(logged("execOpenSpecialTweet"));

    // With tutorial 39 marked as done, the same button shares on its next press instead of asking
    // for the tutorial again.
    VeskGlobalData::setTutorialState(39);
    engine::AudioEngine::shared().clearRequests();
    view->onButton();
    EXPECT_TRUE(played("Sounds/se_button.mp3"));
    bool shared = false;
    for (const std::string& line : engine::Log::takeRecent()) {
        if (line.find("host: execOpenSpecialTweet") != std::string::npos) {
            // The number in the message is the saved hire count, 42 here. The link further down
            // comes from the configuration set at the top.
            EXPECT_NE(line.find("今までに42人の学生"), std::string::npos) << line;
            EXPECT_NE(line.find("Images/cap_jpg/cap_kasuga.jpg"), std::string::npos) << line;
            EXPECT_NE(line.find("https://example.test/tenkoro"), std::string::npos) << line;
            shared = true;
        }
    }
    EXPECT_TRUE(shared);

    sharedAt(engine::Clock::now());
    SNSShareButtonView* locked = button();
    engine::AudioEngine::shared().clearRequests();
    // A locked button still clicks, but no share goes out to the host.
    locked->onButton();
    EXPECT_TRUE(played("Sounds/se_button.mp3"));
    EXPECT_FALSE(logged("execOpenSpecialTweet"));
    // The configuration is shared by the whole program, so the link set here must not be left for
    // other tests.
    engine::AppConfig::shared().clear();
}

// A finished share arrives as a saved flag that the button looks for in its frames. The frame
// after the flag is set raises the cards from 2 to 3, plays the cheer and starts the lock.
TEST_F(ShareButtonTest, CompletedShareGivesOneCardAndLocksTheButton) {
    storeInt(SAVED_KEY_BOOST_ITEM, 2);
    SNSShareButtonView* view = button();
    frames(3);
    EXPECT_FALSE(view->isLocked());
    storeInt(SAVED_KEY_IS_BOOST_DONE, 1);
    frames(1);
    EXPECT_TRUE(view->isLocked());
    EXPECT_TRUE(played("Sounds/se_joy_cheer.mp3"));
    EXPECT_EQ(storedInt(SAVED_KEY_BOOST_ITEM), 3);
    frames(1);
    EXPECT_EQ(countdown(view), "15 : 00");
    // More frames must not pay out again: the one flag is worth one card, however long the view
    // goes on running.
    frames(5);
    EXPECT_EQ(storedInt(SAVED_KEY_BOOST_ITEM), 3);
}
