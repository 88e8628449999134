#pragma once

#include <array>

#include "engine/base/Value.h"

// The weighted draw of the word that comes up next on the session floor. Words of the newest
// speaker levels, words named by found recipe hints and words the player holds few of weigh
// more; a word drawn often weighs less. Word ids are 0 to 49; rows of the master outside that
// range take no part (logged once).
class HuntMaterialChooser {
public:
    static constexpr int kIdCount = 50;
    // The word used when no word can be drawn.
    static constexpr int kFallbackId = 11;

    // Reads the stock and the found hints from the store.
    void load(int speakerLevel);

    // The word's weight for a row of the word master (1 to 32).
    int weightOf(const engine::Value& row) const;
    // Draws a word of the category (1 company, 2 student) and counts the draw.
    int getSomeMaterialId(int category);

    static bool isValidId(int id) { return id >= 0 && id < kIdCount; }
    int drawCount(int id) const { return isValidId(id) ? drawCounts_[id] : -1; }
    int hinted(int id) const { return isValidId(id) ? hintedWords_[id] : 0; }
    int speakerLevel() const { return speakerLevel_; }

private:
    bool isCandidate(const engine::Value& row, int category) const;

    int speakerLevel_ = 1;
    std::array<int, kIdCount> hintedWords_{};
    std::array<int, kIdCount> drawCounts_{};
};
