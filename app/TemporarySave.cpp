/*
 * Makes a uniquely named folder and gives out a path inside it, keeping the folder's name both to
 * delete it later and as the sign that there is something to delete.
 */
#include "app/TemporarySave.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

std::string TemporarySave::make() {
    remove();
    std::error_code error;
    fs::path base = fs::temp_directory_path(error);
    if (error)
        base = "/tmp";
    std::string pattern = (base / "tenkoro-save-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    // mkdtemp writes the name it picked over the six X's, so it needs a writable, null-terminated
    // buffer.
    name.push_back('\0');
    if (!mkdtemp(name.data())) {
        std::fprintf(stderr, "tenkoro: cannot make a temporary save in %s (%s)\n",
                     base.string().c_str(), std::strerror(errno));
        return "";
    }
    folder_ = name.data();
    return (fs::path(folder_) / "settings.sqlite").string();
}

void TemporarySave::remove() {
    if (folder_.empty())
        return;
    std::error_code error;
    fs::remove_all(folder_, error);
    // Emptied so that the destructor after an explicit call finds nothing to do.
    folder_.clear();
}
