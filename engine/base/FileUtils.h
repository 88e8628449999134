#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// Finds asset files ("csv/character_master.csv", "Images/bg.png") in the search folders.
class FileUtils {
public:
    static void setSearchPaths(std::vector<std::string> folders);
    static void addSearchPath(const std::string& folder);
    static const std::vector<std::string>& searchPaths();
    // The full path of an existing file: absolute paths as they are, relative ones looked up in
    // the search folders in order. Empty when the file is nowhere.
    static std::string fullPath(const std::string& path);
    static bool exists(const std::string& path) { return !fullPath(path).empty(); }
    // The whole file as bytes, or nothing when it cannot be found or read.
    static std::optional<std::string> readText(const std::string& path);
};

}  // namespace engine
