/*
 * Checks the easing function, which maps a progress from 0 to 1 to an eased value for a chosen
 * curve. One test walks the whole range of curves for their exact ends and for clamping, a table
 * compares single points with reference values, and a last test checks the middle of the curves
 * that ease at both ends.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/tween/Ease.h"

namespace medal {
namespace {

// Upper bound of the loop below, which casts the integers from 0 up to this one to Ease. A curve
// placed after it in the enum would not be visited.
constexpr Ease kLast = Ease::InOutBounce;

TEST(EaseCurves, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
    for (int e = 0; e <= static_cast<int>(kLast); ++e) {
        const auto ease = static_cast<Ease>(e);
        // Compared exactly, not within a tolerance, so that an eased movement starts and stops
        // right on its end values. Curves built from sines or powers can otherwise miss 1 by a
        // rounding error.
        EXPECT_EQ(EaseValue(ease, 0.0f), 0.0f) << e;
        EXPECT_EQ(EaseValue(ease, 1.0f), 1.0f) << e;
        EXPECT_EQ(EaseValue(ease, -0.5f), 0.0f) << e;  // progress is clamped
        EXPECT_EQ(EaseValue(ease, 1.5f), 1.0f) << e;
    }
}

struct EaseCase {
    Ease ease;
    float p;
    float expected;
};

class EaseValues : public ::testing::TestWithParam<EaseCase> {};

// Reference values worked out by hand from the curves' textbook definitions.
TEST_P(EaseValues, MatchTheStandardCurve) {
    // The tolerance covers the table's values, rounded to seven decimals, and the rounding of
    // float arithmetic.
    EXPECT_NEAR(EaseValue(GetParam().ease, GetParam().p), GetParam().expected, 2e-5f);
}

// Points are chosen to reach different branches. InOutQuad at 0.75 is in its second half: 1 - (2 *
// 0.25)^2 / 2 = 0.875. OutBounce at 0.2 is in its first arc: 7.5625 * 0.2^2 = 0.3025. InBounce
// mirrors OutBounce, 1 - 0.765625 = 0.234375, and InOutBounce at 0.25 is half of that, 0.1171875.
// The back and elastic curves leave the range from 0 to 1 on purpose, so results must not be
// clamped.
INSTANTIATE_TEST_SUITE_P(Curves, EaseValues, ::testing::Values(
    EaseCase{Ease::Linear, 0.3f, 0.3f},
    EaseCase{Ease::InSine, 0.5f, 0.2928932f},
    EaseCase{Ease::OutSine, 0.5f, 0.7071068f},
    EaseCase{Ease::InOutSine, 0.25f, 0.1464466f},
    EaseCase{Ease::InQuad, 0.5f, 0.25f},
    EaseCase{Ease::OutQuad, 0.5f, 0.75f},
    EaseCase{Ease::InOutQuad, 0.25f, 0.125f},
    EaseCase{Ease::InOutQuad, 0.75f, 0.875f},
    EaseCase{Ease::InCubic, 0.5f, 0.125f},
    EaseCase{Ease::OutCubic, 0.5f, 0.875f},
    EaseCase{Ease::InOutCubic, 0.25f, 0.0625f},
    EaseCase{Ease::InQuart, 0.5f, 0.0625f},
    EaseCase{Ease::OutQuart, 0.5f, 0.9375f},
    EaseCase{Ease::InOutQuart, 0.75f, 0.96875f},
    EaseCase{Ease::InQuint, 0.5f, 0.03125f},
    EaseCase{Ease::OutQuint, 0.5f, 0.96875f},
    EaseCase{Ease::InOutQuint, 0.25f, 0.015625f},
    EaseCase{Ease::InExpo, 0.5f, 0.03125f},
    EaseCase{Ease::OutExpo, 0.5f, 0.96875f},
    EaseCase{Ease::InOutExpo, 0.25f, 0.015625f},
    EaseCase{Ease::InCirc, 0.5f, 0.1339746f},
    EaseCase{Ease::OutCirc, 0.5f, 0.8660254f},
    EaseCase{Ease::InOutCirc, 0.75f, 0.9330127f},
    EaseCase{Ease::InBack, 0.5f, -0.0876975f},
    EaseCase{Ease::OutBack, 0.5f, 1.0876975f},
    EaseCase{Ease::InOutBack, 0.25f, -0.0996818f},
    EaseCase{Ease::InElastic, 0.5f, -0.015625f},
    EaseCase{Ease::OutElastic, 0.5f, 1.015625f},
    EaseCase{Ease::InOutElastic, 0.5f, 0.5f},
    EaseCase{Ease::InBounce, 0.5f, 0.234375f},
    EaseCase{Ease::OutBounce, 0.5f, 0.765625f},
    EaseCase{Ease::OutBounce, 0.2f, 0.3025f},
    EaseCase{Ease::InOutBounce, 0.25f, 0.1171875f}));

// The two halves of these curves meet at 0.5, so a wrong scale or offset in the half used there
// shows up as a jump. InOutElastic is not in this list; the table above holds its middle value.
TEST(EaseCurves, InOutCurvesPassTheMiddleAtOneHalf) {
    for (Ease e : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart,
                   Ease::InOutQuint, Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack,
                   Ease::InOutBounce})
        EXPECT_NEAR(EaseValue(e, 0.5f), 0.5f, 1e-6f) << static_cast<int>(e);
}

}  // namespace
}  // namespace medal
