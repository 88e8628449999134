/*
 * Draws the next word at random, with a weight for each row of the master table. load must run
 * first: it takes the speaker level, the stock of held words and the words named in found hints
 * into two arrays indexed by word id. getSomeMaterialId then filters the table by category and
 * level, adds up the weights and picks a row. Each draw raises the word's count in memory, which
 * changes its weight for later draws.
 */
#include "src/hunt/HuntMaterialChooser.h"

#include <cstdlib>
#include <string>

#include "engine/base/Log.h"
#include "src/core/SavedKeys.h"
#include "src/core/VeskGlobalData.h"
#include "src/core/VeskUtil.h"
#include "src/hunt/MaterialListTableView.h"

namespace {

int rowId(const engine::Value& row) {
    return VeskUtil::intFieldAt(row, 0);
}

// A row whose id the arrays cannot hold is left out, with one log line per id.
bool usableRow(const engine::Value& row) {
    int id = rowId(row);
    if (HuntMaterialChooser::isValidId(id))
        return true;
    engine::Log::once(
        "hunt word id " + std::to_string(id),
        "session floor: word id " + std::to_string(id) + " is outside 0-49 and never comes up");
    return false;
}

}  // namespace

void HuntMaterialChooser::load(int speakerLevel) {
    speakerLevel_ = speakerLevel;
    hintedWords_.fill(0);
    // A word not held keeps -1, which weightOf treats as no bonus; its first draw raises it to 0.
    drawCounts_.fill(-1);
    VeskGlobalData* data = VeskGlobalData::sharedManager();
    for (const engine::Value& row : data->materialTable) {
        int id = rowId(row);
        if (usableRow(row) && MaterialListTableView::isMaterialHeld(id))
            drawCounts_[id] = VeskGlobalData::getMaterialStock(id);
    }
    for (const engine::Value& row : data->characterTable) {
        engine::Value found = VeskUtil::getValueFromUserDetaul(
            VeskUtil::numberedKey(SAVED_KEY_FOUND_RECIPE_HINT_LIST, rowId(row)),
            VeskUtil::kStringValue);
        if (found.isNull() || found.asString().empty())
            continue;
        // The eighth field joins word ids with a plus sign: "3+17" marks words 3 and 17.
        for (const engine::Value& part : VeskUtil::splitString(VeskUtil::fieldAt(row, 8), "+")) {
            int id = VeskUtil::parseInt(part.asString());
            if (isValidId(id))
                hintedWords_[id] = 1;
            else
                engine::Log::once("hunt hint id " + std::to_string(id),
                                  "session floor: recipe word " + std::to_string(id) +
                                      " is outside 0-49; not marked as hinted");
        }
    }
}

bool HuntMaterialChooser::isCandidate(const engine::Value& row, int category) const {
    return VeskUtil::intFieldAt(row, 6) == category &&
           VeskUtil::intFieldAt(row, 7) <= speakerLevel_ && usableRow(row);
}

// Counts of -1 and 6 to 9 leave the weight as it is. A hinted word of a recent level with count 0
// gets 10 + 22 = 32; an older one without a hint and with count 4 gets 5 - 3 + 3 = 5.
int HuntMaterialChooser::weightOf(const engine::Value& row) const {
    int id = rowId(row);
    int weight = VeskUtil::intFieldAt(row, 7) >= speakerLevel_ - 1 ? 10 : 5;
    if (hinted(id) == 0)
        weight -= 3;
    int d = drawCount(id);
    if (d == 0)
        weight += 22;
    else if (d == 1)
        weight += 18;
    else if (d == 2 || d == 3)
        weight += 8;
    else if (d == 4 || d == 5)
        weight += 3;
    else if (d >= 10)
        weight = 1;
    return weight;
}

int HuntMaterialChooser::getSomeMaterialId(int category) {
    const engine::Array& table = VeskGlobalData::sharedManager()->materialTable;
    long total = 0;
    for (const engine::Value& row : table) {
        if (isCandidate(row, category))
            total += weightOf(row);
    }
    int chosen = kFallbackId;
    if (total > 0) {
        // Each candidate owns a stretch of 0 to total - 1 as long as its weight. With weights 32,
        // 5 and 1, r = 34 falls in 32 to 36 and takes the second. Both loops must use the same
        // filter and weights, or r could miss every stretch.
        long r = lrand48() % total;
        long s = 0;
        for (const engine::Value& row : table) {
            if (!isCandidate(row, category))
                continue;
            int weight = weightOf(row);
            if (r >= s && r < s + weight) {
                chosen = rowId(row);
                break;
            }
            s += weight;
        }
    }
    if (isValidId(chosen))
        ++drawCounts_[chosen];
    return chosen;
}
