/*
 * Evaluates keyframe curves at chosen times and compares the results with hand-worked Hermite
 * values. A table of cases runs on one shared three-key curve, whose keys are handed over out of
 * time order, so the curve has to sort them itself. Single tests then cover the ready-made shapes,
 * steps, key replacement and the empty curve. The last one passes a curve to a tween as its ease
 * and steps it by hand through the fixture.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "platform/tween/AnimationCurve.h"

namespace medal {
namespace {

struct CurveCase {
    const char* name;
    float time;
    float value;
};

// Keys (0, 0) flat, (1, 2) rising at slope 3 on both sides, (3, 1) flat.
AnimationCurve ThreeKeys() { return AnimationCurve({{3, 1, 0, 0}, {0, 0, 0, 0}, {1, 2, 3, 3}}); }

class CurveValue : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveValue, IsTheKeysValueAtAKeyTheHermiteBetweenAndHeldOutside) {
    EXPECT_NEAR(ThreeKeys().Evaluate(GetParam().time), GetParam().value, 1e-5f) << GetParam().name;
}

// Between (0, 0, out 0) and (1, 2, in 3) at s: 2 * (3s^2 - 2s^3) + 3 * (s^3 - s^2).
INSTANTIATE_TEST_SUITE_P(ThreeKeys, CurveValue,
                         ::testing::Values(CurveCase{"before the first key", -1.0f, 0.0f},
                                           CurveCase{"first key", 0.0f, 0.0f},
                                           CurveCase{"a quarter", 0.25f, 2 * (0.1875f - 0.03125f) + 3 * (0.015625f - 0.0625f)},
                                           CurveCase{"a half", 0.5f, 2 * 0.5f + 3 * (0.125f - 0.25f)},
                                           CurveCase{"middle key", 1.0f, 2.0f},
                                           // span 2: h00 * 2 + h10 * 2 * 3 + h01 * 1 at s = 0.5
                                           CurveCase{"between the last two", 2.0f, 0.5f * 2 + 0.125f * 2 * 3 + 0.5f * 1},
                                           CurveCase{"last key", 3.0f, 1.0f},
                                           CurveCase{"after the last key", 9.0f, 1.0f}));

TEST(AnimationCurve, LinearIsAStraightLineAndEaseInOutIsFlatAtBothEnds) {
    const AnimationCurve line = AnimationCurve::Linear(0, 1, 2, 5);
    // The arguments are start time, start value, end time and end value, so the slope is (5 - 1) /
    // (2 - 0) = 2.
    for (float t : {0.0f, 0.3f, 1.0f, 1.7f, 2.0f}) EXPECT_NEAR(line.Evaluate(t), 1 + 2 * t, 1e-5f);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-6f);
    // 3 * 0.01^2 - 2 * 0.01^3 is about 0.0003, where a straight line would already be at 0.01.
    EXPECT_LT(ease.Evaluate(0.01f), 0.001f);  // slope 0 at the start
    EXPECT_GT(ease.Evaluate(0.99f), 0.999f);
}

TEST(AnimationCurve, AnInfiniteTangentHoldsTheValueAsAStep) {
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve step({{0, 0, 0, inf}, {1, 1, inf, 0}});
    // An infinite slope put into the Hermite sum would give infinity or NaN, so such a segment
    // must be handled apart from the others.
    EXPECT_EQ(step.Evaluate(0.99f), 0.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 1.0f);
}

TEST(AnimationCurve, AKeyAddedAtATimeAlreadyKeyedReplacesItAndNoKeysReadZero) {
    AnimationCurve curve;
    EXPECT_EQ(curve.Evaluate(0.5f), 0.0f);
    curve.AddKey({1, 4});
    curve.AddKey({0, 0});
    curve.AddKey({1, 2});
    // Three adds leave two keys in time order, and at time 1 the later value 2 has replaced 4.
    ASSERT_EQ(curve.keys().size(), 2u);
    EXPECT_EQ(curve.keys()[0].time, 0.0f);
    EXPECT_EQ(curve.Evaluate(1.0f), 2.0f);
}

using CurveTween = testing::TweenFixture;

TEST_F(CurveTween, ACurveFromTheSceneEasesATween) {
    // Overshoots to 1.2 at 0.6 of the way, then settles on the end.
    const AnimationCurve overshoot({{0, 0, 0, 0}, {0.6f, 1.2f, 0, 0}, {1, 1, 0, 0}});
    float value = 0.0f, highest = 0.0f;
    tweens.Value(nullptr, 0.0f, 10.0f, 1.0f, [&](float v) {
        value = v;
        highest = std::max(highest, v);
    }).SetEase(overshoot.AsEase());
    // Sixty frames reach the peak at 10 * 1.2 = 12, so the ease may not be clamped to 1.
    Run(0.6, 0.01f);
    EXPECT_NEAR(value, 12.0f, 0.05f);
    Run(0.4, 0.01f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_NEAR(highest, 12.0f, 0.05f);
}

}  // namespace
}  // namespace medal
