/*
 * Builds one snapshot of what waits for the player by reading saved values and master data,
 * without writing any. The read first parses the hiring floor into counts and a set of busy
 * characters, then tests companies, character rows, upgrades and session words against it. Helpers
 * that depend on time take the same moment, so their answers agree with each other. They also pass
 * along the earliest later second at which an answer could change, which ends up in changesAt.
 */
#include "src/root/WaitingWork.h"

#include <algorithm>
#include <set>
#include <string>

#include "src/company/MyCompanyPurchaseItemView.h"
#include "src/core/SavedKeys.h"
#include "src/core/VeskGlobalData.h"
#include "src/core/VeskUtil.h"
#include "src/hire/HireFloorList.h"
#include "src/hunt/HuntScene.h"

namespace {

constexpr int kCompanies = 8;
constexpr int kFormsPerStaff = 3;
// These kinds index both the archive level and the price, and are returned unchanged as
// affordableUpgrade, so the numbers must stay in step with its 1 and 2.
constexpr int kStaff = 1;
constexpr int kSpeaker = 2;

int savedInt(const std::string& key) {
    return VeskUtil::getIntValueUserDefault(key);
}

int charaState(int id) {
    return savedInt(VeskUtil::numberedKey(SAVED_KEY_CHARA_STATE, id));
}

int companyState(int company) {
    return savedInt(VeskUtil::numberedKey(SAVED_KEY_COMPANY_STATES, company));
}

bool hintFound(int id) {
    engine::Value found = VeskUtil::getValueFromUserDetaul(
        VeskUtil::numberedKey(SAVED_KEY_FOUND_RECIPE_HINT_LIST, id), VeskUtil::kStringValue);
    return found.isString() && !found.asString().empty();
}

engine::Array savedList(const char* key) {
    return VeskUtil::getValueFromUserDetaul(key, VeskUtil::kStringListValue).asArray();
}

// The students standing and the forms under selection, by character id.
struct Floor {
    int standing = 0;
    int ended = 0;
    int selections = 0;
    // Holds ended selections as well as running ones, so a character with an unfinished outcome
    // cannot be put up again.
    std::set<int> busy;
    uint32_t nextEnd = UINT32_MAX;
};

Floor readFloor(uint32_t now) {
    Floor floor;
    for (const engine::Value& entry : savedList(SAVED_KEY_ACTIVE_CHARA_LISTS)) {
        if (auto student = HireFloorList::parseStudent(entry.asString())) {
            ++floor.standing;
            floor.busy.insert(student->charaId);
        }
    }
    for (const engine::Value& entry : savedList(SAVED_KEY_ACTIVE_SELECTION_LIST)) {
        // Entries that do not parse are skipped and take no selection place.
        if (auto selection = HireFloorList::parseSelection(entry.asString())) {
            ++floor.selections;
            // A selection is still running in its end second: with endTime 100 it counts as ended
            // from 101, which is why nextEnd is endTime + 1.
            floor.ended += selection->endTime < now ? 1 : 0;
            if (selection->endTime >= now)
                floor.nextEnd = std::min(floor.nextEnd, selection->endTime + 1);
            floor.busy.insert(selection->charaId);
        }
    }
    return floor;
}

bool hasMarkUp(int state) {
    return state == 1 || state == 2 || state == 5 || state == 9;
}

int firstCompanyToVisit() {
    for (int company = 1; company <= kCompanies; ++company) {
        if (hasMarkUp(companyState(company)))
            return company;
    }
    return 0;
}

int upgradeTheMoneyPays() {
    int money = savedInt(SAVED_KEY_CURRENT_MONEY);
    for (int kind : {kStaff, kSpeaker}) {
        // Staff is tried before the speaker, so it wins when the money pays for either. A price of
        // 0 or less is never offered.
        int price = MyCompanyPurchaseItemView::priceFor(kind, VeskGlobalData::checkArchive(kind));
        if (price > 0 && money >= price)
            return kind;
    }
    return 0;
}

// Words a category gets for the time since its last word: one for every whole 16 seconds
// beyond the first 16; nextOwed is when one more is owed.
int wordsOwed(const char* appearKey, uint32_t now, uint32_t& nextOwed) {
    engine::Value saved = VeskUtil::getValueFromUserDetaul(appearKey, VeskUtil::kStringValue);
    // Without a saved date the count starts at now, so nothing is owed yet.
    uint32_t last = saved.isString() ? VeskUtil::parseUnsigned(saved.asString()) : now;
    uint32_t elapsed = now - last;
    // The zero test keeps elapsed - 1 from wrapping around. With 16 seconds per word, 16 elapsed
    // give 0 words, 17 give 1 and 33 give 2.
    int owed = elapsed == 0 ? 0 : static_cast<int>((elapsed - 1) / HuntScene::kSpawnSeconds);
    // Computed in 64 bits so that a late date cannot wrap before the minimum caps it. With nothing
    // owed, the next word is due at last + 17.
    uint64_t next = uint64_t{last} + uint64_t{HuntScene::kSpawnSeconds} * (owed + 1) + 1;
    nextOwed = std::min<uint64_t>({nextOwed, next, UINT32_MAX});
    return owed;
}

bool categoryFull(int category, const char* listKey, const char* appearKey, uint32_t now,
                  uint32_t& nextOwed) {
    int slots = HuntScene::slotCountFor(category, VeskGlobalData::checkArchive(kSpeaker));
    auto words = static_cast<int>(savedList(listKey).size());
    // Owed words count as if already placed: 3 saved and 2 owed fill 5 slots.
    return words + wordsOwed(appearKey, now, nextOwed) >= slots;
}

bool everySlotTaken(uint32_t now, uint32_t& nextOwed) {
    // Both categories are read before they are combined, because a short-circuit would skip the
    // second one's update of nextOwed.
    bool company = categoryFull(HuntScene::kCompany, SAVED_KEY_ACTIVE_COMPANY_MATERIAL_LIST,
                                SAVED_KEY_LAST_COMPANY_MATERIAL_APPEAR_DATE, now, nextOwed);
    bool student = categoryFull(HuntScene::kStudent, SAVED_KEY_ACTIVE_STUDENT_MATERIAL_LIST,
                                SAVED_KEY_LAST_STUDENT_MATERIAL_APPEAR_DATE, now, nextOwed);
    return company && student;
}

}  // namespace

WaitingWork WaitingWork::read(uint32_t now) {
    WaitingWork work;
    work.firstTutorialDone = VeskGlobalData::getTutorialState(0) != 0;
    Floor floor = readFloor(now);
    work.studentsWaiting = floor.standing + floor.ended;
    work.companyToVisit = firstCompanyToVisit();
    // Ended selections still in the saved list hold their place. An archive value of 2 gives 6
    // places, so 5 selections leave one free and 6 leave none.
    bool placeFree = VeskGlobalData::checkArchive(kStaff) * kFormsPerStaff > floor.selections;
    for (const engine::Value& row : VeskGlobalData::sharedManager()->characterTable) {
        int id = VeskUtil::intFieldAt(row, 0);
        bool enough = VeskGlobalData::checkIsEnoughMaterialFromRecipeIds(VeskUtil::fieldAt(row, 8));
        int state = charaState(id);
        work.formCanBeMade = work.formCanBeMade || (state < 1 && enough && hintFound(id));
        work.formCanBePut =
            work.formCanBePut || (state == 1 && enough && placeFree && !floor.busy.count(id));
    }
    work.affordableUpgrade = upgradeTheMoneyPays();
    // Must be set before everySlotTaken, which only lowers the value it is given.
    work.changesAt = floor.nextEnd;
    work.sessionFloorFull = everySlotTaken(now, work.changesAt);
    work.hires = savedInt(SAVED_KEY_TOTAL_HIRE_COUNT);
    for (int company = 1; company <= kCompanies; ++company) {
        int at = VeskGlobalData::getCompanyUnlockHireCount(company);
        // The zero test lets the first locked company in whatever its count; the strict comparison
        // then keeps the earlier of equals, so counts 10, 5, 5 choose the second.
        if (companyState(company) == 0 && (work.nextCompany == 0 || at < work.nextUnlockAt)) {
            work.nextCompany = company;
            work.nextUnlockAt = at;
        }
    }
    return work;
}
