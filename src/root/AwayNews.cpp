/*
 * Counts what a returning player will find, from the saved lists and times. read gathers the
 * figures, worthTelling decides whether they deserve a panel and lines turns them into its text.
 * Words are worked out for each category from the time since the last one appeared, capped by the
 * free slots. Times are unsigned seconds, so lastSeen must not be later than now.
 */
#include "src/root/AwayNews.h"

#include <algorithm>
#include <set>

#include "src/core/SavedKeys.h"
#include "src/core/VeskUtil.h"
#include "src/hire/HireFloorList.h"
#include "src/hunt/HuntScene.h"

namespace {

uint32_t storedTime(const char* key) {
    return VeskUtil::parseUnsigned(
        VeskUtil::getValueFromUserDetaul(key, VeskUtil::kStringValue).asString());
}

// Slots below count that a saved word ("id_slot") already holds.
int freeSlots(const char* listKey, int count) {
    // A set, so two entries that name the same slot take it only once.
    std::set<int> used;
    engine::Array list =
        VeskUtil::getValueFromUserDetaul(listKey, VeskUtil::kStringListValue).asArray();
    for (const engine::Value& entry : list) {
        engine::Array parts = VeskUtil::splitString(entry.asString(), "_");
        // An entry without a slot part becomes -1 and takes no slot. With a count of 4, the
        // entries "12_0", "7_0" and "9_5" leave 3 slots free.
        int slot = parts.size() > 1 ? VeskUtil::parseInt(parts[1].asString()) : -1;
        if (slot >= 0 && slot < count)
            used.insert(slot);
    }
    return count - static_cast<int>(used.size());
}

int wordsWaitingIn(int category, uint32_t now) {
    bool company = category == HuntScene::kCompany;
    int count = HuntScene::slotCountFor(category, HuntScene::savedSpeakerLevel());
    const char* listKey =
        company ? SAVED_KEY_ACTIVE_COMPANY_MATERIAL_LIST : SAVED_KEY_ACTIVE_STUDENT_MATERIAL_LIST;
    const char* timeKey = company ? SAVED_KEY_LAST_COMPANY_MATERIAL_APPEAR_DATE
                                  : SAVED_KEY_LAST_STUDENT_MATERIAL_APPEAR_DATE;
    return AwayNews::wordsDue(storedTime(timeKey), now, freeSlots(listKey, count));
}

}  // namespace

AwayNews AwayNews::read(uint32_t lastSeen, uint32_t now) {
    AwayNews news;
    news.awaySeconds = now - lastSeen;
    news.studentsWaiting = HireFloorList::count(SAVED_KEY_ACTIVE_CHARA_LISTS);
    for (const engine::Value& entry : HireFloorList::read(SAVED_KEY_ACTIVE_SELECTION_LIST)) {
        std::optional<HireFloorList::Selection> form =
            HireFloorList::parseSelection(entry.asString());
        if (!form || form->endTime > now)
            continue;
        ++news.studentsWaiting;
        // With lastSeen 1000 and now 5000, an end at 3000 counts in both figures, an end at 900
        // only as a waiting student, and an end at 6000 in neither.
        news.finishedSelections += form->endTime > lastSeen;
    }
    news.wordsWaiting =
        wordsWaitingIn(HuntScene::kCompany, now) + wordsWaitingIn(HuntScene::kStudent, now);
    return news;
}

int AwayNews::wordsDue(uint32_t lastAppear, uint32_t now, int freeSlots) {
    uint32_t elapsed = now - lastAppear;
    // Zero is handled apart because 0 - 1 would wrap around. At an interval of 16 s, 16 elapsed
    // seconds give 15 / 16 = 0 words, 17 give 1 and 33 give 2.
    int due = elapsed == 0 ? 0 : static_cast<int>((elapsed - 1) / HuntScene::kSpawnSeconds);
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires.
    return std::clamp(due, 0, std::max(freeSlots, 0));
}

std::string AwayNews::awayText(uint32_t seconds) {
    uint32_t minutes = seconds / 60;
    uint32_t hours = minutes / 60;
    uint32_t days = hours / 24;
    // Minutes are dropped once a full day has passed: 97 hours read "4日と1時間", 48 hours just "2日".
    if (days > 0)
        return std::to_string(days) + "日" +
               (hours % 24 > 0 ? "と" + std::to_string(hours % 24) + "時間" : "");
    if (hours > 0)
        return std::to_string(hours) + "時間" +
               (minutes % 60 > 0 ? std::to_string(minutes % 60) + "分" : "");
    return std::to_string(minutes) + "分";
}

bool AwayNews::worthTelling() const {
    return awaySeconds >= kMinAwaySeconds &&
           (finishedSelections > 0 || studentsWaiting > 0 || wordsWaiting > 0);
}

std::vector<std::string> AwayNews::lines() const {
    std::vector<std::string> lines{awayText(awaySeconds) + "のあいだに"};
    if (finishedSelections > 0)
        lines.push_back("選考が" + std::to_string(finishedSelections) + "件終わりました");
    if (studentsWaiting > 0)
        lines.push_back("学生が" + std::to_string(studentsWaiting) + "人待っています");
    if (wordsWaiting > 0)
        lines.push_back("説明会に言霊が" + std::to_string(wordsWaiting) + "個集まっています");
    return lines;
}
