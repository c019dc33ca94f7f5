/*
 * Drives DynamicResolution with made-up frame times and checks the scale that comes out. The tests
 * build a fresh object, feed it busy times given as fractions of one frame budget, and read back
 * scale() and framesBeforeUp(). No clock or renderer takes part, so the number and order of the
 * calls are the whole input.
 */
#include "platform/render/DynamicResolution.h"

#include <gtest/gtest.h>

namespace medal {
namespace {

constexpr float kBudget = 1.0f / 30.0f;

void Frames(DynamicResolution& r, int n, float busy) {
    for (int i = 0; i < n; ++i) r.FrameTimed(busy, kBudget);
}

TEST(DynamicResolution, FramesThatFitKeepTheFullPicture) {
    DynamicResolution r;
    Frames(r, 200, 0.9f * kBudget);
    EXPECT_FLOAT_EQ(r.scale(), 1.0f);
}

TEST(DynamicResolution, OneLateFrameAloneDoesNotShrinkThePicture) {
    DynamicResolution r;
    Frames(r, 30, 0.5f * kBudget);
    r.FrameTimed(1.2f * kBudget, kBudget);
    EXPECT_FLOAT_EQ(r.scale(), 1.0f);
}

TEST(DynamicResolution, LateFramesShrinkItOneStepAFrameDownToHalf) {
    DynamicResolution r;
    Frames(r, 3, 1.5f * kBudget);
    const float afterThree = r.scale();
    EXPECT_LT(afterThree, 1.0f);
    // One step per late frame is the most allowed, so three frames may take off at most three
    // steps; the small margin covers float rounding.
    EXPECT_GE(afterThree, 1.0f - 3 * DynamicResolution::STEP - 1e-4f);
    Frames(r, 100, 3.0f * kBudget);
    EXPECT_NEAR(r.scale(), DynamicResolution::MIN_SCALE, 1e-4f);
}

TEST(DynamicResolution, RoomToSpareGrowsItBackStepByStep) {
    DynamicResolution r;
    Frames(r, 100, 3.0f * kBudget);
    ASSERT_NEAR(r.scale(), DynamicResolution::MIN_SCALE, 1e-4f);
    // Stops one frame short of the run, so that the single roomy frame fed next is what completes
    // it.
    Frames(r, DynamicResolution::FRAMES_BEFORE_UP - 1, 0.3f * kBudget);
    EXPECT_NEAR(r.scale(), DynamicResolution::MIN_SCALE, 1e-4f) << "grew before a run of roomy frames";
    Frames(r, 1, 0.3f * kBudget);
    EXPECT_NEAR(r.scale(), DynamicResolution::MIN_SCALE + DynamicResolution::STEP, 1e-4f);
    Frames(r, 40 * DynamicResolution::FRAMES_BEFORE_UP, 0.3f * kBudget);
    EXPECT_FLOAT_EQ(r.scale(), 1.0f);
}

TEST(DynamicResolution, FramesBetweenRoomAndLateHoldTheScale) {
    DynamicResolution r;
    Frames(r, 4, 2.0f * kBudget);
    const float held = r.scale();
    Frames(r, 500, 0.8f * kBudget);
    EXPECT_FLOAT_EQ(r.scale(), held);
}

// The frame's cost jumps at a scale (the shadows grow back there): roomy below it, late at it.
void CostJumpsAt(DynamicResolution& r, float jump, int frames, int& late) {
    for (int i = 0; i < frames; ++i) {
        // The scale is reached by repeated steps and may land a hair under the jump; without the
        // margin that frame would count as roomy.
        const bool over = r.scale() >= jump - 1e-4f;
        // Adds 1 for a late frame and 0 otherwise. The count is never reset here, so the caller
        // starts it at zero.
        late += over;
        r.FrameTimed((over ? 1.4f : 0.5f) * kBudget, kBudget);
    }
}

TEST(DynamicResolution, AStepUpThatRunsLateAtOnceIsTriedAgainEverLessOften) {
    DynamicResolution r;
    Frames(r, 100, 3.0f * kBudget);
    ASSERT_NEAR(r.scale(), DynamicResolution::MIN_SCALE, 1e-4f);
    const float jump = 0.75f;
    int lateFirst = 0, lateLater = 0;
    CostJumpsAt(r, jump, 600, lateFirst);
    EXPECT_GT(r.framesBeforeUp(), DynamicResolution::FRAMES_BEFORE_UP);
    CostJumpsAt(r, jump, 600, lateLater);
    EXPECT_LT(lateLater, lateFirst) << "each try at the step waits longer";
    // The division is in integers and gives 15, so at most 14 of the second 600 frames may be
    // late.
    EXPECT_LT(lateLater, 600 / 40) << "one bounce in ten seconds at most, a few late frames each";
    EXPECT_NEAR(r.scale(), jump - DynamicResolution::STEP, DynamicResolution::STEP + 1e-4f)
        << "the steps below the jump were all taken";
}

TEST(DynamicResolution, WhenTheStepHoldsAgainTheWayUpIsAsQuickAsEver) {
    DynamicResolution r;
    Frames(r, 100, 3.0f * kBudget);
    int late = 0;
    CostJumpsAt(r, 0.75f, 400, late);
    ASSERT_GT(r.framesBeforeUp(), DynamicResolution::FRAMES_BEFORE_UP);
    // Sized by the longest wait there can be, so it is enough whatever wait the bounces left
    // behind.
    Frames(r, 40 * DynamicResolution::MOST_FRAMES_BEFORE_UP, 0.3f * kBudget);
    EXPECT_FLOAT_EQ(r.scale(), 1.0f);
    EXPECT_EQ(r.framesBeforeUp(), DynamicResolution::FRAMES_BEFORE_UP);
}

TEST(DynamicResolution, UncappedFramesHaveNoBudgetAndChangeNothing) {
    DynamicResolution r;
    r.FrameTimed(1.0f, 0.0f);
    EXPECT_FLOAT_EQ(r.scale(), 1.0f);
}

}  // namespace
}  // namespace medal
