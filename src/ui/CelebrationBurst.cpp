#include "src/ui/CelebrationBurst.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "src/core/DesignSpace.h"
#include "src/core/VeskGlobalData.h"
#include "src/core/VeskRootLayer.h"
#include "src/core/VeskSoundManager.h"
#include "src/ui/ViewHelper.h"

namespace {

constexpr const char* kSound = "Sounds/se_celebrate.mp3";
constexpr float kPieceSize = 7;
constexpr std::array<engine::Color3B, 5> kColors{
    {{255, 96, 96}, {255, 200, 60}, {90, 200, 120}, {80, 160, 255}, {230, 120, 220}}};

}  // namespace

void CelebrationBurst::playOn(engine::Node* target) {
    if (!target || !target->parent())
        return;
    engine::Rect box = target->worldBoundingBox();
    engine::Ref<CelebrationBurst> burst = create({box.size.width / 2, box.size.height / 2});
    engine::Vec2 centre{box.minX() + box.size.width / 2, box.minY() + box.size.height / 2};
    // The root layer spans the window from its corner; without one (a floor on its own) the
    // burst goes beside the target.
    if (VeskRootLayer* root = VeskGlobalData::sharedManager()->rootLayer) {
        burst->setPosition(centre);
        root->showOnTop(burst);
    } else {
        burst->setPosition(target->parent()->convertToNodeSpace(centre));
        target->parent()->addChild(burst, kZOrder);
    }
    VeskSoundManager::playGlobalSoundDirectly(kSound);
}

engine::Ref<CelebrationBurst> CelebrationBurst::create(engine::Size halfBox) {
    engine::Ref<CelebrationBurst> burst = engine::make<CelebrationBurst>();
    return burst->init(halfBox) ? burst : nullptr;
}

// The pieces start on the edge of what is celebrated, so its text stays readable, and fly out
// evenly round it, every other one farther. The burst is the same each time and draws no random
// number the game's own draws depend on.
bool CelebrationBurst::init(engine::Size halfBox) {
    setName("celebrationBurst");
    float scale = DesignSpace::scale();
    for (int i = 0; i < kPieces; ++i) {
        engine::Ref<engine::Sprite> piece =
            engine::Sprite::create("Images/util/simple_white_poly.png");
        ViewHelper::setScale(piece, kPieceSize, kPieceSize);
        piece->setAnchorPoint({0.5f, 0.5f});
        piece->setColor(kColors[static_cast<std::size_t>(i) % kColors.size()]);
        piece->setRotation(static_cast<float>(i * 37 % 90));
        auto angle = static_cast<float>(2 * std::numbers::pi * i / kPieces);
        engine::Vec2 way{std::cos(angle), std::sin(angle)};
        piece->setPosition(way.x * halfBox.width, way.y * halfBox.height);
        addChild(piece);
        float reach = (i % 2 == 0 ? 34.0f : 22.0f) * scale;
        piece->runAction(engine::Spawn::create(
            {engine::MoveBy::create(kSeconds, {way.x * reach, way.y * reach}),
             engine::Sequence::create({engine::DelayTime::create(kSeconds / 2),
                                       engine::FadeTo::create(kSeconds / 2, 0)})}));
    }
    runAction(engine::Sequence::create({engine::DelayTime::create(kSeconds),
                                        engine::CallFunc::create([this] { removeFromParent(); })}));
    return true;
}
