/*
 * Writes skipped entries as they come, up to kNamedLines, and leaves the rest to finish(), called
 * after the last skip.
 */
#include "src/core/SkippedEntryLog.h"

#include <utility>

#include "engine/base/Log.h"

SkippedEntryLog::SkippedEntryLog(std::string listName) : listName_(std::move(listName)) {}

void SkippedEntryLog::skip(const std::string& line) {
    if (++count_ <= kNamedLines)
        engine::Log::write(line);
}

void SkippedEntryLog::finish() {
    // After 13 skips this reports 3 more.
    if (count_ > kNamedLines)
        engine::Log::write(listName_ + ": " + std::to_string(count_ - kNamedLines) +
                           " more entries like these");
}
