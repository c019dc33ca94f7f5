/*
 * Runs the cabinet's light show on a whole simulated table and reads the colours and particles it
 * produces. The tests trigger it by changing what it watches, such as the win counters in the
 * ledger, the camera's position type or the auto entry flag, and then step a frame or two so that
 * it can react. The last test calls the static brightness function directly, without a table.
 */
#include "pusher/CabinetLights.h"

#include <gtest/gtest.h>

#include "platform/render/ParticleEmitter.h"
#include "platform/ui/Image.h"
#include "pusher/AutoEntry.h"
#include "pusher/CameraController.h"
#include "pusher/PusherLayout.h"
#include "TableFixture.h"

namespace medal {
namespace {

// Takes the strongest single colour channel of any bulb, so flashes of different hues can be
// compared. With no bulbs the result is 0.
float Brightest(const CabinetLights& lights) {
    float best = 0.0f;
    for (const auto& bulb : lights.bulbs) {
        best = std::max({best, bulb->emissionColor.r, bulb->emissionColor.g, bulb->emissionColor.b});
    }
    return best;
}

class CabinetLightShow : public ::testing::Test {
protected:
    // The order of these members matters: the table is built from the folder's path, and the
    // lights are a reference into the table.
    testing::SaveFolder folder_;
    testing::TableFixture table_{folder_.path()};
    CabinetLights& lights_ = table_.Get<CabinetLights>();
};

TEST_F(CabinetLightShow, AMedalWonOffTheFrontFlashesTheBulbsAndThrowsSparks) {
    table_.ClearTable();
    table_.StepSeconds(1.0f);
    // Measured on an emptied table after a quiet second, so that no earlier win raises the level
    // the flash is compared with.
    const float idle = Brightest(lights_);
    ASSERT_TRUE(lights_.sparks->particles().empty());
    const long long wonBefore = table_.main().ledger.medalsWon;
    const PusherLayout& L = kPusherLayout;
    table_.PlaceMedal({0.0f, L.tableTop + 0.05f, L.frontZ - 0.06f});
    ASSERT_TRUE(table_.StepUntil([&] { return table_.main().ledger.medalsWon > wonBefore; }, 3.0f));
    // The wait ends in the frame the counter changes. One more frame lets the lights respond to it
    // whatever the update order.
    table_.StepFrames(1);
    EXPECT_FALSE(lights_.sparks->particles().empty());
    EXPECT_GT(Brightest(lights_), idle * 1.5f);
    EXPECT_TRUE(lights_.confetti->particles().empty()) << "one medal is no burst";
}

TEST_F(CabinetLightShow, ABurstOfWinsThrowsConfetti) {
    table_.StepFrames(1);
    // Four wins appear between two frames, which is the burst. No medals have to fall, as the
    // counter alone drives the show.
    table_.main().ledger.medalsWon += 4;
    table_.StepFrames(1);
    EXPECT_FALSE(lights_.confetti->particles().empty());
}

TEST_F(CabinetLightShow, ACheckerMedalRacesTheBulbsInGold) {
    table_.StepFrames(1);
    table_.main().ledger.medalsChecker += 1;
    table_.StepFrames(2);
    for (const auto& bulb : lights_.bulbs) {
        EXPECT_GT(bulb->emissionColor.r, bulb->emissionColor.b * 3.0f) << "not gold";
    }
}

TEST_F(CabinetLightShow, TheBulbsTakeTheFramesHueAndRunInRainbowColoursDuringAChance) {
    table_.StepSeconds(2.0f);  // well after the restore, nothing happening
    const Color frame = lights_.frame->emissionColor;
    for (const auto& bulb : lights_.bulbs) {
        const Color c = bulb->emissionColor;
        // Dividing the peaks takes brightness out of the comparison. With a frame of (0.8, 0.4,
        // 0.2) and a bulb peaking at 0.4, the level is 0.5 and the bulb must be (0.4, 0.2, 0.1).
        const float level = std::max({c.r, c.g, c.b}) / std::max({frame.r, frame.g, frame.b});
        EXPECT_NEAR(c.r, frame.r * level, 1e-3f);
        EXPECT_NEAR(c.g, frame.g * level, 1e-3f);
        EXPECT_NEAR(c.b, frame.b * level, 1e-3f);
    }
    table_.Get<CameraController>().currentPosType = CameraController::CameraPositionType::ClunChance;
    table_.StepFrames(1);
    const Color a = lights_.bulbs[0]->emissionColor, b = lights_.bulbs[2]->emissionColor;
    EXPECT_GT(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 0.1f) << "phases share one colour";
}

TEST_F(CabinetLightShow, TheAutoButtonIsLitOnlyWhileAutoEntryRuns) {
    table_.StepFrames(1);
    const float off = lights_.autoButton->color.b;
    EXPECT_LT(off, lights_.autoButtonColor.b * 0.8f);
    table_.Get<AutoEntry>().autoEntryFlag = true;
    float brightest = 0.0f;
    for (int i = 0; i < 30; ++i) {
        table_.StepFrames(1);
        brightest = std::max(brightest, lights_.autoButton->color.b);
        // While lit, the button swings above its own colour and does not dip below it. The peak
        // over the 30 frames shows the swing.
        EXPECT_GE(lights_.autoButton->color.b, lights_.autoButtonColor.b - 1e-4f);
    }
    EXPECT_GT(brightest, lights_.autoButtonColor.b * 1.1f) << "it does not breathe";
}

TEST(CabinetLightsChase, OneGroupLeadsTheChaseAndAWinLightsThemAll) {
    // Long after any event the chase's head is one group at full brightness.
    int lit = 0;
    // Each comparison adds 1 or 0, so the sum is the number of groups at full brightness.
    for (int p = 0; p < CabinetLights::PHASES; ++p) lit += CabinetLights::Brightness(p, 0.0f, 100.0f, 100.0f) >= 1.0f;
    EXPECT_EQ(lit, 1);
    for (int p = 0; p < CabinetLights::PHASES; ++p) {
        EXPECT_GT(CabinetLights::Brightness(p, 3.7f, 0.01f, 100.0f), 2.0f) << "group " << p;
    }
}

}  // namespace
}  // namespace medal
