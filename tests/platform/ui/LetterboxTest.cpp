#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/Letterbox.h"

namespace medal {
namespace {

struct WindowCase {
    Vec2 window;
    float scale;
    Vec2 viewportMin;  // pixels from the bottom-left
};

class LetterboxFit : public ::testing::TestWithParam<WindowCase> {};

TEST_P(LetterboxFit, KeepsThePortraitDesignWholeAndCentred) {
    const WindowCase& c = GetParam();
    const Letterbox box = Letterbox::Fit(c.window);
    EXPECT_FLOAT_EQ(box.scale, c.scale);
    EXPECT_NEAR(box.viewportMin.x, c.viewportMin.x, 1e-3f);
    EXPECT_NEAR(box.viewportMin.y, c.viewportMin.y, 1e-3f);

    // The design's corners land on the viewport's corners; the window's top-left is design top-left
    // only when there are no bars.
    const Vec2 topLeft = box.DesignToWindow({0.0f, 1280.0f});
    EXPECT_NEAR(topLeft.x, c.viewportMin.x, 1e-3f);
    EXPECT_NEAR(topLeft.y, c.viewportMin.y, 1e-3f);
    const Vec2 centre = box.WindowToDesign(c.window * 0.5f);
    EXPECT_NEAR(centre.x, 360.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 640.0f, 1e-3f);
    const Vec2 pixel{c.window.x * 0.3f, c.window.y * 0.8f};
    const Vec2 back = box.DesignToWindow(box.WindowToDesign(pixel));
    EXPECT_NEAR(back.x, pixel.x, 1e-3f);
    EXPECT_NEAR(back.y, pixel.y, 1e-3f);

    // The camera viewport of the same fit, as the fractions a camera takes.
    const Vec4 n = box.NormalizedViewport();
    const float r = (c.window.x / c.window.y) / (720.0f / 1280.0f);
    if (r >= 1.0f) {
        EXPECT_NEAR(n.x, (1.0f - 1.0f / r) * 0.5f, 1e-5f);
        EXPECT_NEAR(n.z, 1.0f / r, 1e-5f);
        EXPECT_NEAR(n.w, 1.0f, 1e-5f);
    } else {
        EXPECT_NEAR(n.y, (1.0f - r) * 0.5f, 1e-5f);
        EXPECT_NEAR(n.w, r, 1e-5f);
        EXPECT_NEAR(n.z, 1.0f, 1e-5f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, LetterboxFit,
    ::testing::Values(WindowCase{{720, 1280}, 1.0f, {0, 0}},
                      WindowCase{{1080, 1920}, 1.5f, {0, 0}},
                      WindowCase{{1080, 2340}, 1.5f, {0, 210}},     // tall phone: bars above and below
                      WindowCase{{1920, 1080}, 0.84375f, {656.25f, 0}},  // landscape desktop
                      WindowCase{{360, 1280}, 0.5f, {0, 320}}));

TEST(LetterboxPointer, ClicksOnTheBarsFallOutsideTheDesign) {
    const Letterbox box = Letterbox::Fit({1920, 1080});
    EXPECT_FALSE(box.InDesign(box.WindowToDesign({100, 540})));
    EXPECT_TRUE(box.InDesign(box.WindowToDesign({960, 540})));
    // Window rows run down, design units up: the top row of the window is the top of the design.
    EXPECT_NEAR(box.WindowToDesign({960, 0}).y, 1280.0f, 1e-3f);
    EXPECT_NEAR(box.WindowToDesign({960, 1080}).y, 0.0f, 1e-3f);
}

TEST(LetterboxPointer, AMinimisedWindowStillMaps) {
    const Letterbox box = Letterbox::Fit({0, 0});
    EXPECT_GT(box.scale, 0.0f);
    const Vec2 p = box.WindowToDesign({0, 0});
    EXPECT_FALSE(std::isnan(p.x));
    EXPECT_FALSE(std::isnan(p.y));
}

}  // namespace
}  // namespace medal
