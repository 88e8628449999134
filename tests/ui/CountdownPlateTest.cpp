/*
 * Checks the countdown text on both sides of the one-minute line.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "src/ui/CountdownPlate.h"

namespace {

TEST(CountdownPlate, SaysTheSecondsToGoAndMinutesPastOne) {
    // Under a minute the seconds stand as they are; from 60 on they are padded to two digits, so
    // 125 becomes 2 minutes and 05.
    const std::vector<std::pair<uint32_t, std::string>> cases = {{0, "あと0秒"},
                                                                 {12, "あと12秒"},
                                                                 {59, "あと59秒"},
                                                                 {60, "あと1分00秒"},
                                                                 {125, "あと2分05秒"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(CountdownPlate::text(seconds), text) << seconds;
}

}  // namespace
