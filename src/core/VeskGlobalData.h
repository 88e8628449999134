#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/base/Value.h"

class VeskRootLayer;

// The one global object of the game: the cached master tables, the screen metrics, the share
// boost and purchase information that live only in memory, and the accessors of the saved
// progress (word stock, business cards, tutorial steps, upgrade levels, recipe checks).
class VeskGlobalData : public engine::Object {
public:
    // Created with its tables and defaults on the first call.
    static VeskGlobalData* sharedManager();
    // Drops the global object; the next sharedManager() builds it afresh. The runtime reset
    // calls it.
    static void purgeSharedManager();

    // The first master table that cannot be read whole (missing, unreadable or without a
    // row), or "" when every one can. The saved floors are judged against these tables: a game
    // must not start without them.
    static std::string unreadableTable();

    // (W, 1.5 W): the window width in points and the height of the 480-unit canvas.
    static engine::Size getWinSize();

    // Master rows, or null.
    static engine::Value getCharaInfo(int id);
    static engine::Value getMaterialInfo(int id);

    static int getTutorialState(int step);
    static void setTutorialState(int step);
    // Upgrade level n (1 staff, up to 5; 2 speaker, up to 8); 0 when absent.
    static int checkArchive(int n);
    static void setArchive(int n, int value);

    // The most of one word a player can hold.
    static constexpr int kMaxMaterialStock = 999;
    // A student's state: 0 never met, 1 form discovered, 2 hired.
    static int getCharaState(int id);
    static int getMaterialStock(int id);
    // Adds to the stock within 0..999; true when the word had never been found before.
    static bool addMaterialStock(int id, int delta);
    // Word id ("%d") to the stock (withStock) or to the need when the stock covers it, else 0.
    static engine::Dict checkAndGetMaterialStateFromRecipeIds(const std::string& recipe,
                                                              bool withStock);
    static bool checkIsEnoughMaterialFromRecipeIds(const std::string& recipe);

    // Business cards.
    static int getCurrentPurchaseItemValue();
    static void addPurchaseItemValue(int delta);
    static void setReviewBonusFlag(int value);
    // True on the one call that grants the reward of a completed share.
    static bool pollingShareBoost();

    static int getCompanyUnlockHireCount(int company);
    static std::string getCompanyImagePrefix(int company);

    // The store's business-card packs, or the fallback with "isFailed" = 1.
    static engine::Dict getPuchaseItemByCashInfo();
    // Product ids by card count, smallest first: one "@"-joined string when joined, else an array.
    static engine::Value getPurchaseItemIds(bool joined);
    static void setPurchaseItemInfo(const std::string& text);

    VeskRootLayer* rootLayer = nullptr;  // set by the root scene; not owned
    bool saveFailureShown = false;       // the player has been told once this launch
    float screenScale = 1;
    uint32_t shareBoostStart = 0;
    engine::Array characterTable;
    engine::Array materialTable;
    engine::Array recipeHintTable;
    engine::Dict companyStudentGroups;
    engine::Dict purchaseItemInfo;
    engine::Dict purchaseItems;
    float scaleX = 1;
    float scaleY = 1;
    engine::Vec2 canvasOffset;

private:
    VeskGlobalData() = default;
    void init();
    void initCanvas();
    void loadTables();
    void buildCompanyStudentGroups();
    void writeSessionDefaults();
    void writeSelectionDefaults();
    bool pollShareBoost();

    uint32_t shareRewardRetryAt_ = 0;
};
