#pragma once

#include "engine/base/Dict.h"
#include "engine/base/Geometry.h"
#include "src/ui/AlphaLayer.h"

// A student's face at one of three sizes: 0 the résumé's 108 x 108, 1 the posting list's 50 x 50,
// 2 the dictionary's 65 x 65 (any other type 100 x 100). Without a student it shows the blank
// of its size.
class CharaFaceImageView : public AlphaLayer {
public:
    static constexpr int kPictureTag = 10025;

    // The face of a student (a blank for an id below 1).
    static engine::Ref<CharaFaceImageView> createCharaFaceImageFromId(int charaId, int drawType);
    // Parameters: "charaInfo" (the student's master row, optional) and "drawType".
    static engine::Ref<CharaFaceImageView> createWithParam(const engine::Dict& params);
    virtual bool init(const engine::Dict& params);

    void reDrawCharaFaceImage(int charaId);
    void clearCharaFaceImage();

    int charaId() const { return charaId_; }
    int drawType() const { return drawType_; }

private:
    void fitPicture();

    int drawType_ = 0;
    engine::Size faceSize_;
    int charaId_ = -1;
};
