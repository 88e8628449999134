#pragma once

#include <string>

// A saved game of its own for a headless run that names none, so a script never plays on the
// player's progress: a new folder under the temporary folder, removed with all it holds (the
// save, its journal and lock files) when this goes.
class TemporarySave {
public:
    TemporarySave() = default;
    TemporarySave(const TemporarySave&) = delete;
    TemporarySave& operator=(const TemporarySave&) = delete;
    ~TemporarySave() { remove(); }

    // The save's path in a new folder; empty (with a line on stderr) when none can be made.
    std::string make();
    void remove();

private:
    std::string folder_;
};
