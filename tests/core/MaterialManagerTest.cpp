/*
 * Checks how MaterialManager carries the options into the shared materials: hues become emission
 * or base colours, the medal design picks a texture, and the rainbow's offset moves with time. The
 * fixture stores an option file before the app boots, so the first test sees what the start
 * applied. The others call the manager's methods and read the same materials again.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "core/MaterialManager.h"
#include "core/records/RecordJson.h"

namespace medal {
namespace {

using testing::CoreFixture;
using testing::TempFolder;

// Leaves alpha out of the comparison and allows for rounding in the hue conversion.
void ExpectColor(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
}

class Materials : public ::testing::Test {
protected:
    void SetUp() override {
        OptionData options;
        options.fieldFrameColor = 0.7f;
        options.medalFrameColor = 0.2f;
        options.ballColor = 0.9f;
        options.medalDesign = 2;
        options.loadFlag = true;
        folder.Write(SaveLoad::OPTION_DATA, WriteRecord(options));
        app = std::make_unique<CoreFixture>(folder.path());
        app->StepFrames(1);
    }
    MaterialManager& m() { return *MaterialManager::I(); }

    TempFolder folder;
    std::unique_ptr<CoreFixture> app;
};

TEST_F(Materials, TheStoredOptionsColourTheSharedMaterialsAtStart) {
    ExpectColor(m().fieldFrameMaterial->emissionColor, HsvToRgb(0.7f, 1.0f, 1.0f));
    ExpectColor(m().medalFrameMaterial->emissionColor, HsvToRgb(0.2f, 1.0f, 1.0f));
    // The ball takes its hue on the base colour at half value, while the two frames glow at full
    // value through their emission.
    ExpectColor(m().fieldBallMaterial->baseColor, HsvToRgb(0.9f, 1.0f, 0.5f));
    EXPECT_EQ(m().medalFrameMaterial->emissionTexture, &m().medalTextures[2]);
}

TEST_F(Materials, ANegativeIntensityKeepsTheBrightnessLastSet) {
    m().SetFieldFrameColor(0.1f, 0.5f);
    // The hue moves to 0.4 while the 0.5 from the call before stays. The medal frame's 2.0 further
    // down must not reach the field frame either.
    m().SetFieldFrameColor(0.4f, -1.0f);
    ExpectColor(m().fieldFrameMaterial->emissionColor, HsvToRgb(0.4f, 1.0f, 0.5f));
    m().SetMedalFrameColor(0.3f, 2.0f);
    ExpectColor(m().medalFrameMaterial->emissionColor, HsvToRgb(0.3f, 1.0f, 2.0f));
    EXPECT_FLOAT_EQ(m().fieldFrameIntensity, 0.5f) << "each glow keeps its own brightness";
}

TEST_F(Materials, HueZeroAndOneAreTheSameRed) {
    m().SetBallColor(0.0f);
    const Color zero = m().fieldBallMaterial->baseColor;
    m().SetBallColor(1.0f);
    ExpectColor(m().fieldBallMaterial->baseColor, zero);
    ExpectColor(zero, Color{0.5f, 0.0f, 0.0f, 1.0f});
}

TEST_F(Materials, AMedalDesignChangeReachesEveryMedalAndAnUnknownOneShowsTheFirst) {
    // Held from before the change, so the checks show the texture being swapped on the same
    // material and not on a replacement.
    const std::shared_ptr<Material> shared = m().medalFrameMaterial;
    app->save().optionData.medalDesign = 4;
    m().SetMedalTexture();
    EXPECT_EQ(shared->emissionTexture, &m().medalTextures[4]);
    app->save().optionData.medalDesign = 1000;
    m().SetMedalTexture();
    EXPECT_EQ(shared->emissionTexture, &m().medalTextures[0]);
}

TEST_F(Materials, TheRainbowScrollsOnceEveryTwoSecondsOfSteps) {
    for (int i = 0; i < 60; ++i) m().RainbowScroll();  // 60 frames of 1/30 s outside a physics step
    EXPECT_NEAR(m().rainbowMaterial->textureOffset.y, 1.0f, 1e-3f);
    // The first 60 calls cover 2 s and end at 1.0. Another second ends at 0.5 and not at 1.5, so
    // the offset stays bounded however long the game runs.
    for (int i = 0; i < 30; ++i) m().RainbowScroll();
    EXPECT_NEAR(m().rainbowMaterial->textureOffset.y, 0.5f, 1e-3f);
}

}  // namespace
}  // namespace medal
