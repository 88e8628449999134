#include "app/AssetFolders.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#ifndef TENKORO_ASSETS_DIR
#define TENKORO_ASSETS_DIR "build/assets"
#endif

namespace fs = std::filesystem;

std::vector<std::string> AssetFolders::searchPaths(const std::string& given) {
    std::vector<std::string> folders;
    if (!given.empty())
        folders.push_back(given);
    if (const char* env = std::getenv("TENKORO_ASSETS"))
        folders.push_back(env);
    folders.push_back(fallback());
    return folders;
}

std::string AssetFolders::fallback() {
    std::string beside = installed();
    return beside.empty() ? TENKORO_ASSETS_DIR : beside;
}

// The program's own file, wherever it was started from and however it was named.
std::string AssetFolders::installed() {
    std::error_code error;
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error)
        return "";
    fs::path folder =
        (program.parent_path().parent_path() / "share" / "tenkoro").lexically_normal();
    return fs::is_directory(folder, error) ? folder.string() : "";
}
