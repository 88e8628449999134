/*
 * Builds the single global object on first use and answers questions about the player's progress.
 * The master tables, pack list and boost start are held in memory, while stocks, levels, cards and
 * states are read from the settings store on each call and clamped on the way in or out. Start-up
 * loads the tables first, groups the characters from them, settles the share boost and then fills
 * in absent settings. Store reports arrive through setPurchaseItemInfo, and the shop reads them
 * back through getPuchaseItemByCashInfo.
 */
#include "src/core/VeskGlobalData.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/core/Runtime.h"
#include "src/core/DesignSpace.h"
#include "src/core/SavedKeys.h"
#include "src/core/VeskUtil.h"

using engine::Array;
using engine::Dict;
using engine::Value;

namespace {

constexpr int kMaxStaffLevel = 5;
constexpr int kMaxSpeakerLevel = 8;
constexpr int kHiredState = 2;
// A share reward keeps the boost running this long.
constexpr uint32_t kShareBoostSeconds = 60;
constexpr uint32_t kShareRewardRetrySeconds = 2;
// Subtracted from the current time when no appearance date is saved, so a first start looks as if
// the last one was 20 minutes ago.
constexpr uint32_t kSessionAppearBackdate = 1200;
constexpr uint32_t kSelectionBackdate = 600;

// Indexed by company number, like the image prefixes below; both tables need kLastCompany + 1
// entries, since the range checks let kLastCompany through.
constexpr int kCompanyUnlockHireCounts[] = {0, 100, 30, 30, 8, 100, 400, 0, 200};
constexpr const char* kCompanyImagePrefixes[] = {"dummy",   "hikarie", "markcity", "dqn",  "hills",
                                                 "midtown", "meguro",  "chiyoda",  "ginko"};
constexpr const char* kCharacterTable = "csv/character_master.csv";
constexpr const char* kMaterialTable = "csv/material_master.csv";
constexpr const char* kRecipeHintTable = "csv/recipe_hint_master.csv";

constexpr int kLastCompany = 8;
constexpr int kOwnCompany = 100;

engine::Ref<VeskGlobalData>& instance() {
    static engine::Ref<VeskGlobalData> data;
    return data;
}

void setInt(const std::string& key, int value) {
    VeskUtil::setValueToUserDefault(key, value, VeskUtil::kIntValue);
}

void setString(const std::string& key, const std::string& value) {
    VeskUtil::setValueToUserDefault(key, value, VeskUtil::kStringValue);
}

bool isAbsent(const std::string& key, int type) {
    return VeskUtil::getValueFromUserDetaul(key, type).isNull();
}

std::string timeText(uint32_t seconds) {
    return std::to_string(seconds);
}

// Stays a Value because addMaterialStock has to tell an absent word (null) from a word whose stock
// is 0.
Value storedStock(const std::string& key) {
    return VeskUtil::getIntValueWithin(key, 0, VeskGlobalData::kMaxMaterialStock);
}

// Takes 64-bit input so that callers can add first and clamp afterwards without overflowing an
// int.
int clampToInt(int64_t value, int64_t low, int64_t high) {
    return static_cast<int>(std::clamp(value, low, high));
}

}  // namespace

VeskGlobalData* VeskGlobalData::sharedManager() {
    if (!instance()) {
        // Kept before init so that nothing run from init can build a second one.
        instance() = engine::Ref<VeskGlobalData>(new VeskGlobalData());
        engine::Runtime::atReset(&VeskGlobalData::purgeSharedManager);
        instance()->init();
    }
    return instance().get();
}

void VeskGlobalData::purgeSharedManager() {
    instance().reset();
}

engine::Size VeskGlobalData::getWinSize() {
    float width = DesignSpace::kWidth * DesignSpace::scale();
    return {width, width * 1.5f};
}

void VeskGlobalData::init() {
    initCanvas();
    loadTables();
    buildCompanyStudentGroups();
    // The saved start has to be in place before the poll, which drops a boost that ran out while
    // the game was closed or replaces it when a share reward is waiting.
    shareBoostStart = VeskUtil::getTimeValueUserDefault(SAVED_KEY_BOOST_TIME);
    pollShareBoost();
    writeSessionDefaults();
    writeSelectionDefaults();
    purchaseItemInfo.clear();
    purchaseItems = Dict{{"magic_card_10", 10}, {"magic_card_30", 30}, {"magic_card_50", 50}};
}

void VeskGlobalData::initCanvas() {
    engine::Size win = engine::Director::shared().winSize();
    float canvasHeight = getWinSize().height;
    screenScale = scaleX = DesignSpace::scale();
    scaleY = canvasHeight / 480.0f;
    // Half of the height left over around the canvas, with the leftover cut to whole points first.
    // A 320 x 568 window has a 480 canvas, so the offset is 88 * 0.5 = 44.
    canvasOffset = {0, std::trunc(win.height - canvasHeight) * 0.5f};
}

// Reads the files directly instead of going through sharedManager(), so the check can run before
// the global object exists. A file holding nothing but blanks and line ends counts as unreadable.
std::string VeskGlobalData::unreadableTable() {
    for (const char* table : {kCharacterTable, kMaterialTable, kRecipeHintTable}) {
        std::optional<std::string> text = engine::FileUtils::readText(table);
        if (!text || text->find_first_not_of(" \t\r\n") == std::string::npos)
            return table;
    }
    return "";
}

void VeskGlobalData::loadTables() {
    characterTable = VeskUtil::loadSomeCSV(kCharacterTable);
    materialTable = VeskUtil::loadSomeCSV(kMaterialTable);
    recipeHintTable = VeskUtil::loadSomeCSV(kRecipeHintTable);
}

// Groups character ids by two of their columns: a row with 3 at index 6 and 1 at index 7 puts its
// id, at index 0, into the group "3_1". Ids keep the table's order within a group.
void VeskGlobalData::buildCompanyStudentGroups() {
    companyStudentGroups.clear();
    for (const Value& row : characterTable) {
        std::string key = std::to_string(VeskUtil::intFieldAt(row, 6)) + "_" +
                          std::to_string(VeskUtil::intFieldAt(row, 7));
        Value* group = companyStudentGroups.find(key);
        if (!group) {
            companyStudentGroups.set(key, Array{});
            // The earlier lookup returned null, so the new group has to be found again before an
            // id can be added to it.
            group = companyStudentGroups.find(key);
        }
        group->asArray().emplace_back(VeskUtil::intFieldAt(row, 0));
    }
}

// Only absent dates are written; a saved one must survive every restart, or the time since the
// last appearance would start over.
void VeskGlobalData::writeSessionDefaults() {
    for (const char* key : {SAVED_KEY_LAST_COMPANY_MATERIAL_APPEAR_DATE,
                            SAVED_KEY_LAST_STUDENT_MATERIAL_APPEAR_DATE}) {
        if (isAbsent(key, VeskUtil::kStringValue)) {
            setString(key, timeText(engine::Clock::now() - kSessionAppearBackdate));
        }
    }
}

// Gives each of the three numbered slots its hire terms, count and last date. Each key is checked
// by itself, so a slot with only some of them saved keeps those and gains the others.
void VeskGlobalData::writeSelectionDefaults() {
    for (int n = 1; n <= 3; ++n) {
        std::string terms = VeskUtil::numberedKey(SAVED_KEY_CURRENT_HIRE_TERMS, n);
        if (isAbsent(terms, VeskUtil::kStringValue))
            setString(terms, "0");
        std::string counts = VeskUtil::numberedKey(SAVED_KEY_ACTIVE_SELECTION_COUNTS, n);
        if (isAbsent(counts, VeskUtil::kIntValue))
            setInt(counts, 0);
        std::string dates = VeskUtil::numberedKey(SAVED_KEY_LAST_SELECTION_DATES, n);
        if (isAbsent(dates, VeskUtil::kStringValue)) {
            setString(dates, timeText(engine::Clock::now() - kSelectionBackdate));
        }
    }
}

Value VeskGlobalData::getCharaInfo(int id) {
    if (id < 0)
        return Value();
    return VeskUtil::getArrayFromMasteArrayById(id, sharedManager()->characterTable);
}

Value VeskGlobalData::getMaterialInfo(int id) {
    return VeskUtil::getArrayFromMasteArrayById(id, sharedManager()->materialTable);
}

int VeskGlobalData::getTutorialState(int step) {
    return VeskUtil::getIntValueUserDefault(VeskUtil::numberedKey(SAVED_KEY_TUTORIAL, step));
}

void VeskGlobalData::setTutorialState(int step) {
    setInt(VeskUtil::numberedKey(SAVED_KEY_TUTORIAL, step), 1);
}

// An edited level above the highest the game has reads as that one: the staff and the speaker
// are built one per level. A 0 stays 0, as an absent level does: start-up raises both to 1.
int VeskGlobalData::checkArchive(int n) {
    // Other upgrade numbers have no ceiling of their own. A stored 9 reads as 5 for n = 1 and as 8
    // for n = 2.
    int highest = n == 1 ? kMaxStaffLevel : n == 2 ? kMaxSpeakerLevel : INT_MAX;
    return VeskUtil::getIntValueWithin(VeskUtil::numberedKey(SAVED_KEY_ARCHIVE, n), 0, highest)
        .asInt(0);
}

void VeskGlobalData::setArchive(int n, int value) {
    setInt(VeskUtil::numberedKey(SAVED_KEY_ARCHIVE, n), value);
}

int VeskGlobalData::getCharaState(int id) {
    return VeskUtil::getIntValueWithin(VeskUtil::numberedKey(SAVED_KEY_CHARA_STATE, id), 0,
                                       kHiredState)
        .asInt(0);
}

int VeskGlobalData::getMaterialStock(int id) {
    return storedStock(VeskUtil::numberedKey(SAVED_KEY_MATERIAL_STATE, id)).asInt(0);
}

bool VeskGlobalData::addMaterialStock(int id, int delta) {
    std::string key = VeskUtil::numberedKey(SAVED_KEY_MATERIAL_STATE, id);
    Value before = storedStock(key);
    // Summed in 64 bits, then clamped: 990 + 20 is saved as 999, and 5 - 8 as 0.
    int64_t stock = int64_t{before.asInt(0)} + delta;
    setInt(key, clampToInt(stock, 0, kMaxMaterialStock));
    // Judged by the key as it was before the write. A word used down to 0 still has its key, so
    // finding it again gives false.
    return before.isNull();
}

Dict VeskGlobalData::checkAndGetMaterialStateFromRecipeIds(const std::string& recipe,
                                                           bool withStock) {
    Dict states;
    for (const auto& [id, need] : VeskUtil::createIdCountHash(VeskUtil::splitString(recipe, "+"))) {
        int stock = getMaterialStock(VeskUtil::parseInt(id));
        // With a need of 2, a stock of 1 gives 0 and a stock of 5 gives 2; withStock reports 1 and
        // 5 instead.
        states.set(id, withStock ? stock : (stock >= need.asInt() ? need.asInt() : 0));
    }
    return states;
}

// Asks for needs rather than stocks, because only in that form does a 0 mean a shortage. A recipe
// that yields no entries counts as covered.
bool VeskGlobalData::checkIsEnoughMaterialFromRecipeIds(const std::string& recipe) {
    for (const auto& [id, value] : checkAndGetMaterialStateFromRecipeIds(recipe, false)) {
        if (value.asInt() == 0)
            return false;
    }
    return true;
}

int VeskGlobalData::getCurrentPurchaseItemValue() {
    return VeskUtil::getIntValueUserDefault(SAVED_KEY_BOOST_ITEM);
}

void VeskGlobalData::addPurchaseItemValue(int delta) {
    int64_t cards = int64_t{getCurrentPurchaseItemValue()} + delta;
    setInt(SAVED_KEY_BOOST_ITEM, clampToInt(cards, 0, INT_MAX));
}

void VeskGlobalData::setReviewBonusFlag(int value) {
    setInt(SAVED_KEY_REVIEW_FLAG, value);
}

bool VeskGlobalData::pollingShareBoost() {
    return sharedManager()->pollShareBoost();
}

bool VeskGlobalData::pollShareBoost() {
    uint32_t now = engine::Clock::now();
    // The host marks a completed share in the store; the reward is granted once, the mark
    // cleared and the card added in one save, so a kill can neither lose it nor grant it twice.
    // A refused save is tried again a little later, not on every frame.
    if (now >= shareRewardRetryAt_ &&
        VeskUtil::getIntValueUserDefault(SAVED_KEY_IS_BOOST_DONE) != 0) {
        VeskUtil::SaveBatch batch;
        setInt(SAVED_KEY_IS_BOOST_DONE, 0);
        setString(SAVED_KEY_BOOST_TIME, timeText(now));
        addPurchaseItemValue(1);
        // The boost in memory starts only once the save has gone through. After a refusal
        // shareBoostStart is left as it was, and the next attempt waits until two seconds from
        // now.
        if (!batch.end()) {
            shareRewardRetryAt_ = now + kShareRewardRetrySeconds;
            return false;
        }
        shareBoostStart = now;
        return true;
    }
    // A start of 0 means no boost is running. At exactly 60 seconds the boost still holds; at 61
    // it ends. The subtraction is unsigned, so a clock set back to before the start wraps to a
    // huge age and ends the boost as well.
    if (shareBoostStart != 0 && now - shareBoostStart > kShareBoostSeconds)
        shareBoostStart = 0;
    return false;
}

int VeskGlobalData::getCompanyUnlockHireCount(int company) {
    if (company < 1 || company > kLastCompany)
        return 0;
    return kCompanyUnlockHireCounts[company];
}

std::string VeskGlobalData::getCompanyImagePrefix(int company) {
    if (company == kOwnCompany)
        return "ore";
    if (company < 0 || company > kLastCompany)
        return "dummy";
    return kCompanyImagePrefixes[company];
}

Dict VeskGlobalData::getPuchaseItemByCashInfo() {
    const Dict& info = sharedManager()->purchaseItemInfo;
    // Once setPurchaseItemInfo has run, its lists are returned without an "isFailed" entry, even
    // if no known product was in the report.
    if (!info.empty())
        return info;
    return Dict{{"itemList", Array{10, 30, 50}},
                {"cashList", Array{"100円", "200円", "300円"}},
                {"isFailed", 1}};
}

// Sorts the card counts and then maps each one back to its product id. The counts must differ from
// pack to pack: two equal ones would both find the first product and list its id twice.
Value VeskGlobalData::getPurchaseItemIds(bool joined) {
    const Dict& items = sharedManager()->purchaseItems;
    Array counts;
    for (const auto& [id, count] : items)
        counts.emplace_back(std::to_string(count.asInt()));
    Array ids;
    for (const Value& count : VeskUtil::sortCCArray(counts, true)) {
        int wanted = VeskUtil::parseInt(count.asString());
        auto first = std::find_if(items.begin(), items.end(),
                                  [&](const Dict::Entry& e) { return e.second.asInt() == wanted; });
        // The search cannot run off the end, since each wanted count was taken from the same
        // items.
        ids.emplace_back(first->first);
    }
    if (joined)
        return VeskUtil::joinArray(ids, "@");
    return ids;
}

// Expects entries joined by "@", each with its fields joined by "#": the product id first and the
// price third. The two lists are parallel, so a price belongs to the pack at the same index, and
// both follow the order of purchaseItems, not of the text.
void VeskGlobalData::setPurchaseItemInfo(const std::string& text) {
    std::vector<Array> entries;
    for (const Value& entry : VeskUtil::splitString(text, "@")) {
        Array fields = VeskUtil::splitString(entry.asString(), "#");
        // The price is read from index 2 further down, so shorter entries must not get past this
        // point.
        if (fields.size() < 3) {
            engine::Log::write("purchase info: entry without a price skipped: \"" +
                               entry.asString() + "\"");
            continue;
        }
        entries.push_back(std::move(fields));
    }
    VeskGlobalData* data = sharedManager();
    Array itemList;
    Array cashList;
    for (const Dict::Entry& product : data->purchaseItems) {
        auto first = std::find_if(entries.begin(), entries.end(), [&](const Array& fields) {
            return fields[0].asString() == product.first;
        });
        // A product the report leaves out is left out of both lists, which keeps their indexes in
        // step. Reported ids that are not in purchaseItems are ignored, and the first of two
        // entries for one id wins.
        if (first == entries.end())
            continue;
        itemList.push_back(product.second);
        cashList.push_back((*first)[2]);
    }
    data->purchaseItemInfo.set("itemList", std::move(itemList));
    data->purchaseItemInfo.set("cashList", std::move(cashList));
}
