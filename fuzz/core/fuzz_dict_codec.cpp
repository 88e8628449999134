// The stored dictionary text: whatever a broken or hand-edited store holds must read without
// harm, and what is read must write back to a text that reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/base/Log.h"
#include "src/core/VeskUtil.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::setQuiet(true);
    std::string text(reinterpret_cast<const char*>(data), size);
    engine::Dict dict = VeskUtil::unSerializeStringToHash(text);
    engine::Dict again = VeskUtil::unSerializeStringToHash(VeskUtil::serializeHashToString(dict));
    if (again != dict)
        std::abort();
    engine::Log::takeRecent();
    return 0;
}
