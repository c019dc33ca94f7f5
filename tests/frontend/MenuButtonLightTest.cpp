/*
 * Tests the light of the menu button, which takes its hue from the glow of the field frame. The
 * table of cases checks the colour calculation by itself; the last test runs the app, changes the
 * frame colour and reads the button's image a frame later, first with the menu closed and then
 * with it open.
 */
#include <gtest/gtest.h>

#include "FrontFixture.h"
#include "core/MaterialManager.h"
#include "frontend/MenuBanner.h"
#include "frontend/MenuButtonLight.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace medal {
namespace {

using testing::FrontFixture;
using testing::SaveFolder;

// The frame's glow, whether the button can be pressed, and the colour expected from the two.
struct GlowCase {
    Color glow;
    bool pressable;
    Color lit;
};
class LitColour : public ::testing::TestWithParam<GlowCase> {};

TEST_P(LitColour, TakesTheFrameGlowsHueAtFullBrightnessAndDimsWhenItCannotBePressed) {
    const GlowCase& c = GetParam();
    // Used when the glow is black and so has no hue to take over, as in the last case.
    const Color fallback{0.3f, 0.85f, 1.0f, 1.0f};
    const Color got = MenuButtonLight::LitColor(c.glow, fallback, c.pressable);
    // Compares alpha as well, which stays 1 even when the button is dimmed.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], c.lit[i], 1e-5f) << "channel " << i;
}

constexpr float kDim = MenuButtonLight::UNLIT;
// The glow is divided by its largest channel: {0, 3, 1.5} becomes {0, 1, 0.5}. When the button
// cannot be pressed, red, green and blue are then multiplied by UNLIT.
INSTANTIATE_TEST_SUITE_P(
    Glows, LitColour,
    ::testing::Values(GlowCase{{1.0f, 0.5f, 0.0f, 1.0f}, true, {1.0f, 0.5f, 0.0f, 1.0f}},
                      // The jackpots dim the frame to half: the button keeps its hue and light.
                      GlowCase{{0.5f, 0.25f, 0.0f, 1.0f}, true, {1.0f, 0.5f, 0.0f, 1.0f}},
                      // A glow brighter than white is still the same hue.
                      GlowCase{{0.0f, 3.0f, 1.5f, 1.0f}, true, {0.0f, 1.0f, 0.5f, 1.0f}},
                      GlowCase{{0.0f, 3.0f, 1.5f, 1.0f}, false, {0.0f, kDim, 0.5f * kDim, 1.0f}},
                      GlowCase{{0.0f, 0.0f, 0.0f, 1.0f}, true, {0.3f, 0.85f, 1.0f, 1.0f}}));

TEST(MenuButtonLight, TheBannersMenuButtonGlowsInTheOptionHueAndDimsWhileTheMenuIsOpen) {
    SaveFolder folder;
    FrontFixture app(folder.path());
    ASSERT_TRUE(app.ReachIdleTitle());
    ASSERT_TRUE(app.ReachPusher());
    Button& button = *MenuBanner::I()->menuButton;
    const auto* image = static_cast<const Image*>(button.targetGraphic);
    ASSERT_NE(image->sprite.texture, nullptr) << "the painted arcade button, not a flat box";
    EXPECT_GT(image->sprite.texture->width, image->sprite.texture->height);

    // Hue 1/3 is green; a dimmed frame leaves the button as bright.
    MaterialManager::I()->SetFieldFrameColor(1.0f / 3.0f, 0.5f);
    // The button picks up the new frame colour on the next frame.
    app.StepFrames(1);
    EXPECT_NEAR(image->color.g, 1.0f, 1e-4f);
    EXPECT_NEAR(image->color.r, 0.0f, 1e-4f);
    EXPECT_NEAR(image->color.b, 0.0f, 1e-4f);

    ASSERT_TRUE(app.OpenMenu());
    app.StepFrames(1);
    // Pure green has 1 as its largest channel, so the dimmed green equals UNLIT itself.
    EXPECT_NEAR(image->color.g, MenuButtonLight::UNLIT, 1e-4f);
    EXPECT_EQ(button.targetGraphic->stateTint.a, 1.0f) << "dimmed by its light, not made see-through";
}

}  // namespace
}  // namespace medal
