/*
 * Shows the saved money amount as a number centred on a window picture and changes it by a signed
 * amount. The view keeps no copy: updatePrice reads the saved value afresh, and addPrice writes it
 * first and then redraws through updatePrice.
 */
#include "src/ui/CurrentMoneyView.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/scene/Label.h"
#include "src/core/SavedKeys.h"
#include "src/core/VeskUtil.h"
#include "src/ui/ViewHelper.h"

engine::Ref<CurrentMoneyView> CurrentMoneyView::create() {
    engine::Ref<CurrentMoneyView> view = engine::make<CurrentMoneyView>();
    return view->init() ? view : nullptr;
}

bool CurrentMoneyView::init() {
    ViewHelper::setSpriteTexture(this, "Images/common/money_window.png");
    engine::Ref<engine::Label> amount = ViewHelper::createTextLabel("0", 2, {0, 0, 0}, 20);
    addChild(amount, 0, kAmountTag);
    updatePrice();
    return true;
}

void CurrentMoneyView::updatePrice() {
    auto* amount = dynamic_cast<engine::Label*>(childByTag(kAmountTag));
    if (!amount)
        return;
    engine::Value money =
        VeskUtil::getValueFromUserDetaul(SAVED_KEY_CURRENT_MONEY, VeskUtil::kIntValue);
    amount->setString(money.isNull() ? "0" : std::to_string(money.asInt()));
    // setCenter measures the label, so it has to run after the new text is set.
    ViewHelper::setCenter(amount, 120, 21);
}

void CurrentMoneyView::addPrice(int delta) {
    // Both operands are widened first, so the sum cannot overflow an int; 30 saved with a delta of
    // -50 gives -20, stored as 0.
    int64_t money =
        int64_t{VeskUtil::getIntValueUserDefault(SAVED_KEY_CURRENT_MONEY)} + int64_t{delta};
    // Never below 0, and a huge gain stops at the largest amount rather than wrapping round.
    auto stored = static_cast<int>(std::clamp<int64_t>(money, 0, INT_MAX));
    VeskUtil::setValueToUserDefault(SAVED_KEY_CURRENT_MONEY, stored, VeskUtil::kIntValue);
    updatePrice();
}
