#include <gtest/gtest.h>

#include "platform/Time.h"
#include "EngineFixture.h"

namespace medal {
namespace {

// The test scene steps physics every 0.02 s.
struct CatchUpCase {
    int targetFrameRate;
    float slowFrame;      // seconds of the late frame
    long long maxSteps;   // physics steps it may run
};

class EngineCatchUp : public ::testing::TestWithParam<CatchUpCase> {};

TEST_P(EngineCatchUp, ALateFrameSimulatesAtMostTwoFramesOfTime) {
    testing::EngineFixture fixture;
    Engine& engine = fixture.engine();
    engine.targetFrameRate = GetParam().targetFrameRate;
    fixture.StepFrames(3);
    const long long before = engine.physicsSteps();
    const float timeBefore = Time::time();
    engine.RunFrame(GetParam().slowFrame);
    EXPECT_LE(engine.physicsSteps() - before, GetParam().maxSteps);
    EXPECT_LE(Time::time() - timeBefore, engine.SimulatedDelta(GetParam().slowFrame) + 1e-6f);
    // The next, ordinary frame does its own work only: one step, or two with the carried remainder.
    const long long afterSlow = engine.physicsSteps();
    engine.RunFrame(1.0f / 30.0f);
    EXPECT_LE(engine.physicsSteps() - afterSlow, 2);
}

INSTANTIATE_TEST_SUITE_P(Rates, EngineCatchUp,
                         ::testing::Values(CatchUpCase{30, 0.5f, 4},    // 2/30 s: three or four 0.02 s steps
                                           CatchUpCase{60, 0.5f, 2},    // 2/60 s
                                           CatchUpCase{30, 0.05f, 3},   // under the limit: all of it
                                           CatchUpCase{0, 0.5f, 17}));  // uncapped: the third of a second

TEST(EngineCatchUpLimit, OrdinaryFramesAreSimulatedWhole) {
    testing::EngineFixture fixture;
    fixture.engine().targetFrameRate = 30;
    EXPECT_FLOAT_EQ(fixture.engine().SimulatedDelta(1.0f / 30.0f), 1.0f / 30.0f);
    EXPECT_FLOAT_EQ(fixture.engine().SimulatedDelta(1.0f), 2.0f / 30.0f);
}

}  // namespace
}  // namespace medal
