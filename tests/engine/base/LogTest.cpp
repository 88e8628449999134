#include "engine/base/Log.h"

#include <gtest/gtest.h>

namespace {

// Past its bound the log keeps the newest lines, oldest first, however often it wrapped, and a
// look empties it.
TEST(LogTest, AFullLogKeepsTheNewestLinesInOrder) {
    engine::Log::setQuiet(true);
    engine::Log::takeRecent();
    for (int total : {3, 10000, 10001, 25003}) {
        for (int i = 0; i < total; ++i)
            engine::Log::write("line " + std::to_string(i));
        std::vector<std::string> lines = engine::Log::takeRecent();
        int kept = std::min(total, 10000);
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(kept)) << total;
        EXPECT_EQ(lines.front(), "line " + std::to_string(total - kept)) << total;
        EXPECT_EQ(lines.back(), "line " + std::to_string(total - 1)) << total;
        EXPECT_EQ(lines[kept / 2], "line " + std::to_string(total - kept + kept / 2)) << total;
    }
    EXPECT_TRUE(engine::Log::takeRecent().empty());
}

}  // namespace
