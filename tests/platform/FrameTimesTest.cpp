/*
 * Feeds frame times into a histogram and checks its percentiles, which are exact only to one bin,
 * and its count of frames over budget.
 */
#include "platform/FrameTimes.h"

#include <gtest/gtest.h>

namespace medal {
namespace {

TEST(FrameTimes, MedianAndTailOfTheFramePeriods) {
    FrameTimes t;
    // These periods equal their budget and do not count as over it. Of 100 frames the 99th in
    // order is the 80 ms one.
    for (int i = 0; i < 98; ++i) t.Add(33.3f, 20.0f, 33.3f);
    t.Add(80.0f, 70.0f, 33.3f);
    t.Add(120.0f, 110.0f, 33.3f);
    EXPECT_EQ(t.frames(), 100);
    EXPECT_NEAR(t.PeriodPercentile(0.5f), 33.3f, FrameTimes::BIN_MS);
    EXPECT_NEAR(t.PeriodPercentile(0.99f), 80.0f, FrameTimes::BIN_MS);
    EXPECT_NEAR(t.PeriodPercentile(1.0f), 120.0f, FrameTimes::BIN_MS);
    EXPECT_EQ(t.framesOverBudget(), 2);
}

TEST(FrameTimes, NoFramesNoFigures) {
    FrameTimes t;
    EXPECT_EQ(t.PeriodPercentile(0.5f), 0.0f);
    EXPECT_EQ(t.framesOverBudget(), 0);
}

TEST(FrameTimes, UncappedFramesAreNeverOverBudgetAndHugeOnesLandInTheLastBin) {
    FrameTimes t;
    // A budget of 0 means uncapped.
    t.Add(5000.0f, 5000.0f, 0.0f);
    EXPECT_EQ(t.framesOverBudget(), 0);
    EXPECT_NEAR(t.PeriodPercentile(0.5f), FrameTimes::BINS * FrameTimes::BIN_MS, FrameTimes::BIN_MS);
}

}  // namespace
}  // namespace medal
