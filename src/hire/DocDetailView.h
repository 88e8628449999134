#pragma once

#include <string>
#include <vector>

#include <string>

#include "engine/base/Dict.h"
#include "src/ui/ModalView.h"
#include "src/ui/VeskCallBack.h"

// A posting form's details: its five sections and the words of its recipe as paper notes. It is
// modal while open. A sheet opened for a form just created ("drawType" 0) closes with
// "onCloseNewDocDetailView" and the boxed id; one opened for browsing with
// "onCloseDocDetailView".
class DocDetailView : public ModalView, public VeskCallBack {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr int kFirstSectionTextTag = 10030;
    static constexpr int kFirstNoteTag = 10040;
    static constexpr int kMaxNotes = 4;

    // Parameters: "objId" (boxed character id) and "drawType" (boxed: 0 a new form, 1 browsing).
    static engine::Ref<DocDetailView> create(const engine::Dict& params, VeskCallBack* sink);
    // Takes every touch that reaches it from now on.
    DocDetailView();

    virtual bool init(const engine::Dict& params, VeskCallBack* sink);
    // Passes a tutorial request on; every other event is ignored.
    void eventFromView(const std::string& name, const engine::Value& object) override;

    void onCloseDocDetailView();

    int charaId() const { return charaId_; }
    int drawType() const { return drawType_; }

private:
    void drawHeading(const engine::Value& chara);
    void drawSections(const engine::Value& form);
    // The largest text size at which rows of these numbers of lines fit in the table.
    static float textSizeFitting(const std::vector<float>& lines);
    void drawSection(int index, const std::string& text, float size, float middle);
    void drawRecipeNotes(const engine::Value& chara);
    void drawNote(int materialId, float x, float degrees, int tag);

    int charaId_ = 0;
    int drawType_ = 0;
};
