#pragma once

#include <string>

#include "engine/base/Dict.h"
#include "engine/base/Value.h"
#include "engine/scene/MenuItem.h"
#include "src/ui/TouchAlphaLayer.h"
#include "src/ui/VeskCallBack.h"

// The collection book of the info tab: every student of the character master (nine a page) or
// every word of the word master (twelve a page), with the share found so far and the page number
// at the top. Pages wrap round at both ends; the screen is locked while a page fades over. It
// takes every touch that reaches it and passes its entries' events on to its sink unchanged.
class DictionaryListView : public TouchAlphaLayer, public VeskCallBack {
public:
    static constexpr int kStudents = 1;
    static constexpr int kPageLabelTag = 10025;
    static constexpr int kCloseButtonTag = 10026;
    // Item tags of the paging buttons.
    static constexpr int kPreviousButton = 1;
    static constexpr int kNextButton = 2;

    // Parameters: "drawType" (1 students, anything else words).
    static engine::Ref<DictionaryListView> create(const engine::Dict& params, VeskCallBack* sink);

    bool onTouchBegan(engine::Touch& touch) override;
    virtual bool init(const engine::Dict& params, VeskCallBack* sink);
    void eventFromView(const std::string& name, const engine::Value& object) override;

    void drawDictionary();
    void onPage(engine::MenuItem* button);
    void onPageChangeFadeOut();
    void onPageChangeFadeIn();
    void onCloseDictionaryList();
    // A card opened over the dictionary has a close button of its own: the dictionary's, dimmed
    // behind it, would read as a second one.
    void showCloseButton(bool shown);

    int drawType() const { return drawType_; }
    int foundPercent() const { return foundPercent_; }
    int perPage() const { return perPage_; }
    int currentPage() const { return currentPage_; }
    int pageCount() const { return pageCount_; }

private:
    // The "drawType" of the entries.
    int entryType() const;
    void drawEntries();
    void drawPagingButtons();
    void drawHeader();
    std::string pageText(const std::string& suffix) const;

    VeskCallBack* sink_ = nullptr;
    int drawType_ = kStudents;
    int foundPercent_ = 0;
    int perPage_ = 9;
    int currentPage_ = 0;
    int pageCount_ = 0;
    engine::Array table_;
};
