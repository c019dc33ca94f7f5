/*
 * Spins a kinematic turntable with a rim of boxes and checks that a loose ball is flung out to the
 * rim, carried round with it and kept in. A component turns the table in each fixed step; the test
 * steps one frame at a time and records the ball's largest radius, lowest height and total angle,
 * so that a brief escape counts too. At 800 degrees a second the table turns 8 degrees a step,
 * which moves a ball at the rim by about 0.049 m, more than the rim is thick.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "platform/EngineFixture.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace medal {
namespace {

using testing::EngineFixture;

constexpr float kStep = 0.01f;
constexpr float kTableRadius = 0.4f;
constexpr float kRimInner = 0.38f;
constexpr float kRimThickness = 0.02f;
constexpr float kRimHeight = 0.06f;
constexpr int kRimSegments = 24;
constexpr float kBallRadius = 0.03f;

// Turns its kinematic body about y by a fixed rate, in its own axes, every step.
class Spinner : public Component {
public:
    Rigidbody* body = nullptr;
    float degreesPerSecond = 0.0f;
    // Each step multiplies the rotation the body has now, so rounding errors would add up in its
    // length over the 500 steps; the test checks at the end that it is still 1.
    void FixedUpdate() override {
        body->MoveRotation(body->rotation() * AngleAxis(degreesPerSecond * Time::fixedDeltaTime(), {0, 1, 0}));
    }
};

struct TurntableCase {
    float degreesPerSecond;
    float startRadius;
};

class FastTurntable : public ::testing::TestWithParam<TurntableCase> {};

TEST_P(FastTurntable, CarriesAndFlingsTheBallWhichNeverLeavesThroughTheRim) {
    Rigidbody* ball = nullptr;
    Rigidbody* table = nullptr;
    EngineFixture engine([&](Scene& s) {
        GameObject& t = s.CreateObject("Turntable");
        CylinderCollider& floor = t.AddComponent<CylinderCollider>();
        floor.radius = kTableRadius;
        floor.height = 0.04f;
        for (int i = 0; i < kRimSegments; ++i) {
            const float a = 6.2831855f * static_cast<float>(i) / kRimSegments;
            const float r = kRimInner + kRimThickness * 0.5f;
            GameObject& rim = s.CreateObject("Rim", &t.transform());
            rim.transform().localPosition = {r * std::cos(a), 0.02f + kRimHeight * 0.5f, r * std::sin(a)};
            // Turning about y by a positive angle takes x towards -z, while the segments are
            // placed from x towards +z; hence the minus, which points each box's thin side
            // outwards.
            rim.transform().localRotation = AngleAxis(-a * 57.29578f, {0, 1, 0});
            // The length is taken at radius 0.41, beyond the outer face: 0.107 m, against 0.102 m
            // between centres at 0.39. Neighbours overlap and leave no gap at the joints.
            rim.AddComponent<BoxCollider>().size = {kRimThickness, kRimHeight, 6.2831855f * (r + kRimThickness) / kRimSegments};
        }
        table = &t.AddComponent<Rigidbody>();
        table->SetKinematic(true);
        Spinner& spin = t.AddComponent<Spinner>();
        spin.body = table;
        spin.degreesPerSecond = GetParam().degreesPerSecond;
        GameObject& b = s.CreateObject("Ball");
        b.transform().localPosition = {GetParam().startRadius, 0.02f + kBallRadius, 0.0f};
        b.AddComponent<SphereCollider>().radius = kBallRadius;
        ball = &b.AddComponent<Rigidbody>();
        ball->SetMass(0.05f);
    }, 1.0f / kStep);
    // One fixed step per frame, so the loop below sees the ball after each physics step.
    Time::SetFixedDeltaTime(kStep);
    float farthest = 0.0f, lowest = 1.0f, turned = 0.0f;
    float azimuth = std::atan2(ball->position().z, ball->position().x);
    for (int i = 0; i < 500; ++i) {
        engine.StepFrames(1);
        const Vec3 p = ball->position();
        farthest = std::max(farthest, std::hypot(p.x, p.z));
        lowest = std::min(lowest, p.y);
        const float now = std::atan2(p.z, p.x);
        // The remainder brings the difference into the range from -pi to pi, so crossing the cut
        // of atan2 does not count as a turn back: from 3.1 to -3.1 is -6.2, which becomes about
        // 0.08. It needs less than half a turn a step.
        turned += std::remainder(now - azimuth, 6.2831855f);
        azimuth = now;
    }
    // The limit is 0.354. A ball in the corner between two flat segments gets to 0.35 / cos(7.5°)
    // = 0.353, so the tolerance has to cover that.
    EXPECT_LT(farthest, kRimInner - kBallRadius + 0.004f) << "through the rim";
    EXPECT_GT(lowest, 0.02f + kBallRadius - 0.004f) << "into the turntable";
    // Flung out to the rim and carried round with it, the way the turntable turns.
    EXPECT_GT(farthest, kRimInner - kBallRadius - 0.004f);
    // The azimuth from x to z falls when the table turns by a positive angle, hence the minus. The
    // ball must make more than one full turn in the 5 s.
    EXPECT_GT(-turned * std::copysign(1.0f, GetParam().degreesPerSecond), 6.2831855f);
    EXPECT_NEAR(glm::length(table->rotation()), 1.0f, 1e-5f) << "the turntable's rotation stays a unit quaternion";
}

INSTANTIATE_TEST_SUITE_P(Rates, FastTurntable,
                         ::testing::Values(TurntableCase{800.0f, 0.15f}, TurntableCase{-800.0f, 0.3f},
                                           TurntableCase{400.0f, 0.12f}),
                         [](const ::testing::TestParamInfo<TurntableCase>& info) {
                             const int rate = static_cast<int>(info.param.degreesPerSecond);
                             // Test names may not hold a minus sign, so the direction becomes a
                             // word: -800 from 0.3 m gives Back800From30cm.
                             return (rate < 0 ? "Back" + std::to_string(-rate) : "Forward" + std::to_string(rate)) +
                                    "From" + std::to_string(static_cast<int>(info.param.startRadius * 100)) + "cm";
                         });

}  // namespace
}  // namespace medal
