#pragma once

#include <string>

#include "engine/base/Dict.h"
#include "src/company/TouchClaimLayer.h"
#include "src/ui/VeskCallBack.h"

// The question before an upgrade is bought with 人事力: more hiring staff (kind 1) or a better
// session speaker (kind 2), with the current and next level, the price and what it brings. At the
// highest level it only says so and offers a close button.
class MyCompanyPurchaseItemView : public TouchClaimLayer {
public:
    static constexpr int kStaffKind = 1;
    static constexpr int kSpeakerKind = 2;
    static constexpr int kLevelLineTag = 10025;
    static constexpr int kPriceTag = 10026;
    static constexpr int kNoOrCloseButtonTag = 10027;
    static constexpr int kYesButtonTag = 10028;

    // Parameters: "objId", the upgrade kind as a boxed integer.
    static engine::Ref<MyCompanyPurchaseItemView> create(const engine::Dict& params,
                                                         VeskCallBack* sink);
    // The price of going up from level c, or 0 when c is the highest level of the kind.
    static int priceFor(int kind, int level);
    // The "(現在…)" line for the kind at level c.
    static std::string levelLine(int kind, int level);

    virtual bool init(const engine::Dict& params, VeskCallBack* sink);
    void onPurchaseSomething();
    void onCloseMyCompanyPurchaseItemView();

    int kind() const { return kind_; }
    int price() const { return price_; }

private:
    void addPanel();
    void addTexts(int level);
    void addPrice();
    void addButtons();
    void addButton(const char* path, const char* name, float x, int tag,
                   void (MyCompanyPurchaseItemView::*handler)());

    int kind_ = 0;
    int price_ = 0;
};
