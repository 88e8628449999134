#pragma once

#include "engine/base/Dict.h"
#include "src/company/TouchClaimLayer.h"
#include "src/ui/VeskCallBack.h"

// The picture that covers the screen while the store handles a purchase: nothing behind it takes
// a touch until the company screen has the store's answer and closes it.
class PurchaseConnectionLoadingView : public TouchClaimLayer {
public:
    static constexpr int kPictureTag = 10025;

    static engine::Ref<PurchaseConnectionLoadingView> create(const engine::Dict& params,
                                                             VeskCallBack* sink);

    // The parameters are not read.
    virtual bool init(const engine::Dict& params, VeskCallBack* sink);
    void onClosePurchaseConnectionLoadingView();
};
