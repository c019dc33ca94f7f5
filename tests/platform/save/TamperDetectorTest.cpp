/*
 * Checks that values changed outside their setter are noticed and reported once. Each CheckedValue
 * is tied to the fixture's detector and does its check when read; the detector remembers a finding
 * and calls the handler given to Start, which here counts calls.
 */
#include "platform/save/TamperDetector.h"

#include <gtest/gtest.h>

#include "platform/save/CheckedValue.h"

namespace medal {
namespace {

struct TamperDetectorTest : ::testing::Test {
    TamperDetector detector;
    int reports = 0;
    void Start() {
        detector.Start([this] { ++reports; });
    }
};

TEST_F(TamperDetectorTest, ValuesChangedThroughTheirSetterAreNeverReported) {
    Start();
    CheckedValue<int> medals(detector, 500);
    CheckedValue<float> gauge(detector);
    for (int i = 0; i < 1000; ++i) {
        medals.Set(medals.Get() + i);
        gauge.Set(gauge.Get() + 0.1f);
    }
    // The loop adds 0 to 999, which is 499500, so the result is 500000.
    EXPECT_EQ(medals.Get(), 500 + 999 * 1000 / 2);
    EXPECT_FALSE(detector.detected());
    EXPECT_EQ(reports, 0);
}

TEST_F(TamperDetectorTest, AValueRewrittenBehindItsBackIsReportedOnce) {
    Start();
    CheckedValue<int> medals(detector, 500);
    CheckedValue<double> other(detector, 2.5);
    // The overwrite alone reports nothing; the finding comes with the next Get of this same value.
    medals.OverwriteForTest(999999);
    EXPECT_EQ(other.Get(), 2.5);
    EXPECT_EQ(reports, 0) << "an untouched value reports nothing";

    // Get returns the rewritten number, not the earlier 500, and the second read adds no second
    // report.
    EXPECT_EQ(medals.Get(), 999999);
    EXPECT_EQ(medals.Get(), 999999);
    EXPECT_TRUE(detector.detected());
    EXPECT_EQ(reports, 1);
}

TEST_F(TamperDetectorTest, AReportBeforeTheStartIsDeliveredAtTheStart) {
    CheckedValue<bool> flag(detector, false);
    flag.OverwriteForTest(true);
    (void)flag.Get();
    EXPECT_TRUE(detector.detected());
    EXPECT_EQ(reports, 0);
    // The finding was held while no handler existed, so Start itself must deliver it. The direct
    // Report afterwards must not call the handler again.
    Start();
    EXPECT_EQ(reports, 1);
    detector.Report();
    EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace medal
