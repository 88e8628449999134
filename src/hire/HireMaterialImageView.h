#pragma once

#include <string>

#include "engine/base/Dict.h"
#include "engine/base/Geometry.h"
#include "src/ui/AlphaLayer.h"

// A word tile: the word's name on a plate tinted by its side (company words cream, student words
// lavender). Type 0 is the one-line plate of the posting list (150 x 28), type 1 the plain card
// (110 x 76); any other type has no plate and is 100 x 100.
class HireMaterialImageView : public AlphaLayer {
public:
    static constexpr int kLabelTag = 10025;
    static constexpr int kPlateTag = 10026;

    // The tile of a word (an empty tile for id 0).
    static engine::Ref<HireMaterialImageView> createMaterialImageFromId(int materialId,
                                                                        int drawType);
    // Parameters: "materialInfo" (the word's master row, optional) and "drawType".
    static engine::Ref<HireMaterialImageView> createWithParam(const engine::Dict& params);
    virtual bool init(const engine::Dict& params);

    void reDrawMaterialName(int materialId);
    void clearMaterialName();
    void setFreeString(const std::string& text);
    void setColor(engine::Color3B color) override;

    int materialId() const { return materialId_; }

private:
    void tintPlate(engine::Color3B color);

    int drawType_ = 0;
    float labelScale_ = 1;
    int materialId_ = 0;
    engine::Size plateSize_;
};
