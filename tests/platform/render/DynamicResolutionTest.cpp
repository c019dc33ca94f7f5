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
    EXPECT_GE(afterThree, 1.0f - 3 * DynamicResolution::STEP - 1e-4f);
    Frames(r, 100, 3.0f * kBudget);
    EXPECT_NEAR(r.scale(), DynamicResolution::MIN_SCALE, 1e-4f);
}

TEST(DynamicResolution, RoomToSpareGrowsItBackStepByStep) {
    DynamicResolution r;
    Frames(r, 100, 3.0f * kBudget);
    ASSERT_NEAR(r.scale(), DynamicResolution::MIN_SCALE, 1e-4f);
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

TEST(DynamicResolution, UncappedFramesHaveNoBudgetAndChangeNothing) {
    DynamicResolution r;
    r.FrameTimed(1.0f, 0.0f);
    EXPECT_FLOAT_EQ(r.scale(), 1.0f);
}

}  // namespace
}  // namespace medal
