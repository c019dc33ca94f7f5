/*
 * Checks the viewport CameraAspect::Fit returns for a 720 x 1280 design on a screen of the same
 * shape, a taller one and a wider one.
 */
#include <gtest/gtest.h>

#include "core/CameraAspect.h"

namespace medal {
namespace {

struct AspectCase {
    Vec2 screen;
    ViewportRect expected;
};

class CameraAspectFit : public ::testing::TestWithParam<AspectCase> {};

// A bar is half of what the picture leaves free: 1280 x 1280 gives width 720 / 1280 = 0.5625 and x
// = (1 - 0.5625) / 2 = 0.21875.
TEST_P(CameraAspectFit, LetterboxesThePortraitDesign) {
    const ViewportRect r = CameraAspect::Fit(GetParam().screen, 720.0f, 1280.0f);
    const ViewportRect& e = GetParam().expected;
    EXPECT_NEAR(r.x, e.x, 1e-5f);
    EXPECT_NEAR(r.y, e.y, 1e-5f);
    EXPECT_NEAR(r.width, e.width, 1e-5f);
    EXPECT_NEAR(r.height, e.height, 1e-5f);
}

// 1080 x 2340: r = (1080 / 2340) / (720 / 1280) = 0.820513.
INSTANTIATE_TEST_SUITE_P(Screens, CameraAspectFit,
                         ::testing::Values(AspectCase{{1080.0f, 1920.0f}, {0.0f, 0.0f, 1.0f, 1.0f}},
                                           AspectCase{{1080.0f, 2340.0f}, {0.0f, 0.0897436f, 1.0f, 0.820513f}},
                                           AspectCase{{1280.0f, 1280.0f}, {0.21875f, 0.0f, 0.5625f, 1.0f}}));

}  // namespace
}  // namespace medal
