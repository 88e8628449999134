/*
 * Resolves asset paths against one shared list of search folders and reads files whole. readText
 * goes through fullPath, which returns the first match, so the order of the folders sets which
 * file wins.
 */
#include "engine/base/FileUtils.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

namespace {
// Built on first use, so it is ready even for calls made during static initialisation.
std::vector<std::string>& folders() {
    static std::vector<std::string> f;
    return f;
}

bool isFile(const std::filesystem::path& p) {
    // With an error code, a failed check gives false instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}
}  // namespace

void FileUtils::setSearchPaths(std::vector<std::string> list) {
    folders() = std::move(list);
}

void FileUtils::addSearchPath(const std::string& folder) {
    folders().push_back(folder);
}

const std::vector<std::string>& FileUtils::searchPaths() {
    return folders();
}

std::string FileUtils::fullPath(const std::string& path) {
    if (path.empty())
        return {};
    std::filesystem::path p(path);
    if (p.is_absolute())
        return isFile(p) ? path : std::string();
    for (const auto& folder : folders()) {
        std::filesystem::path candidate = std::filesystem::path(folder) / p;
        if (isFile(candidate))
            return candidate.string();
    }
    return {};
}

std::optional<std::string> FileUtils::readText(const std::string& path) {
    std::string full = fullPath(path);
    if (full.empty())
        return std::nullopt;
    std::ifstream in(full, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream out;
    // An empty file gives an empty string, which callers can tell from nullopt.
    out << in.rdbuf();
    return out.str();
}

}  // namespace engine
