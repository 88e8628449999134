#pragma once

#include "engine/base/Dict.h"
#include "engine/base/Value.h"
#include "engine/scene/MenuItem.h"
#include "src/ui/AlphaLayer.h"
#include "src/ui/VeskCallBack.h"

// One entry of the dictionary. A student shows the face, the name and the buttons of the posting
// form and the résumé; a word shows a speech bubble with its name that opens its detail sheet.
// What has not been found yet is greyed out and keeps its name hidden: a discovered form can be
// read before its student is hired, the résumé only afterwards.
class DictionaryContentView : public AlphaLayer {
public:
    static constexpr int kStudent = 1;
    static constexpr int kWord = 2;
    // Item tags of a student's buttons.
    static constexpr int kFormButton = 1;
    static constexpr int kResumeButton = 2;

    // Parameters: "objId" (the student or word id) and "drawType" (1 student, 2 word). Null when
    // the id is in neither master.
    static engine::Ref<DictionaryContentView> create(const engine::Dict& params,
                                                     VeskCallBack* sink);

    virtual bool init(const engine::Dict& params, VeskCallBack* sink);
    void drawContentAsChara(const engine::Value& row);
    void drawContentAsMaterial(const engine::Value& row);
    void onButton(engine::MenuItem* item);

    // A student counts as found once hired, a word once it has been held (whatever its stock is
    // now).
    static bool isFound(int drawType, int id);

    int objId() const { return objId_; }
    int drawType() const { return drawType_; }

private:
    engine::MenuItem* addButton(const std::string& path, int tag, const std::string& name);

    VeskCallBack* sink_ = nullptr;
    int objId_ = 0;
    int drawType_ = kStudent;
};
