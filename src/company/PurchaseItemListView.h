#pragma once

#include "engine/base/Dict.h"
#include "engine/scene/MenuItem.h"
#include "src/company/TouchClaimLayer.h"
#include "src/ui/VeskCallBack.h"

class BusinessCardWindow;

// The business-card shop: the store's packs (cards and price) with a purchase button each, and
// the player's cards in a window that only shows. A purchase button opens the question; a
// confirmed pack goes to the sink (the company screen), which runs the store's transaction.
class PurchaseItemListView : public TouchClaimLayer, public VeskCallBack {
public:
    static constexpr int kCardWindowTag = 10025;
    static constexpr int kCloseButtonTag = 10026;
    static constexpr int kFirstPurchaseButtonTag = 10027;

    static engine::Ref<PurchaseItemListView> create(const engine::Dict& params, VeskCallBack* sink);

    // The parameters are not read; the packs come from the store's last report.
    virtual bool init(const engine::Dict& params, VeskCallBack* sink);
    void eventFromView(const std::string& name, const engine::Value& object) override;
    // A purchase button: the sender's tag is the pack's item number.
    void onPurchase(engine::MenuItem* sender);
    // The store sold a pack: the card count is shown again.
    void onPurchaseDone();
    void onClosePurchaseItemListView();

    BusinessCardWindow* cardWindow() const;

private:
    void addTexts();
    void addOffer(int index, int cards, const std::string& price, bool last);
    void addCardWindow();
};
