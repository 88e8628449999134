#pragma once

#include <string>

#include "engine/base/Dict.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Label.h"
#include "src/ui/ModalView.h"
#include "src/ui/VeskCallBack.h"

// A student's résumé: today's date, the résumé texts, the face, the name tag, the hire value, a
// photo button that shows the full figure, the share button and a close button. It is modal
// while open. A résumé opened for a new hire ("drawType" 0) plays the hire sound and closes with
// "onCloseNewCharaDetailView" and the boxed id; one opened for browsing closes with
// "onCloseCharaDetailView".
class CharaDetailView : public ModalView, public VeskCallBack {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr int kShareButtonTag = 10026;
    static constexpr int kPhotoButtonTag = 10027;
    static constexpr int kPhotoOkButtonTag = 10028;
    static constexpr int kPhotoFrameTag = 10029;
    static constexpr int kFigureTag = 10030;

    // Parameters: "objId" (boxed character id) and "drawType" (boxed: 0 a new hire, 1 browsing).
    static engine::Ref<CharaDetailView> create(const engine::Dict& params, VeskCallBack* sink);
    // Takes every touch that reaches it from now on.
    CharaDetailView();

    virtual bool init(const engine::Dict& params, VeskCallBack* sink);
    // Passes the share button's tutorial request on; every other event is ignored.
    void eventFromView(const std::string& name, const engine::Value& object) override;

    void onPhoto();
    void onCloseCharaPhoto();
    void onCloseCharaDetailView();
    void drawResumeInfo(const engine::Value& row);
    engine::Label* drawResumeContent(const std::string& text, engine::Vec2 point, bool centred,
                                     float size);
    void onPlaySound1();
    void onPlaySound2();
    // The info tab presses the share button once its share tutorial is over.
    void onFinishShareTutorial();

    int charaId() const { return charaId_; }
    int drawType() const { return drawType_; }

private:
    void drawDate();
    void drawHistory(const std::string& block, float top);
    void drawNameTag(const engine::Value& row);
    void drawHireValue(const engine::Value& chara);
    void addPhotoOverlay(const engine::Value& chara);
    void showPhoto(bool shown);
    engine::Node* addButton(const std::string& path, const char* name, int tag,
                            void (CharaDetailView::*handler)());

    int charaId_ = 0;
    int drawType_ = 0;
};
