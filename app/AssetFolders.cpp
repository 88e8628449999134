/*
 * Builds candidate paths from the running program's location and checks on disk only the installed
 * ones, so a build-tree path can come back without existing.
 */
#include "app/AssetFolders.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#ifndef TENKORO_ASSETS_DIR
#define TENKORO_ASSETS_DIR "build/assets"
#endif
#ifndef TENKORO_ICONS_DIR
#define TENKORO_ICONS_DIR "build/install/icons"
#endif
#ifndef TENKORO_APP_ID
#define TENKORO_APP_ID "tenkoro"
#endif

namespace fs = std::filesystem;

std::vector<std::string> AssetFolders::searchPaths(const std::string& given) {
    std::vector<std::string> folders;
    if (!given.empty())
        folders.push_back(given);
    if (const char* env = std::getenv("TENKORO_ASSETS"))
        folders.push_back(env);
    // Added even when a folder was given, so the list is never empty and the earlier entries come
    // first.
    folders.push_back(fallback());
    return folders;
}

std::string AssetFolders::fallback() {
    std::string beside = installed();
    return beside.empty() ? TENKORO_ASSETS_DIR : beside;
}

std::string AssetFolders::icon() {
    std::string file = std::string("128x128/apps/") + TENKORO_APP_ID + ".png";
    std::string beside = besideProgram("share/icons/hicolor/" + file);
    std::error_code error;
    // An empty path is no regular file, so an unknown program location also ends at the build's
    // icon. The macro must be a string literal, since it is joined to "/" before file is added.
    return fs::is_regular_file(beside, error) ? beside : TENKORO_ICONS_DIR "/" + file;
}

std::string AssetFolders::installed() {
    std::string folder = besideProgram("share/tenkoro");
    std::error_code error;
    // The error_code overload reports a failed lookup as false instead of throwing.
    return !folder.empty() && fs::is_directory(folder, error) ? folder : "";
}

// A path under the prefix the program's own file is in (PREFIX/bin/tenkoro), wherever it was
// started from and however it was named; empty when the program cannot tell its file.
std::string AssetFolders::besideProgram(const std::string& relative) {
    std::error_code error;
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error)
        return "";
    // Two parents drop the file name and its folder: /opt/bin/tenkoro with share/tenkoro gives
    // /opt/share/tenkoro.
    return (program.parent_path().parent_path() / relative).lexically_normal().string();
}
