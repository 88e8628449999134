/*
 * Drives the dictionary panel through the names of its buttons and checks its pages, the share
 * found, what each entry reveals and what it reports. Student states and stocks are stored first;
 * show() then creates the list with a draw type, 1 for students and 2 for words, attaches it to
 * the root and draws it. Entry buttons pass their ids through the list to the sink, whose events
 * the last tests compare. A page change fades, so the tests wait half a second after a tap before
 * they read the new page.
 */
#include <algorithm>
#include <numeric>
#include <vector>

#include "InfoFixture.h"
#include "src/hire/CharaFaceImageView.h"
#include "src/info/DictionaryContentView.h"
#include "src/info/DictionaryListView.h"
#include "src/ui/ScreenLockLayer.h"

namespace {

using engine::Ref;

// The dictionary over the hiring floor, reporting to a recording sink.
class DictionaryTest : public InfoFixture {
protected:
    // launch() comes first because show() attaches the list to the root. Tests that alter a table
    // or show several lists call the two themselves.
    DictionaryListView* open(int drawType) {
        launch();
        return show(drawType);
    }
    // The local Ref is released on return and the root's hold on its child keeps the panel alive,
    // so the returned pointer is good only until the panel is closed or removed.
    DictionaryListView* show(int drawType) {
        Ref<DictionaryListView> list = DictionaryListView::create({{"drawType", drawType}}, &sink);
        root()->addChild(list);
        list->drawDictionary();
        return list.get();
    }

    static std::vector<int> shownIds(DictionaryListView* list) {
        std::vector<int> ids;
        for (DictionaryContentView* entry : childrenOf<DictionaryContentView>(list))
            ids.push_back(entry->objId());
        return ids;
    }
    // Both ends are included: idsFrom(19, 25) holds 25 - 19 + 1 = 7 ids.
    static std::vector<int> idsFrom(int first, int last) {
        std::vector<int> ids(last - first + 1);
        std::iota(ids.begin(), ids.end(), first);
        return ids;
    }
    static std::string pageLabel(DictionaryListView* list) {
        return textOf(list->childByTag(DictionaryListView::kPageLabelTag));
    }
    static bool screenLocked() { return root()->childByTag(ScreenLockLayer::kTag) != nullptr; }

    RecordingSink sink;
};

TEST_F(DictionaryTest, StudentsComeNineAPageAndThePagesWrapBothWays) {
    DictionaryListView* list = open(1);
    // 25 students at 9 a page fill two pages and leave 7 for the third.
    EXPECT_EQ(list->pageCount(), 3);
    EXPECT_EQ(shownIds(list), idsFrom(1, 9));
    EXPECT_EQ(pageLabel(list), "1/3 Page");

    ASSERT_TRUE(tapNamed("nextPageButton"));
    EXPECT_TRUE(screenLocked()) << "the page fades under a screen lock";
    seconds(0.5);
    EXPECT_FALSE(screenLocked());
    EXPECT_EQ(list->opacity(), 255);
    EXPECT_EQ(shownIds(list), idsFrom(10, 18));
    EXPECT_EQ(pageLabel(list), "2/3ページ");

    tapNamed("nextPageButton");
    seconds(0.5);
    EXPECT_EQ(shownIds(list), idsFrom(19, 25));
    EXPECT_EQ(pageLabel(list), "3/3ページ");

    tapNamed("nextPageButton");
    seconds(0.5);
    EXPECT_EQ(shownIds(list), idsFrom(1, 9)) << "next on the last page shows the first";
    tapNamed("previousPageButton");
    seconds(0.5);
    EXPECT_EQ(shownIds(list), idsFrom(19, 25)) << "previous on the first page shows the last";
    EXPECT_EQ(pageLabel(list), "3/3ページ");
}

TEST_F(DictionaryTest, WordsComeTwelveAPageInThreeRowsOfThree) {
    DictionaryListView* list = open(2);
    EXPECT_EQ(list->pageCount(), 4);  // 39 words
    std::vector<DictionaryContentView*> entries = childrenOf<DictionaryContentView>(list);
    ASSERT_EQ(entries.size(), 12u);
    // Three to a row, 103 apart; rows 75 apart.
    engine::Rect first = entries[0]->worldBoundingBox();
    engine::Rect fourth = entries[3]->worldBoundingBox();
    // The boxes are in world coordinates, here twice the design units. Y grows upwards, so the
    // lower row has the smaller minY.
    EXPECT_FLOAT_EQ(entries[1]->worldBoundingBox().minX() - first.minX(), 103 * 2);
    EXPECT_FLOAT_EQ(fourth.minX(), first.minX());
    EXPECT_FLOAT_EQ(first.minY() - fourth.minY(), 75 * 2);
}

TEST_F(DictionaryTest, OnAShortScreenTheLastRowStaysClearOfThePagingButtons) {
    // The window takes its new shape before launch(), so that the game is laid out for it from the
    // start.
    engine::Director::shared().setWinSize({768, 1024});
    engine::Director::shared().setContentScaleFactor(640.0f / 768);
    launch();
    for (int drawType : {1, 2}) {
        DictionaryListView* list = show(drawType);
        std::vector<DictionaryContentView*> entries = childrenOf<DictionaryContentView>(list);
        float lowest = 1e9f;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            engine::Rect box = entries[i]->worldBoundingBox();
            lowest = std::min(lowest, box.minY());
            // Rows close up without running into each other.
            if (i + 3 < entries.size()) {
                // The entry three further on stands right below, so its top may at most touch this
                // one's bottom. The 0.01 absorbs float rounding where the two edges meet.
                EXPECT_GE(box.minY() + 0.01f, entries[i + 3]->worldBoundingBox().maxY()) << i;
            }
        }
        EXPECT_GE(lowest, findNamed("previousPageButton")->worldBoundingBox().maxY()) << drawType;
        // Both lists use the same button names, so the first has to go before the second is
        // measured, or findNamed() could return the wrong button.
        list->removeFromParent();
    }
}

// The percentage is found * 100 / table size, cut off and not rounded: 1 of 39 words is 2.56 and
// gives 2, 38 of 39 is 97.4 and gives 97.
struct FoundCase {
    int drawType;
    int found;
    int percent;
};

class DictionaryFoundTest : public DictionaryTest,
                            public ::testing::WithParamInterface<FoundCase> {};

TEST_P(DictionaryFoundTest, HeaderShowsTheTruncatedShareFound) {
    const FoundCase& c = GetParam();
    // Word ids run on from 11, so 11 + k reaches all 39. Student 25 is set to state 1 afterwards
    // only when fewer than 25 are hired; otherwise it would fall back from 2 and leave 24 of 25,
    // 96 percent.
    for (int k = 0; k < c.found; ++k) {
        if (c.drawType == 1)
            setCharaState(k + 1, 2);
        else
            setStock(11 + k, 0);  // held once, all used up
    }
    // A form discovered but not hired does not count.
    if (c.drawType == 1 && c.found < 25)
        setCharaState(25, 1);
    DictionaryListView* list = open(c.drawType);
    EXPECT_EQ(list->foundPercent(), c.percent);
    EXPECT_EQ(textOf(findNamed("dictionaryFoundLabel")), std::to_string(c.percent) + "％達成");
}

INSTANTIATE_TEST_SUITE_P(Shares, DictionaryFoundTest,
                         ::testing::Values(FoundCase{1, 0, 0}, FoundCase{1, 3, 12},
                                           FoundCase{1, 25, 100}, FoundCase{2, 1, 2},
                                           FoundCase{2, 38, 97}, FoundCase{2, 39, 100}));

TEST_F(DictionaryTest, AnEmptyTableOpensAndPagesWithoutEntries) {
    launch();
    // The table is emptied between launch() and show(), so the list finds no entries from the
    // start.
    VeskGlobalData::sharedManager()->materialTable.clear();
    DictionaryListView* list = show(2);
    EXPECT_EQ(list->foundPercent(), 100) << "nothing is missing";
    // With no pages to wrap to, going back has to stay on page 0 instead of reaching -1.
    tapNamed("previousPageButton");
    seconds(0.5);
    EXPECT_EQ(list->currentPage(), 0);
    EXPECT_TRUE(shownIds(list).empty());
}

// State 0 is a student never met, 1 one whose form was discovered, 2 one who was hired. The form
// button works from 1 on; the face, the name and the résumé need 2.
struct EntryCase {
    int state;
    const char* face;
    const char* name;
    bool form;
    bool resume;
};

class StudentEntryTest : public DictionaryTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(StudentEntryTest, ShowsWhatThePlayerHasMet) {
    const EntryCase& c = GetParam();
    // State 0 is tried by leaving the student without a saved state, as for a player who never met
    // them.
    if (c.state > 0)
        setCharaState(1, c.state);
    open(1);
    engine::Node* entry = findNamed("charaEntry1");
    ASSERT_NE(entry, nullptr);
    std::vector<CharaFaceImageView*> faces = childrenOf<CharaFaceImageView>(entry);
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_EQ(faces[0]->drawType(), 2);
    EXPECT_EQ(pictureOf(faces[0]->childByTag(CharaFaceImageView::kPictureTag)), c.face);
    std::vector<engine::Label*> labels = childrenOf<engine::Label>(entry);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->string(), c.name);
    auto* form = findAs<engine::MenuItem>("formButton1");
    auto* resume = findAs<engine::MenuItem>("resumeButton1");
    ASSERT_TRUE(form && resume);
    EXPECT_EQ(form->isEnabled(), c.form);
    EXPECT_EQ(resume->isEnabled(), c.resume);
    // The résumé button is also dimmed, to 80 in each channel, while it cannot be used.
    EXPECT_EQ(resume->color(),
              c.resume ? (engine::Color3B{255, 255, 255}) : (engine::Color3B{80, 80, 80}));
}

INSTANTIATE_TEST_SUITE_P(States, StudentEntryTest,
                         ::testing::Values(EntryCase{0, "Images/chara_faces/f_unknown.png",
                                                     "まだ採用した事ない", false, false},
                                           EntryCase{1, "Images/chara_faces/f_unknown.png",
                                                     "まだ採用した事ない", true, false},
                                           EntryCase{2, "Images/chara_faces/f_asakura.png",
                                                     "朝倉\n元気", true, true}));

TEST_F(DictionaryTest, AWordHeldOnceStaysFoundAndOneNeverHeldIsHidden) {
    setStock(11, 0);
    setStock(45, 2);
    DictionaryListView* list = open(2);
    // Yields null for an entry without a label, so that a missing name stops at an ASSERT. It
    // searches on each call because paging changes which entries are shown.
    auto nameOf = [](const std::string& entry) {
        auto labels = childrenOf<engine::LabelBMFont>(findNamed(entry));
        return labels.empty() ? nullptr : labels[0];
    };
    ASSERT_NE(nameOf("materialEntry11"), nullptr);
    EXPECT_EQ(nameOf("materialEntry11")->string(), "アットホーム");
    EXPECT_FLOAT_EQ(nameOf("materialEntry11")->scaleX(), 0.7f);  // six characters
    EXPECT_TRUE(findAs<engine::MenuItem>("wordButton11")->isEnabled());
    EXPECT_EQ(nameOf("materialEntry12")->string(), "？？？");
    EXPECT_FALSE(findAs<engine::MenuItem>("wordButton12")->isEnabled());

    // Seven characters are drawn smaller (on the third page).
    for (int page = 0; page < 2; ++page) {
        tapNamed("nextPageButton");
        seconds(0.5);
    }
    // With 12 words a page starting at id 11, word 45 has position 34, and 34 / 12 gives page 2,
    // counted from 0.
    EXPECT_EQ(list->currentPage(), 2);
    ASSERT_NE(nameOf("materialEntry45"), nullptr);
    EXPECT_EQ(nameOf("materialEntry45")->string(), "プログラミング");
    EXPECT_FLOAT_EQ(nameOf("materialEntry45")->scaleX(), 0.6f);
}

TEST_F(DictionaryTest, EntryButtonsReportTheirIdsThroughTheList) {
    setCharaState(2, 2);
    setCharaState(3, 1);
    open(1);
    tapNamed("formButton2");
    tapNamed("resumeButton2");
    tapNamed("formButton3");
    tapNamed("resumeButton3");  // not hired: nothing
    tapNamed("formButton4");    // never met: nothing
    // Five taps give three events and, below, three clicks: a disabled button neither reports nor
    // sounds.
    ASSERT_EQ(sink.events.size(), 3u);
    EXPECT_EQ(sink.events[0],
              std::make_pair(std::string("onDictionaryFormSelect"), engine::Value(2)));
    EXPECT_EQ(sink.events[1],
              std::make_pair(std::string("onDictionaryResumeSelect"), engine::Value(2)));
    EXPECT_EQ(sink.events[2],
              std::make_pair(std::string("onDictionaryFormSelect"), engine::Value(3)));
    EXPECT_EQ(soundsPlayed("Sounds/se_button.mp3"), 3);
}

TEST_F(DictionaryTest, AWordBubbleReportsItsIdAndCloseRemovesThePanel) {
    setStock(12, 1);
    DictionaryListView* list = open(2);
    tapNamed("wordButton12");
    tapNamed("wordButton13");  // never held
    // Closing takes the panel from its parent, which may be its last owner. This Ref keeps it
    // alive so that parent() can still be asked afterwards.
    Ref<DictionaryListView> keep(list);
    tapNamed("dictionaryCloseButton");
    // Comparing the whole list of names also shows that the tap on word 13 reported nothing.
    ASSERT_EQ(sink.names(),
              (std::vector<std::string>{"onDictionaryMaterialSelect", "onCloseDictionaryList"}));
    EXPECT_EQ(sink.events[0].second, engine::Value(12));
    EXPECT_EQ(list->parent(), nullptr);
}

}  // namespace
