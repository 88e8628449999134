#include <gtest/gtest.h>

#include "engine/base/Clock.h"

namespace {

TEST(Clock, VirtualClockMovesOnlyWhenAdvancedWithoutDrift) {
    engine::Clock::useVirtual(1000);
    EXPECT_EQ(engine::Clock::now(), 1000u);
    for (int i = 0; i < 59; ++i)
        engine::Clock::advance(1.0 / 60);
    EXPECT_EQ(engine::Clock::now(), 1000u);
    engine::Clock::advance(1.0 / 60);
    EXPECT_EQ(engine::Clock::now(), 1001u);
    // A day of frames lands on the day, not seconds past it.
    engine::Clock::useVirtual(0);
    for (int i = 0; i < 86400 * 60; ++i)
        engine::Clock::advance(1.0 / 60);
    EXPECT_EQ(engine::Clock::now(), 86400u);
    engine::Clock::useReal();
    EXPECT_GT(engine::Clock::now(), 1700000000u);
}

}  // namespace
