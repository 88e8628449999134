/*
 * Forwards each request to the host activity as one Java string; the call's result is dropped, so
 * callers learn of failure only through the log.
 */
#include "src/bridge/InAppPurchase.h"

#include "src/bridge/HostActivity.h"

void InAppPurchase::execInAppPurchase(const std::string& productId) {
    callHostActivity(true, "execInAppPurchase", "(Ljava/lang/String;)V", {productId},
                     "execInAppPurchase_fail");
}

void InAppPurchase::getPurchaseItemInfoListAsync(const std::string& productIds) {
    callHostActivity(true, "getPurchaseItemInfoListAsync", "(Ljava/lang/String;)V", {productIds},
                     "getPurchaseItemInfoList_fail");
}
