/*
 * Builds tween sequences on a private manager, steps them by hand in fixed frames and checks the
 * resulting values, callback logs and live counts. A sequence is chained first and plays as Run
 * calls Update, so its lambdas can capture locals that the rest of the test reads. Midway
 * positions worked out by hand rely on Linear eases, where progress equals the elapsed share of
 * the item.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "platform/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace medal {
namespace {

using Sequences = testing::TweenFixture;

class SequenceFrames : public testing::TweenFixture, public ::testing::WithParamInterface<float> {};

// The window pattern: activate, scale in, then make the buttons usable; with an interval and a
// closing callback after it. However long the frames, each callback runs once, in order.
TEST_P(SequenceFrames, CallbacksRunOnceEachInTimelineOrder) {
    std::vector<std::string> log;
    tf.localScale = Vec3{0.0f};
    Sequence s = tweens.NewSequence()
                     .AppendCallback([&] { log.push_back("activate@" + std::to_string(tf.localScale.x)); })
                     .Append(tweens.Scale(tf, 1.0f, 0.1f)
                                 .SetEase(Ease::Linear)
                                 .OnStart([&] { log.push_back("scaleStart"); })
                                 .OnComplete([&] { log.push_back("scaled@" + std::to_string(tf.localScale.x)); }))
                     .AppendInterval(0.2f)
                     .AppendCallback([&] { log.push_back("buttons"); });
    s.OnStart([&] { log.push_back("start"); }).OnComplete([&] { log.push_back("complete"); });
    EXPECT_FLOAT_EQ(s.duration(), 0.3f);
    // Run rounds 0.5 s to whole frames: 50 of 0.01 s, 3 of 0.15 s or a single one of 0.5 s. Each
    // total passes the 0.3 s end.
    Run(0.5, GetParam());
    // The logged scales pin the order of writes too: still 0 at activation, exactly 1 at
    // completion. With the 0.5 s frame all of this happens in one Update, so the scale may not be
    // written before the callback ahead of it has run.
    const std::vector<std::string> expected{"start",  "activate@0.000000", "scaleStart",
                                            "scaled@1.000000", "buttons", "complete"};
    EXPECT_EQ(log, expected);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(tweens.liveCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, SequenceFrames, ::testing::Values(0.01f, 0.15f, 0.5f));

TEST_F(Sequences, AppendJoinAndInsertPlaceItemsOnTheTimeline) {
    Transform& b = scene.CreateObject("B").transform();
    Transform& c = scene.CreateObject("C").transform();
    tweens.NewSequence()
        .Append(tweens.LocalMove(tf, {1, 0, 0}, 1.0f).SetEase(Ease::Linear))   // 0 .. 1
        .Join(tweens.Scale(tf, 3.0f, 0.5f).SetEase(Ease::Linear))             // 0 .. 0.5
        .Append(tweens.LocalMove(b, {0, 2, 0}, 1.0f).SetEase(Ease::Linear))   // 1 .. 2
        .Insert(0.5f, tweens.LocalMove(c, {0, 0, 4}, 1.0f).SetEase(Ease::Linear).SetDelay(0.25f));
    Run(0.75, 0.05f);
    EXPECT_NEAR(tf.localPosition.x, 0.75f, 1e-4f);
    EXPECT_EQ(tf.localScale, Vec3(3.0f));
    EXPECT_EQ(b.localPosition, Vec3(0.0f));
    EXPECT_NEAR(c.localPosition.z, 0.0f, 1e-4f);  // starts at 0.5 + its own 0.25 s delay
    Run(0.75, 0.05f);
    // At 1.5 s b is halfway through its slot, 2 * 0.5 = 1, and c has moved for 1.5 - 0.75 = 0.75
    // s, 4 * 0.75 = 3.
    EXPECT_NEAR(b.localPosition.y, 1.0f, 1e-4f);
    EXPECT_NEAR(c.localPosition.z, 3.0f, 1e-4f);
}

TEST_F(Sequences, ALoopingItemPlaysAllItsLoopsInsideTheSequence) {
    // Three full spins while the icon grows: a looping rotation joined to a longer scale.
    bool done = false;
    tweens.NewSequence()
        .Append(tweens.Scale(tf, 1.0f, 0.6f))
        .Join(tweens.LocalRotate(tf, {0, 0, -360}, 0.2f, RotateMode::FullTurns)
                  .SetEase(Ease::Linear)
                  .SetLoops(3))
        .OnComplete([&] { done = true; });
    Run(0.45, 0.05f);  // a quarter into the third spin
    // Two spins take 0.4 s and the other 0.05 s turns -360 * 0.25 = -90 degrees. The absolute
    // value is needed because q and -q are the same rotation.
    EXPECT_NEAR(std::abs(glm::dot(tf.localRotation, EulerToQuat({0, 0, -90}))), 1.0f, 1e-5f);
    Run(0.2, 0.05f);
    EXPECT_TRUE(done);
}

struct SequenceLoopCase {
    LoopType type;
    double at;
    float x, y;  // of a sequence moving x 0 -> 1 in its first second, then y 0 -> 1
};

class SequenceLoops : public testing::TweenFixture,
                      public ::testing::WithParamInterface<SequenceLoopCase> {};

TEST_P(SequenceLoops, ASecondLoopRestartsOrPlaysBack) {
    const SequenceLoopCase& c = GetParam();
    int callbacks = 0;
    tweens.NewSequence()
        .Append(tweens.LocalMoveAxis(tf, Axis::X, 1.0f, 1.0f).SetEase(Ease::Linear))
        .AppendCallback([&] { ++callbacks; })
        .Append(tweens.LocalMoveAxis(tf, Axis::Y, 1.0f, 1.0f).SetEase(Ease::Linear))
        .SetLoops(2, c.type);
    Run(c.at, 0.05f);
    EXPECT_NEAR(tf.localPosition.x, c.x, 1e-4f);
    EXPECT_NEAR(tf.localPosition.y, c.y, 1e-4f);
    // Callbacks run on forward passes only.
    EXPECT_EQ(callbacks, c.type == LoopType::Restart && c.at > 3.0 ? 2 : 1);
}

// A yoyo second loop runs back from 2 s: at 2.5 it stands at 1.5 s (x 1, y 0.5), at 3.5 at 0.5 s
// (x 0.5, y 0). The 5.0 case is past the 4 s end and rests at the start values.
INSTANTIATE_TEST_SUITE_P(Kinds, SequenceLoops, ::testing::Values(
    SequenceLoopCase{LoopType::Restart, 2.5, 0.5f, 0.0f},  // every item back at its start
    SequenceLoopCase{LoopType::Restart, 3.5, 1.0f, 0.5f},
    SequenceLoopCase{LoopType::Yoyo, 2.5, 1.0f, 0.5f},     // y goes back first
    SequenceLoopCase{LoopType::Yoyo, 3.5, 0.5f, 0.0f},
    SequenceLoopCase{LoopType::Yoyo, 5.0, 0.0f, 0.0f}));

TEST_F(Sequences, KillingTheTargetOfOneItemStopsTheWholeSequence) {
    Transform& lamp = scene.CreateObject("Lamp").transform();
    std::vector<std::string> log;
    Sequence s = tweens.NewSequence()
                     .Append(tweens.Scale(tf, 2.0f, 1.0f))
                     .Join(tweens.Scale(lamp, 2.0f, 1.0f))
                     .AppendCallback([&] { log.push_back("after"); })
                     .OnComplete([&] { log.push_back("complete"); });
    Run(0.5);
    EXPECT_TRUE(tweens.IsPlaying(&lamp));
    // Counts as one kill although the sequence holds two scales; the item on tf and the pending
    // callbacks stop with it.
    EXPECT_EQ(tweens.Kill(&lamp), 1);
    EXPECT_FALSE(s.IsPlaying());
    const Vec3 tfAtKill = tf.localScale;
    Run(1.0);
    EXPECT_EQ(tf.localScale, tfAtKill);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(tweens.liveCount(), 0u);
}

// The callbacks are all due at time 0, in the same frame, so the kill has to take effect in the
// middle of that update.
TEST_F(Sequences, ACallbackThatKillsItsSequenceEndsItThere) {
    std::vector<std::string> log;
    // Declared before the chain so that the lambda can capture it by reference; it is assigned
    // before the first frame runs the callback.
    Sequence s;
    s = tweens.NewSequence()
            .AppendCallback([&] { log.push_back("first"); })
            .AppendCallback([&] {
                log.push_back("kill");
                s.Kill();
            })
            .AppendCallback([&] { log.push_back("never"); })
            .Append(tweens.Scale(tf, 5.0f, 0.1f));
    Run(0.2);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "kill"}));
    EXPECT_EQ(tf.localScale, Vec3(1.0f));
    EXPECT_EQ(tweens.liveCount(), 0u);
}

TEST_F(Sequences, AReusableSequenceRunsAgainOnEveryRestart) {
    // The title glow: reset at its start, then grow while fading; restarted over and over.
    Color glow{0.5f, 0.5f, 0.5f, 1.0f};
    int resets = 0;
    Sequence s = tweens.NewSequence();
    // Shares time 0 with both tweens but is appended first, so the reset comes before their
    // writes.
    s.AppendCallback([&] {
         ++resets;
         tf.localScale = Vec3{1.0f};
         glow.a = 1.0f;
     })
        .Append(tweens.Scale(tf, 1.1f, 0.5f))
        .Join(tweens.ToAlpha(&glow, [&] { return glow; }, [&](const Color& c) { glow = c; }, 0.0f,
                             0.5f))
        .SetAutoKill(false);
    for (int round = 1; round <= 3; ++round) {
        s.Restart();
        Run(0.3);
        EXPECT_GT(glow.a, 0.0f);
        EXPECT_GT(tf.localScale.x, 1.0f);
        Run(0.3);
        EXPECT_EQ(glow.a, 0.0f);
        EXPECT_EQ(tf.localScale, Vec3(1.1f));
        EXPECT_FALSE(s.IsPlaying());
        // One reset per Restart, including the first one, which comes before any frame has run.
        EXPECT_EQ(resets, round);
    }
}

TEST_F(Sequences, ATweenAlreadyRunningOnItsOwnIsNotTakenIn) {
    Tween running = tweens.Scale(tf, 2.0f, 1.0f).SetEase(Ease::Linear);
    Run(0.5);
    // The scale is already half done on its own, so the sequence stays empty with duration 0 and
    // the tween finishes alone at 1 s.
    Sequence s = tweens.NewSequence().Append(running);
    EXPECT_EQ(s.duration(), 0.0f);
    Run(0.6);
    EXPECT_EQ(tf.localScale, Vec3(2.0f));
}

}  // namespace
}  // namespace medal
