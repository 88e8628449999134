#pragma once

#include <string>

// The Java host's store: buying a business-card pack and asking for the packs' prices. The
// answers come back through the root scene's native call-back.
class InAppPurchase {
public:
    static void execInAppPurchase(const std::string& productId);
    // Product ids joined by "@".
    static void getPurchaseItemInfoListAsync(const std::string& productIds);
};
