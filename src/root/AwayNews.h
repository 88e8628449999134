#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the saved state says happened while the player was away: the floors only catch up when
// they are next opened, so this reads the same lists and times they will read.
class AwayNews {
public:
    // Shorter absences are not worth a word.
    static constexpr uint32_t kMinAwaySeconds = 600;

    uint32_t awaySeconds = 0;
    // Selections whose end fell in the time away.
    int finishedSelections = 0;
    // Students on the floor, and those whose selection has ended and who step in next.
    int studentsWaiting = 0;
    // Words the session room holds for the player when it is next opened.
    int wordsWaiting = 0;

    // From the store, for an absence from lastSeen to now.
    static AwayNews read(uint32_t lastSeen, uint32_t now);
    // The session room's rule: one word a category for every full 16 s, up to its free slots.
    static int wordsDue(uint32_t lastAppear, uint32_t now, int freeSlots);
    // "2時間5分", "3日と4時間", "12分".
    static std::string awayText(uint32_t seconds);

    bool worthTelling() const;
    // The panel's lines, the time away first; a count of 0 is left out.
    std::vector<std::string> lines() const;
};
