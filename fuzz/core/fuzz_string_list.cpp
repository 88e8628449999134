// A stored string list (the floors' saved lists): any stored text reads as a list, and that
// list, written back, reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/platform/SettingsStore.h"
#include "src/core/VeskUtil.h"

namespace {
constexpr const char* kKey = "SAVED_KEY_ACTIVE_CHARA_LISTS";

// The process id keeps fuzzers running side by side out of each other's store.
std::filesystem::path storeFolder() {
    return std::filesystem::temp_directory_path() /
           ("fuzz_string_list_" + std::to_string(getpid()));
}

void removeStore() {
    // Closed first, so the database is not open while its folder is deleted.
    engine::SettingsStore::shared().close();
    std::filesystem::remove_all(storeFolder());
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setQuiet(true);
    // Process ids get reused, so a folder left by an earlier run could otherwise supply old data.
    std::filesystem::remove_all(storeFolder());
    if (!engine::SettingsStore::shared().open((storeFolder() / "settings.sqlite").string()))
        std::abort();
    std::atexit(removeStore);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Written as a plain string, so the bytes reach the list reader without passing through the
    // list writer.
    engine::SettingsStore::shared().setString(
        kKey, std::string(reinterpret_cast<const char*>(data), size));
    engine::Value list = VeskUtil::getValueFromUserDetaul(kKey, VeskUtil::kStringListValue);
    if (!list.isArray())
        std::abort();
    // Replaces the raw input under the same key. The lists are compared rather than the texts, so
    // the writer may spell a list differently from the input.
    VeskUtil::setValueToUserDefault(kKey, list, VeskUtil::kStringListValue);
    if (VeskUtil::getValueFromUserDetaul(kKey, VeskUtil::kStringListValue) != list)
        std::abort();
    engine::Log::takeRecent();
    return 0;
}
