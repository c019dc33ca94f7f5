/*
 * Drives tweens by hand-stepped frames and checks the values they write, the callbacks they run
 * and what their handles can still do. Most tests start tweens on the fixture's private manager,
 * call Run for a stretch of time and then compare. Parameterised cases cover loop kinds and the
 * choice between game time and real time. The last test goes through the global manager and the
 * engine's frame loop instead, where the time scale decides which tweens advance. Local variables
 * captured by the callbacks must outlive the frames that are run.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "platform/EngineFixture.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/tween/TweenManager.h"

namespace medal {
namespace {

using Tweens = testing::TweenFixture;

// A quaternion and its negative describe the same rotation, so the dot product may be 1 or -1,
// hence the absolute value.
void ExpectSameRotation(const Quat& a, const Quat& b) {
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-6f);
}

TEST_F(Tweens, EveryKindLandsExactlyOnItsEndValueThroughAnOvershootingEase) {
    Transform& parent = scene.CreateObject("Parent").transform();
    // The offset and the scale make the child's local and world positions differ: to stand at (7,
    // 8, 9) in the world it needs the local position (3, 3, 3), as (7 - 1) / 2 = 3 and so on.
    parent.localPosition = {1, 2, 3};
    parent.localScale = Vec3{2.0f};
    Transform& child = scene.CreateObject("Child", &parent).transform();
    float f = 3.0f;
    int n = 10;
    Color color{1, 0, 0, 1};
    Color faded{0, 1, 0, 1};
    tf.localScale = Vec3{0.0f};

    const float d = 0.5f;  // not a whole number of the 1/30 s frames below
    tweens.LocalMove(tf, {4, -5, 6}, d).SetEase(Ease::OutBack);
    tweens.Scale(tf, 1.1f, d).SetEase(Ease::OutElastic);
    tweens.LocalRotate(tf, {0, 90, 0}, d).SetEase(Ease::InBack);
    tweens.Move(child, {7, 8, 9}, d).SetEase(Ease::OutBack);
    // The first argument identifies what is animated, so that Kill and IsPlaying can find the
    // tween. Reading and writing go through the two lambdas.
    tweens.To(&f, [&] { return f; }, [&](float v) { f = v; }, -2.5f, d).SetEase(Ease::InOutBack);
    tweens.To(&n, [&] { return n; }, [&](int v) { n = v; }, 12345, d).SetEase(Ease::OutBounce);
    tweens.ToColor(&color, [&] { return color; }, [&](const Color& c) { color = c; },
                   Color{0.2f, 0.4f, 0.6f, 0.8f}, d);
    tweens.ToAlpha(&faded, [&] { return faded; }, [&](const Color& c) { faded = c; }, 0.25f, d);
    Run(0.6, 1.0f / 30.0f);

    EXPECT_EQ(tf.localPosition, Vec3(4, -5, 6));
    EXPECT_EQ(tf.localScale, Vec3(1.1f));
    ExpectSameRotation(tf.localRotation, EulerToQuat({0, 90, 0}));
    // The world position is computed back through the parent and may carry rounding, so it gets a
    // tolerance where the directly written values are compared exactly.
    EXPECT_NEAR(glm::distance(child.position(), Vec3(7, 8, 9)), 0.0f, 1e-5f);
    EXPECT_EQ(f, -2.5f);
    EXPECT_EQ(n, 12345);
    EXPECT_EQ(color, Color(0.2f, 0.4f, 0.6f, 0.8f));
    EXPECT_EQ(faded, Color(0, 1, 0, 0.25f));  // only the alpha moves
    EXPECT_EQ(tweens.liveCount(), 0u);
}

TEST_F(Tweens, StartValueIsReadWhenTheDelayEndsAndTheDefaultEaseIsOutQuad) {
    float v = 0.0f;
    bool started = false;
    tweens.To(&v, [&] { return v; }, [&](float x) { v = x; }, 10.0f, 1.0f)
        .SetDelay(0.5f)
        .OnStart([&] { started = true; });
    Run(0.4);
    EXPECT_FALSE(started);
    v = 2.0f;  // moved by someone else while the tween waits
    Run(0.12);
    EXPECT_TRUE(started);
    // 0.4 + 0.12 + 0.48 s makes 1.0 s, of which the delay took 0.5, so the one-second tween is now
    // at half time.
    Run(0.48);
    // This gives 8. A start value read when the tween was made, 0 instead of 2, would give 7.5.
    EXPECT_NEAR(v, 2.0f + 8.0f * 0.75f, 1e-4f);  // OutQuad at half time is 3/4 of the way
}

TEST_F(Tweens, AnAxisMoveLeavesTheOtherAxesToWhoeverElseMovesThem) {
    tweens.LocalMoveAxis(tf, Axis::Y, -345.0f, 0.5f);
    Run(0.2);
    // The write lands in the middle of the tween. If the tween wrote the whole vector, its next
    // frame would put x back to 0.
    tf.localPosition.x = 115.0f;
    Run(0.4);
    EXPECT_EQ(tf.localPosition, Vec3(115.0f, -345.0f, 0.0f));
}

TEST_F(Tweens, ShortestRotationCrossesZeroAndFullTurnsSpinThroughEveryAngle) {
    tf.SetLocalEulerAngles({0, 350, 0});
    tweens.LocalRotate(tf, {0, 10, 0}, 1.0f).SetEase(Ease::Linear);
    Run(0.5);
    ExpectSameRotation(tf.localRotation, kIdentityRotation);  // through 0, not through 180

    Transform& spinner = scene.CreateObject("Spinner").transform();
    // A turn of -360 degrees ends in the orientation it began with, so the shortest way would not
    // move at all. The checks at a quarter and at three quarters prove that it really spins, and
    // in the negative direction.
    tweens.LocalRotate(spinner, {0, 0, -360}, 1.0f, RotateMode::FullTurns).SetEase(Ease::Linear);
    Run(0.25, 0.05f);
    ExpectSameRotation(spinner.localRotation, EulerToQuat({0, 0, -90}));
    Run(0.5, 0.05f);
    ExpectSameRotation(spinner.localRotation, EulerToQuat({0, 0, -270}));
    Run(0.25, 0.05f);
    ExpectSameRotation(spinner.localRotation, kIdentityRotation);
}

TEST_F(Tweens, PunchSwingsBothWaysAndComesBackToTheStart) {
    tf.localScale = {1, 1, 1};
    float lowest = 1.0f, highest = 1.0f;
    // The callback runs after the write of the same frame, so the extremes are taken from values
    // the tween has set.
    tweens.PunchScale(tf, {0.2f, 0.2f, 0.0f}, 0.2f, 10, 1.0f).OnUpdate([&] {
        lowest = std::min(lowest, tf.localScale.x);
        highest = std::max(highest, tf.localScale.x);
    });
    Run(0.2, 0.005f);
    EXPECT_GT(highest, 1.1f);
    EXPECT_LT(lowest, 0.9f);
    EXPECT_EQ(tf.localScale, Vec3(1, 1, 1));
}

TEST_F(Tweens, PunchPositionShakesAlongItsAmountOnlyAndStopsWhereItStarted) {
    tf.localPosition = {1, 2, 3};
    float farthest = 0.0f, offAxis = 0.0f;
    int crossings = 0;
    float last = 0.0f;
    tweens.PunchPosition(tf, {0.0f, 0.5f, 0.0f}, 0.5f, 6, 1.0f).OnUpdate([&] {
        const Vec3 d = tf.localPosition - Vec3(1, 2, 3);
        farthest = std::max(farthest, std::fabs(d.y));
        offAxis = std::max(offAxis, std::max(std::fabs(d.x), std::fabs(d.z)));
        // Two offsets of opposite sign have a negative product, which marks one pass through the
        // start.
        if (d.y * last < 0.0f) ++crossings;
        // Zero offsets are skipped so that landing exactly on the start does not hide a crossing:
        // for 0.1, 0, -0.1 the last value stays 0.1 and the third frame still counts.
        if (d.y != 0.0f) last = d.y;
    });
    Run(0.25, 0.005f);
    EXPECT_GT(farthest, 0.3f);
    EXPECT_LE(farthest, 0.5f + 1e-4f);
    // Together with the first run this makes 0.55 s, a little past the punch's 0.5 s, so the exact
    // return to the start can be checked.
    Run(0.3, 0.005f);
    EXPECT_EQ(offAxis, 0.0f);
    EXPECT_GE(crossings, 3) << "it swings back and forth, not once out and back";
    EXPECT_EQ(tf.localPosition, Vec3(1, 2, 3));
    EXPECT_FALSE(tweens.IsPlaying(&tf));
}

struct LoopCase {
    int loops;
    LoopType type;
    double at;          // seconds after the start
    float value;        // of a Linear 0 -> 1 tween of 1 s per loop
    bool stillPlaying;
};

class TweenLoops : public testing::TweenFixture, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, ValueFollowsTheLoopKind) {
    const LoopCase& c = GetParam();
    float v = 0.0f;
    int completions = 0;
    Tween t = tweens.Value(nullptr, 0.0f, 1.0f, 1.0f, [&](float x) { v = x; })
                  .SetEase(Ease::Linear)
                  .SetLoops(c.loops, c.type)
                  .OnComplete([&] { ++completions; });
    Run(c.at, 0.05f);
    // For example, after 10.25 s an endless yoyo has ten loops behind it. The eleventh runs
    // forwards again and stands at 0.25, while the second loop at 1.25 s runs backwards and stands
    // at 0.75.
    EXPECT_NEAR(v, c.value, 1e-4f);
    EXPECT_EQ(t.IsPlaying(), c.stillPlaying);
    // Completion belongs to the whole tween, not to a single loop: a finished case reports it once
    // however many loops it had, and an endless one not at all.
    EXPECT_EQ(completions, c.stillPlaying ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TweenLoops, ::testing::Values(
    LoopCase{2, LoopType::Restart, 1.25, 0.25f, true},
    LoopCase{2, LoopType::Restart, 3.0, 1.0f, false},
    LoopCase{2, LoopType::Yoyo, 1.25, 0.75f, true},
    LoopCase{2, LoopType::Yoyo, 3.0, 0.0f, false},     // back where it began
    LoopCase{3, LoopType::Yoyo, 3.0, 1.0f, false},
    LoopCase{-1, LoopType::Yoyo, 10.25, 0.25f, true},  // endless blinking
    LoopCase{-1, LoopType::Restart, 10.25, 0.25f, true}));

TEST_F(Tweens, CallbacksRunOnceEachAroundEveryWrite) {
    std::vector<std::string> log;
    float v = 0.0f;
    tweens.To(&v, [&] { return v; }, [&](float x) { v = x; log.push_back("set"); }, 1.0f, 0.1f)
        .SetLoops(2)
        .OnStart([&] { log.push_back("start"); })
        .OnUpdate([&] { log.push_back("update"); })
        .OnComplete([&] { log.push_back("complete"); });
    Run(0.3, 0.05f);  // four frames finish it; the fifth and sixth find it gone
    // Although there are two loops, "start" appears once, ahead of the first write, and "complete"
    // follows the last update.
    const std::vector<std::string> expected{"start",  "set",    "update", "set",    "update",
                                            "set",    "update", "set",    "update", "complete"};
    EXPECT_EQ(log, expected);
}

// The two floats are the seconds per frame passed to Update, first game time, then real time. One
// of them is 0 in each case, so the result shows which clock the tween follows.
struct ClockCase {
    bool realTime;
    float scaled, unscaled;
    bool advances;
};

class TweenClock : public testing::TweenFixture, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(TweenClock, RealTimeTweensIgnoreTheTimeScale) {
    const ClockCase& c = GetParam();
    tf.localScale = Vec3{0.0f};
    tweens.Scale(tf, 1.0f, 0.1f).SetEase(Ease::Linear).SetUpdate(c.realTime);
    // Ten frames of 0.02 s are 0.2 s, twice the duration, so a tween on the running clock is
    // finished and one on the stopped clock has not moved.
    for (int i = 0; i < 10; ++i) tweens.Update(c.scaled, c.unscaled);
    EXPECT_EQ(tf.localScale.x, c.advances ? 1.0f : 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Paused, TweenClock, ::testing::Values(
    ClockCase{true, 0.0f, 0.02f, true},     // a window opened from the pause menu
    ClockCase{false, 0.0f, 0.02f, false},   // the paused game
    ClockCase{false, 0.02f, 0.0f, true},
    ClockCase{true, 0.02f, 0.0f, false}));

TEST_F(Tweens, KillByTargetStopsEveryTweenOfItAndNothingElse) {
    float mine = 0.0f, other = 0.0f;
    int writesAfterKill = 0;
    bool completed = false;
    const int component = 0;  // stands in for the owning component
    tweens.LocalMove(tf, {1, 0, 0}, 1.0f).SetTarget(&component);
    tweens.Scale(tf, 2.0f, 1.0f);
    tweens.To(&mine, [&] { return mine; }, [&](float v) { mine = v; ++writesAfterKill; }, 1.0f, 1.0f)
        .OnComplete([&] { completed = true; });
    tweens.To(&other, [&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);
    Run(0.5);
    EXPECT_TRUE(tweens.IsPlaying(&tf));

    // The move was given another target by SetTarget, yet it counts here along with the scale.
    EXPECT_EQ(tweens.Kill(&tf), 2);  // by the transform it writes, whatever its target
    EXPECT_EQ(tweens.Kill(&mine), 1);
    EXPECT_FALSE(tweens.IsPlaying(&tf));
    EXPECT_FALSE(tweens.IsPlaying(&component));
    const Vec3 posAtKill = tf.localPosition, scaleAtKill = tf.localScale;
    // The counter also ran before the kill, so it is cleared to count what comes afterwards.
    writesAfterKill = 0;
    Run(1.0);
    EXPECT_EQ(tf.localPosition, posAtKill);
    EXPECT_EQ(tf.localScale, scaleAtKill);
    EXPECT_EQ(writesAfterKill, 0);
    EXPECT_FALSE(completed);
    EXPECT_EQ(other, 1.0f);
}

TEST_F(Tweens, ATweenKilledByItsOwnCallbackWritesNoMore) {
    float v = 0.0f;
    int updates = 0;
    bool completed = false;
    // Declared ahead of the assignment so that the callback can capture it by reference. It holds
    // the running tween before the first frame calls back.
    Tween t;
    t = tweens.Value(nullptr, 0.0f, 1.0f, 1.0f, [&](float x) { v = x; })
            .OnUpdate([&] {
                if (++updates == 3) t.Kill();
            })
            .OnComplete([&] { completed = true; });
    Run(1.0);
    EXPECT_EQ(updates, 3);
    EXPECT_FALSE(completed);
    // Three frames of 0.02 s bring the default OutQuad to 1 - 0.94^2, about 0.12. A tween that had
    // run on would be at 1.
    EXPECT_LT(v, 0.5f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(Tweens, AHandleOutlivingItsTweenCannotReachTheTweenThatReusesItsSlot) {
    Tween old = tweens.Scale(tf, 2.0f, 0.1f);
    Run(0.2);
    EXPECT_FALSE(old.IsActive());
    Transform& other = scene.CreateObject("Other").transform();
    Tween fresh = tweens.LocalMove(other, {5, 0, 0}, 0.2f).SetEase(Ease::Linear);
    // The rest proves something only if both handles name the same slot, so the test stops here
    // when they do not.
    ASSERT_EQ(fresh.slot(), old.slot());  // the pool hands the freed record out again
    old.Kill();
    old.Complete();
    // A stale handle must still accept chained calls and ignore them. Five loops set on the new
    // tween would also keep it alive past the final count.
    old.SetLoops(5).OnComplete([] { FAIL() << "a stale handle set a callback"; });
    Run(0.1);
    EXPECT_TRUE(fresh.IsPlaying());
    // Half of the 0.2 s has passed, so x is 2.5. Had the stale Complete got through, it would
    // already be 5.
    EXPECT_NEAR(other.localPosition.x, 2.5f, 1e-4f);
    Run(0.12);
    EXPECT_EQ(other.localPosition.x, 5.0f);
    EXPECT_EQ(tweens.liveCount(), 0u);
}

TEST_F(Tweens, CompleteJumpsToTheEndAndEndsAnEndlessLoopAfterItsCurrentLoop) {
    int completions = 0;
    Tween once = tweens.Scale(tf, 3.0f, 10.0f).SetDelay(5.0f).OnComplete([&] { ++completions; });
    // The tween is still in its five-second delay, and Complete does not wait for that: the end
    // value and the callback are there without a single frame.
    once.Complete();
    EXPECT_EQ(tf.localScale, Vec3(3.0f));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(once.IsActive());

    float v = 0.0f;
    Tween blink = tweens.Value(nullptr, 0.0f, 1.0f, 1.0f, [&](float x) { v = x; })
                      .SetLoops(-1, LoopType::Yoyo)
                      .OnComplete([&] { ++completions; });
    Run(1.5);  // in the second loop, on the way back
    blink.Complete();
    // The second yoyo loop runs from 1 back to 0, so the end of the current loop is 0 and not the
    // tween's end value 1.
    EXPECT_EQ(v, 0.0f);
    EXPECT_EQ(completions, 2);
}

TEST_F(Tweens, AKeptTweenRestartsFromTheValuesItFirstStartedFrom) {
    tf.localScale = Vec3{1.0f};
    int starts = 0;
    Tween glow = tweens.Scale(tf, 1.1f, 0.5f).SetAutoKill(false).OnStart([&] { ++starts; });
    Run(0.6);
    // Without auto-kill a finished tween stays active but no longer plays, which is what makes
    // Restart possible. It then has to be killed by hand to free its record.
    EXPECT_TRUE(glow.IsActive());
    EXPECT_FALSE(glow.IsPlaying());
    EXPECT_EQ(tf.localScale, Vec3(1.1f));
    glow.Restart();
    // Restart writes the start value at once, before the next frame. Reading the start anew would
    // have given 1.1 and a tween that goes nowhere.
    EXPECT_EQ(tf.localScale, Vec3(1.0f));
    EXPECT_TRUE(glow.IsPlaying());
    Run(0.6);
    EXPECT_EQ(tf.localScale, Vec3(1.1f));
    EXPECT_EQ(starts, 2);
    glow.Kill();
    EXPECT_EQ(tweens.liveCount(), 0u);
}

TEST(TweensInTheFrameLoop, PauseMenuWindowsOpenWhileTheGameStandsStill) {
    testing::EngineFixture f;
    Transform& window = f.scene().CreateObject("MenuWindow").transform();
    Transform& table = f.scene().CreateObject("Table").transform();
    window.localScale = Vec3{0.0f};
    bool opened = false;
    Time::SetTimeScale(0.0f);
    TweenManager::I().Scale(window, 1.0f, 0.1f).SetEase(Ease::Linear).SetUpdate(true).OnComplete([&] {
        opened = true;
    });
    TweenManager::I().LocalMove(table, {1, 0, 0}, 0.1f);
    f.StepFrames(6);
    EXPECT_TRUE(opened);
    EXPECT_EQ(window.localScale, Vec3(1.0f));
    EXPECT_EQ(table.localPosition, Vec3(0.0f));
    // The table's tween was held at its start and not dropped: with the scale back at 1 the same
    // tween runs to its end.
    Time::SetTimeScale(1.0f);
    f.StepFrames(6);
    EXPECT_EQ(table.localPosition, Vec3(1, 0, 0));
}

}  // namespace
}  // namespace medal
