#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Where F12 puts its pictures: the player's pictures folder as xdg-user-dir names it, else the
// home folder, else the working folder; the file is named after the local date and time.
class ScreenshotFolder {
public:
    // What `xdg-user-dir PICTURES` answers, run from PATH without a shell; none when it is not
    // installed, fails or answers no absolute path.
    static std::optional<std::string> askXdg();
    // The folder from the answer and HOME (null when unset): the first that is a folder.
    static std::string choose(const std::optional<std::string>& pictures, const char* home);
    // "tenkoro-2027-01-02-163012.png" (local time) in the folder.
    static std::string pathFor(const std::string& folder, uint32_t now);
};
