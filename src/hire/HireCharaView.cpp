#include "src/hire/HireCharaView.h"

#include "src/core/SavedKeys.h"
#include "src/core/VeskGlobalData.h"
#include "src/core/VeskUtil.h"
#include "src/ui/ViewHelper.h"

namespace {

int charaState(int id) {
    return VeskUtil::getIntValueUserDefault(VeskUtil::numberedKey(SAVED_KEY_CHARA_STATE, id));
}

}  // namespace

engine::Ref<HireCharaView> HireCharaView::createWithParam(const engine::Dict& params) {
    engine::Ref<HireCharaView> view = engine::make<HireCharaView>();
    return view->init(params) ? view : nullptr;
}

bool HireCharaView::init(const engine::Dict& params) {
    sink_ = params.get("parent").as<VeskCallBack>();
    charaId_ = params.get("charaId").asInt();
    slot_ = params.get("charaIndexNumber").asInt();
    ViewHelper::setContentSize(this, 150, 150);
    setAnchorPoint({0.5f, 0.5f});
    int column = slot_ % 5 == 0 ? 5 : slot_ % 5;
    int row = (slot_ - 1) / 5;
    float x = 40.0f + 60 * (column - 1);
    float y = 255.0f + (column == 2 || column == 4 ? 150 : 165) - 30 * row;
    setPosition(ViewHelper::getScalePos(x, y));
    setZOrder(static_cast<int>(-y));
    engine::Value row0 = VeskGlobalData::getCharaInfo(charaId_);
    engine::Ref<engine::Sprite> picture =
        engine::Sprite::create("Images/charas/c_" + VeskUtil::fieldAt(row0, 4) + ".png");
    ViewHelper::setScale(picture, 150, 150);
    ViewHelper::setCenter(picture, 75, 75);
    addChild(picture, 0, 10026);
    isNew_ = charaState(charaId_) == 1;
    bool reborn = params.get("isReborn").asInt() != 0;
    state_ = reborn ? 1 : 0;
    setOpacity(reborn ? 255 : 0);
    return true;
}

void HireCharaView::onFrame(uint32_t) {
    if (state_ == 0) {
        if (frameCounter_ == 0)
            ViewHelper::viewFade(this, 0.2f, true);
        if (++frameCounter_ >= 12) {
            state_ = 1;
            frameCounter_ = 0;
        }
    } else if (state_ == 2) {
        ViewHelper::viewFade(this, 0.3f, false);
        frameCounter_ = 0;
        state_ = 3;
    } else if (state_ == 3) {
        engine::Ref<HireCharaView> keep(this);
        if (frameCounter_ == 0 && sink_)
            sink_->eventFromView("onCharaPicked", keep);
        if (++frameCounter_ == 25) {
            state_ = 4;
            if (sink_)
                sink_->eventFromView("onCharaDisappear", keep);
        }
    }
}

bool HireCharaView::onPicked() {
    if (state_ != 1)
        return false;
    state_ = 2;
    frameCounter_ = 0;
    if (isNew_ && charaState(charaId_) == 2)
        isNew_ = false;
    return true;
}
