#pragma once

#include <string>

#include "engine/base/Dict.h"
#include "engine/scene/MenuItem.h"
#include "src/ui/AlphaLayer.h"
#include "src/ui/VeskCallBack.h"

class CurrentMoneyView;

// The player's own company, opened from the city: more hiring staff, a better session speaker,
// single words bought with 人事力, and the business-card shop. While it is open the root scene
// hands it the store's answers, and it runs the one store purchase that may be under way.
class MyCompanyView : public AlphaLayer, public VeskCallBack {
public:
    static constexpr int kMoneyWindowTag = 10025;
    static constexpr int kCloseButtonTag = 10026;
    // Button n (1 to 4) carries the tag 10026 + n.
    static constexpr int kFirstUpgradeButtonTag = 10027;
    static constexpr int kLoadingViewTag = 10045;
    static constexpr int kCardShopTag = 10046;
    // How long the loading screen waits for the store's answer.
    static constexpr float kStoreAnswerSeconds = 120;

    static engine::Ref<MyCompanyView> create(const engine::Dict& params, VeskCallBack* sink);

    // The parameters are not read.
    virtual bool init(const engine::Dict& params, VeskCallBack* sink);
    void eventFromView(const std::string& name, const engine::Value& object) override;

    // Button 1 staff, 2 speaker, 3 words, 4 the card shop.
    void onButton(engine::MenuItem* sender);
    void onCloseMyCompanyView();
    // Starts the store purchase of the shop's pack with this item number (from 1).
    void execActualPurchaseEvent(int itemNumber);
    void onActualPurchaseDone();
    void onFailedPurchase();
    void onCancelPurchase();

    // Cards of the purchase under way, 0 when none.
    int pendingCardCount() const { return pendingCardCount_; }
    CurrentMoneyView* moneyWindow() const;

private:
    void addBackground();
    void addButtons();
    void addCloseButton();
    void addMoneyWindow();
    void setButtonsEnabled(bool enabled);
    void showCloseButton(bool shown);
    void openUpgrade(int kind);
    void openWordList();
    void placeCardShop(engine::Node* shop);
    void openCardShop();
    void onUpgradePaid(const engine::Value& object);
    void onWordBought(int wordId);
    void showWordFlash();
    // A store answer: taken for the purchase under way, or logged and dropped.
    void onStoreAnswer(const std::string& name, const engine::Value& object);
    void closeLoadingView();
    // The store kept the player waiting too long: the wait ends as a failed purchase.
    void onStoreSilent();
    // A success the store reports for a purchase that was taken as failed.
    bool takeLateSuccess(const std::string& name, const std::string& product);

    VeskCallBack* sink_ = nullptr;
    int pendingCardCount_ = 0;
    // The product asked of the store; empty once its answer is in.
    std::string pendingProductId_;
    // A purchase whose answer never came in time, and its cards: should the store still say it
    // went through, the cards are given.
    std::string lateProductId_;
    int lateCardCount_ = 0;
};
