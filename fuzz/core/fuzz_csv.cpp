// A master file as loadSomeCSV parses it, then read the way the game reads its tables: lookups
// by id, fields past the end of short rows, and the exchange sort by a column.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/Log.h"
#include "src/core/VeskUtil.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::setQuiet(true);
    std::string text(reinterpret_cast<const char*>(data), size);
    engine::Array table = VeskUtil::parseCSVText(text);
    for (const engine::Value& row : table) {
        int id = VeskUtil::intFieldAt(row, 0);
        VeskUtil::getArrayFromMasteArrayById(id, table);
        VeskUtil::intFieldAt(row, 6);
        VeskUtil::createChLineString(VeskUtil::fieldAt(row, 1), VeskUtil::intFieldAt(row, 2));
        VeskUtil::separateStringByPos(VeskUtil::fieldAt(row, 2), VeskUtil::intFieldAt(row, 3));
        VeskUtil::createIdCountHash(VeskUtil::splitString(VeskUtil::fieldAt(row, 8), "+"));
    }
    // The sort is quadratic, as the lists it sorts are short.
    if (table.size() <= 64)
        VeskUtil::sortInfoArray(table, 5, true);
    engine::Log::takeRecent();
    return 0;
}
