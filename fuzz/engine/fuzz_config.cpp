// Any bytes as the configuration file: every line is a value or a logged skip, never a crash,
// and every key that was read back is one the file could name.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/base/Log.h"
#include "engine/platform/AppConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::setQuiet(true);
    std::string text(reinterpret_cast<const char*>(data), size);
    engine::AppConfig config;
    config.loadText(text, "fuzz.conf");
    for (const auto& [key, value] : config.values()) {
        if (key.empty() || key.find('=') != std::string::npos ||
            value.find('\n') != std::string::npos)
            std::abort();
    }
    engine::Log::takeRecent();
    return 0;
}
