#pragma once

#include "engine/base/Dict.h"
#include "src/company/TouchClaimLayer.h"
#include "src/ui/VeskCallBack.h"

// The question before a business-card pack is bought with real money: "OK" hands the pack's item
// number to the shop list, "no" only closes. Nothing behind it responds while it is open.
class PurchaseItemConfirmView : public TouchClaimLayer {
public:
    static constexpr int kMessageTag = 10025;
    static constexpr int kNoButtonTag = 10026;
    static constexpr int kOkButtonTag = 10027;

    // Parameters: "purchaseType" and "objId" (the item number, counted from 1), boxed integers.
    static engine::Ref<PurchaseItemConfirmView> create(const engine::Dict& params,
                                                       VeskCallBack* sink);

    virtual bool init(const engine::Dict& params, VeskCallBack* sink);
    void onPurchaseSomething();
    void onClosePurchaseItemConfirmView();

    int purchaseType() const { return purchaseType_; }
    int itemNumber() const { return itemNumber_; }

private:
    void addButton(const char* path, const char* name, float x, int tag,
                   void (PurchaseItemConfirmView::*handler)());
    // Lets go of the touches, tells the sink that the question closes and leaves.
    void close(const engine::Value& object);

    int purchaseType_ = 0;
    int itemNumber_ = 0;
};
