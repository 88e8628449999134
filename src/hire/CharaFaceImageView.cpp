/*
 * Shows a student's face, or a blank, in a square whose side depends on the draw type. Both
 * factories end in init, which adds one picture child under a tag; later redraws swap that child's
 * texture and fit it again. charaId_ is the student shown, or -1 while the blank is up.
 */
#include "src/hire/CharaFaceImageView.h"

#include "engine/scene/Sprite.h"
#include "src/core/VeskGlobalData.h"
#include "src/core/VeskUtil.h"
#include "src/ui/ViewHelper.h"

namespace {

constexpr const char* kDefaultBlank = "Images/chara_faces/f_dummy.png";

// Types outside 0 to 2 fall back to 100 by 100.
engine::Size sizeOfType(int drawType) {
    switch (drawType) {
        case 0:
            return {108, 108};
        case 1:
            return {50, 50};
        case 2:
            return {65, 65};
        default:
            return {100, 100};
    }
}

const char* blankOfType(int drawType) {
    switch (drawType) {
        case 1:
            return "Images/chara_faces/f_dummy_hatena.png";
        case 2:
            return "Images/chara_faces/f_unknown.png";
        default:
            return kDefaultBlank;
    }
}

}  // namespace

engine::Ref<CharaFaceImageView> CharaFaceImageView::createCharaFaceImageFromId(int charaId,
                                                                               int drawType) {
    engine::Dict params{{"drawType", drawType}};
    // An id of 0 or less leaves "charaInfo" out, so init finds no row and shows the blank.
    if (charaId > 0)
        params.set("charaInfo", VeskGlobalData::getCharaInfo(charaId));
    return createWithParam(params);
}

engine::Ref<CharaFaceImageView> CharaFaceImageView::createWithParam(const engine::Dict& params) {
    engine::Ref<CharaFaceImageView> view = engine::make<CharaFaceImageView>();
    return view->init(params) ? view : nullptr;
}

bool CharaFaceImageView::init(const engine::Dict& params) {
    const engine::Value& row = params.get("charaInfo");
    drawType_ = params.get("drawType").asInt();
    // Only the id is taken from the row; reDrawCharaFaceImage looks the row up again.
    charaId_ = row.isArray() ? VeskUtil::intFieldAt(row, 0) : -1;
    faceSize_ = sizeOfType(drawType_);
    ViewHelper::setContentSize(this, faceSize_.width, faceSize_.height);
    // The size and this child must be in place before the calls below, which use faceSize_ and
    // find the picture by tag.
    addChild(engine::Sprite::create(kDefaultBlank), 0, kPictureTag);
    fitPicture();
    reDrawCharaFaceImage(charaId_);
    return true;
}

// Must follow every texture change, as picture files may differ in size. The origin is the upper
// left corner: type 2 places it at (0, 65).
void CharaFaceImageView::fitPicture() {
    engine::Node* picture = childByTag(kPictureTag);
    ViewHelper::setScale(picture, faceSize_.width, faceSize_.height);
    ViewHelper::setOrigin(picture, 0, faceSize_.height);
}

void CharaFaceImageView::reDrawCharaFaceImage(int charaId) {
    engine::Value row = charaId >= 1 ? VeskGlobalData::getCharaInfo(charaId) : engine::Value();
    // A student the master does not know shows the blank rather than a missing picture.
    if (!row.isArray()) {
        clearCharaFaceImage();
        return;
    }
    // Set only once the row is known, so an unknown id ends as -1.
    charaId_ = charaId;
    auto* picture = dynamic_cast<engine::Sprite*>(childByTag(kPictureTag));
    ViewHelper::setSpriteTexture(picture,
                                 "Images/chara_faces/f_" + VeskUtil::fieldAt(row, 4) + ".png");
    fitPicture();
}

void CharaFaceImageView::clearCharaFaceImage() {
    charaId_ = -1;
    auto* picture = dynamic_cast<engine::Sprite*>(childByTag(kPictureTag));
    ViewHelper::setSpriteTexture(picture, blankOfType(drawType_));
    fitPicture();
}
