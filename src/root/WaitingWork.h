#pragma once

#include <cstdint>

// What waits for the player on the tabs, read from the saved state at one moment; nothing is
// written. The next goal and the tab marks are chosen from it.
class WaitingWork {
public:
    // The state as saved, seen at now (seconds since the epoch).
    static WaitingWork read(uint32_t now);

    bool firstTutorialDone = false;
    // Students standing on the hiring floor and those an ended selection brings there.
    int studentsWaiting = 0;
    // The first company, in company order, whose new-event mark is up; 0 for none.
    int companyToVisit = 0;
    // A found hint whose form is not made yet, with every word it needs in stock.
    bool formCanBeMade = false;
    // A made form whose student was never hired, not on the floor or under selection, with its
    // words in stock and a free selection place.
    bool formCanBePut = false;
    // 1 more hiring staff, 2 a better speaker, when the money pays for it; else 0.
    int affordableUpgrade = 0;
    // Every spawn slot of the session room holds a word (or would, on entering it).
    bool sessionFloorFull = false;
    int hires = 0;
    // The locked company with the lowest unlock count (the first of equals), 0 when none is
    // locked, and the total of hires that unlocks it.
    int nextCompany = 0;
    int nextUnlockAt = 0;
    // The first moment after the one read at which time alone changes what is read here (a
    // selection ends, a word is owed): until then, or until something is saved, it stays true.
    uint32_t changesAt = UINT32_MAX;
};
