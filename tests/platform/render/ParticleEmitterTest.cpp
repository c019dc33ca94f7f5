/*
 * Checks how particles are born, move, age and die. Most tests call Emit and Simulate directly, so
 * the elapsed time is known exactly; the one on rate and pausing runs whole frames, because it is
 * about game time reaching the emitter. SetUp turns off gravity and drag, which leaves straight
 * paths, and aims the emitter upwards so that y measures both height and direction.
 */
#include <gtest/gtest.h>

#include "platform/EngineFixture.h"
#include "platform/Time.h"
#include "platform/render/ParticleEmitter.h"

namespace medal {
namespace {

class Emitter : public ::testing::Test {
protected:
    testing::EngineFixture fixture;
    ParticleEmitter* emitter = nullptr;
    void SetUp() override {
        GameObject& o = fixture.scene().CreateObject("Sparks");
        o.transform().localPosition = {1.0f, 2.0f, 3.0f};
        o.transform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});  // forward is up
        emitter = &o.AddComponent<ParticleEmitter>();
        // The preset replaces all the settings, so the changes to single values have to come after
        // it.
        emitter->settings = ParticleEmitter::Sparks();
        emitter->settings.gravity = Vec3(0.0f);
        emitter->settings.drag = 0.0f;
    }
};

TEST_F(Emitter, BurstLeavesWithinTheConeAndDiesAfterItsLifetime) {
    emitter->settings.coneAngle = 20.0f;
    emitter->Emit(200);
    ASSERT_EQ(emitter->particles().size(), 200u);
    for (const Particle& p : emitter->particles()) {
        EXPECT_EQ(p.position, Vec3(1.0f, 2.0f, 3.0f));
        const Vec3 dir = glm::normalize(p.velocity);
        // For a unit vector y is the cosine of its angle from straight up. Smaller angles have
        // larger cosines, so within 20 degrees means at least about 0.94.
        EXPECT_GE(dir.y, std::cos(20.0f * kDegToRad) - 1e-4f);
    }
    // The longest life the spread allows. The 0.05 seconds already simulated come on top, so even
    // that particle is past its end.
    const float longest = emitter->settings.lifetime * (1.0f + emitter->settings.lifetimeSpread);
    emitter->Simulate(0.05f);
    for (const Particle& p : emitter->particles()) EXPECT_GT(p.position.y, 2.0f);
    emitter->Simulate(longest);
    EXPECT_TRUE(emitter->particles().empty());
}

TEST_F(Emitter, NeverHoldsMoreThanItsLimit) {
    emitter->settings.maxParticles = 50;
    emitter->Emit(30);
    // Gives the first burst an age above zero, which is how it is told apart from the second one
    // below.
    emitter->Simulate(0.1f);
    // 30 + 40 = 70 is 20 over the limit of 50, so 20 of the older particles make room and 10 stay
    // beside the 40 new ones.
    emitter->Emit(40);
    EXPECT_EQ(emitter->particles().size(), 50u);
    // The oldest gave way: 20 of the first burst are left, all the new ones are there.
    int fresh = 0;
    for (const Particle& p : emitter->particles()) fresh += p.age == 0.0f;
    EXPECT_EQ(fresh, 40);
}

TEST_F(Emitter, EmitsAtItsRateOnGameTimeAndStandsStillWhilePaused) {
    emitter->settings.rate = 100.0f;
    // Far longer than the second measured, so no particle dies and the count equals the number
    // emitted: 100 * 1 = 100.
    emitter->settings.lifetime = 10.0f;
    emitter->emitting = true;
    fixture.StepFrames(30);  // one second at 30 frames per second
    EXPECT_NEAR(static_cast<float>(emitter->particles().size()), 100.0f, 2.0f);
    const auto before = emitter->particles();
    Time::SetTimeScale(0.0f);
    fixture.StepFrames(10);
    // The time scale is global. It is put back before the ASSERT, which could leave the test early
    // and freeze time for the tests that follow.
    Time::SetTimeScale(1.0f);
    ASSERT_EQ(emitter->particles().size(), before.size());
    EXPECT_EQ(emitter->particles().front().position, before.front().position);
}

TEST_F(Emitter, ColourAndSizeBlendFromStartToEnd) {
    emitter->Emit(1);
    Particle p = emitter->particles().front();
    EXPECT_EQ(emitter->ColorOf(p), emitter->settings.startColor);
    // Works on a copy; an age equal to the life is the very end of the blend.
    p.age = p.life;
    EXPECT_EQ(emitter->ColorOf(p), emitter->settings.endColor);
    EXPECT_FLOAT_EQ(emitter->SizeOf(p), emitter->settings.endSize);
}

}  // namespace
}  // namespace medal
