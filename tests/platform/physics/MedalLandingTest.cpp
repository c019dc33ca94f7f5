#include <cmath>

#include <gtest/gtest.h>

#include "TableFixture.h"

namespace medal {
namespace {

using testing::TableFixture;
constexpr float kMaxOverlap = 0.0015f;  // a tenth of a medal's thickness

// A shelf like the pusher's, its top 0.06 above the table, and how deep a medal's lowest rim
// point lies below that top.
constexpr float kShelfZ = 0.2f;
constexpr Vec3 kShelfSize{0.9f, 0.06f, 0.4f};
constexpr float kShelfTop = 2.03f + kShelfSize.y * 0.5f;

float BelowShelfTop(Rigidbody& m) { return TableFixture::BelowTop(m) + (kShelfTop - TableFixture::kTop); }

struct LandingCase {
    const char* name;
    float tiltDegrees;
    bool shelfMoving;
};

class MedalLanding : public ::testing::TestWithParam<LandingCase> {};

// A medal falling tilted at the speed it reaches from the hopper lands on its rim: 16 mm per
// substep, more than its own thickness. Start heights a few millimetres apart put the touchdown
// at every point of a substep.
TEST_P(MedalLanding, ARimLandingOnTheShelfNeverDigsIn) {
    const LandingCase& c = GetParam();
    for (float gap = 0.004f; gap < 0.021f; gap += 0.003f) {
        Rigidbody* shelf = nullptr;
        Rigidbody* medal = nullptr;
        Quat tilt = AngleAxis(c.tiltDegrees, glm::normalize(Vec3(1, 0, 0.4f)));
        Vec3 axis = tilt * Vec3(0, 1, 0);
        float reach = TableFixture::kHalfThickness * std::fabs(axis.y) +
                      TableFixture::kRadius * std::sqrt(1 - axis.y * axis.y);
        TableFixture table([&](Scene& s, TableFixture& t) {
            GameObject& o = TableFixture::AddBox(s, "Shelf", {0, 2.03f, kShelfZ}, kShelfSize);
            shelf = &o.AddComponent<Rigidbody>();
            shelf->SetKinematic(true);
            medal = &t.AddMedal(s, {0.01f, kShelfTop + reach + gap, kShelfZ - 0.05f}, tilt, {0, -1.6f, 0});
        });
        float deepest = 0, phase = 0;
        for (int i = 0; i < 30; ++i) {
            if (c.shelfMoving) {
                // Mid-stroke, where the shelf is fastest (0.26 per s).
                phase += 2.0f * TableFixture::kStep;
                shelf->MoveKinematic({0, 2.03f, kShelfZ - 0.13f * std::sin(phase)});
            }
            table.Steps(1);
            deepest = std::max(deepest, BelowShelfTop(*medal));
        }
        EXPECT_LE(deepest, kMaxOverlap) << "dropped from " << gap * 1000 << " mm above the shelf";
        EXPECT_LE(BelowShelfTop(*medal), kMaxOverlap) << "at rest, dropped from " << gap * 1000 << " mm";
    }
}

INSTANTIATE_TEST_SUITE_P(Tilts, MedalLanding,
                         ::testing::Values(LandingCase{"Tilt20Standing", 20, false}, LandingCase{"Tilt25Standing", 25, false},
                                           LandingCase{"Tilt30Standing", 30, false}, LandingCase{"Tilt20Moving", 20, true},
                                           LandingCase{"Tilt25Moving", 25, true}, LandingCase{"Tilt30Moving", 30, true}),
                         [](const ::testing::TestParamInfo<LandingCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace medal
