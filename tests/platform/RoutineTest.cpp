/*
 * Tests the coroutine routines that a component runs: waits on game time, real time, frames and
 * conditions, nested routines, and the ways to stop them. Stepper holds the routines and logs
 * their steps, mostly with the frame number. Each test places one in a fixture's scene, starts
 * routines on it, steps frames and reads the log. Frames count from 0, so the fifth stepped frame
 * is number 4.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

namespace medal {
namespace {

// Records the frame at which each step of a routine ran.
class Stepper : public Component {
public:
    std::vector<std::string> log;
    const WaitSeconds oneSecond{1.0f};

    Routine<> GameTime() {
        log.push_back("start@" + std::to_string(Time::frameCount()));
        co_await oneSecond;
        log.push_back("game@" + std::to_string(Time::frameCount()));
        co_await oneSecond;  // a prebuilt wait is reusable
        log.push_back("again@" + std::to_string(Time::frameCount()));
    }
    Routine<> RealTime() {
        co_await WaitRealtime(1.0f);
        log.push_back("real@" + std::to_string(Time::frameCount()));
    }
    Routine<int> Child() {
        co_await NextFrame();
        co_return 7;
    }
    Routine<> Parent() {
        // The parent stays suspended until the child returns, then goes on in that same frame with
        // the returned value.
        const int got = co_await Child();
        log.push_back("child=" + std::to_string(got) + "@" + std::to_string(Time::frameCount()));
    }
    bool gate = false;
    Routine<> Gated() {
        // The lambda captures the component, so it reads the current gate each time it is
        // evaluated, and a test can open the gate between frames.
        co_await WaitUntil([this] { return gate; });
        log.push_back("gate@" + std::to_string(Time::frameCount()));
    }
    // Has no end of its own, so a growing log means that it is still running and a still one means
    // that it was stopped.
    Routine<> Forever() {
        for (;;) {
            co_await NextFrame();
            log.push_back("tick");
        }
    }
};

struct ScaleCase {
    float timeScale;
    const char* expectedGame;  // frame when the first 1 s game wait ends, or "" for never
    const char* expectedReal;
};

class RoutineTimeScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(RoutineTimeScale, GameWaitsStretchWithTimeScaleRealWaitsDoNot) {
    Stepper* s = nullptr;
    testing::EngineFixture f([&](Scene& scene) { s = &scene.CreateObject("o").AddComponent<Stepper>(); },
                             10.0f);
    Time::SetTimeScale(GetParam().timeScale);
    s->StartRoutine(s->GameTime());
    s->StartRoutine(s->RealTime());
    // Forty frames of 0.1 s make 4 s, well past both 1 s waits, so a game wait still pending at
    // the end is really paused.
    f.StepFrames(40);
    // Searches the whole log because the two routines write to it in an order that depends on the
    // time scale.
    auto has = [&](const std::string& entry) {
        return std::find(s->log.begin(), s->log.end(), entry) != s->log.end();
    };
    EXPECT_EQ(s->log.front(), "start@0");
    if (*GetParam().expectedGame) {
        EXPECT_TRUE(has(GetParam().expectedGame)) << ::testing::PrintToString(s->log);
    } else {
        // The paused case has no frame to name, so it rejects any entry that starts with "game@".
        EXPECT_FALSE(std::any_of(s->log.begin(), s->log.end(),
                                 [](const std::string& e) { return e.rfind("game@", 0) == 0; }));
    }
    EXPECT_TRUE(has(GetParam().expectedReal)) << ::testing::PrintToString(s->log);
}

// At 10 frames a second a 1 s wait started in frame 0 ends in frame 9 (ten ticks of 0.1 s),
// in frame 4 at double speed, never while paused; the real-time wait ends in frame 9 every time.
INSTANTIATE_TEST_SUITE_P(Scales, RoutineTimeScale,
                         ::testing::Values(ScaleCase{1.0f, "game@9", "real@9"},
                                           ScaleCase{2.0f, "game@4", "real@9"},
                                           ScaleCase{0.0f, "", "real@9"}));

TEST(Routine, AwaitedRoutineRunsToItsEndAndHandsBackItsResult) {
    Stepper* s = nullptr;
    testing::EngineFixture f([&](Scene& scene) { s = &scene.CreateObject("o").AddComponent<Stepper>(); });
    s->StartRoutine(s->Parent());
    f.StepFrames(3);
    ASSERT_EQ(s->log.size(), 1u);
    // The child's wait begins before frame 0 is stepped and ends in frame 1. The parent logs in
    // frame 1 as well, so handing back the result costs no extra frame.
    EXPECT_EQ(s->log[0], "child=7@1");
}

TEST(Routine, ConditionWaitResumesInTheFrameTheConditionHolds) {
    Stepper* s = nullptr;
    testing::EngineFixture f([&](Scene& scene) { s = &scene.CreateObject("o").AddComponent<Stepper>(); });
    s->StartRoutine(s->Gated());
    // Frames 0 to 4 pass with the gate shut. It opens before the next one, so the routine must
    // resume in frame 5.
    f.StepFrames(5);
    EXPECT_TRUE(s->log.empty());
    s->gate = true;
    f.StepFrames(1);
    ASSERT_EQ(s->log.size(), 1u);
    EXPECT_EQ(s->log[0], "gate@5");
}

TEST(Routine, StopOneStopAllAndDeactivationEndRoutines) {
    Stepper* s = nullptr;
    testing::EngineFixture f([&](Scene& scene) { s = &scene.CreateObject("o").AddComponent<Stepper>(); });
    // Steps two frames because a routine started between frames first comes back from NextFrame in
    // the second; after a single frame a live routine could look stopped.
    auto growsOverTwoFrames = [&] {
        const std::size_t before = s->log.size();
        f.StepFrames(2);
        return s->log.size() > before;
    };
    RoutineHandle a = s->StartRoutine(s->Forever());
    EXPECT_TRUE(growsOverTwoFrames());
    s->StopRoutine(a);
    // The handle reports the stop at once, before another frame runs.
    EXPECT_FALSE(s->IsRoutineRunning(a));
    EXPECT_FALSE(growsOverTwoFrames());

    // Two routines are started so that ending just one of them would leave the log growing and
    // fail the check.
    s->StartRoutine(s->Forever());
    s->StartRoutine(s->Forever());
    EXPECT_TRUE(growsOverTwoFrames());
    s->StopAllRoutines();
    EXPECT_FALSE(growsOverTwoFrames());

    RoutineHandle b = s->StartRoutine(s->Forever());
    // Deactivation ends the routine rather than pausing it: the handle stops reporting it as
    // running immediately.
    s->gameObject().SetActive(false);
    EXPECT_FALSE(s->IsRoutineRunning(b));
    EXPECT_FALSE(growsOverTwoFrames());
    // An inactive object starts nothing.
    EXPECT_FALSE(s->StartRoutine(s->Forever()));
}

}  // namespace
}  // namespace medal
