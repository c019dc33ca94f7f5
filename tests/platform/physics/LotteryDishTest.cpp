#include <cmath>

#include <gtest/gtest.h>

#include "app/LotteryLab.h"
#include "app/LotteryLabScene.h"
#include "platform/EngineFixture.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/lottery/PocketSensor.h"
#include "platform/lottery/StuckBallRescue.h"
#include "platform/lottery/TurningDish.h"
#include "platform/physics/Rigidbody.h"

namespace medal {
namespace {

using testing::EngineFixture;

// First of a fixture's members: the dish's angle and rates are drawn while the scene is built.
struct SeededDraws {
    explicit SeededDraws(std::uint64_t seed) { Random::Seed(seed); }
};

// The lab's dish, turning, with the lab's own dropping switched off: the test drops the ball.
class TurningDishFixture : public ::testing::Test {
protected:
    static constexpr int kStepsPerSecond = 100;

    SeededDraws seeded{19};
    LotteryLabLayout layout;
    LotteryLab* lab = nullptr;
    EngineFixture engine{[this](Scene& s) {
                             BuildLotteryLabScene(s, layout);
                             lab = s.FindObjectOfType<LotteryLab>(true);
                             lab->SetEnabled(false);
                         },
                         static_cast<float>(kStepsPerSecond)};
    std::vector<int> rests = std::vector<int>(8, 0);
    std::vector<int> entered = std::vector<int>(8, 0);

    void SetUp() override {
        Time::SetFixedDeltaTime(layout.fixedStep);
        for (PocketSensor* p : lab->pockets) {
            p->onEnter = [this](PocketSensor& pocket, GameObject&) { ++entered[pocket.pocketNo]; };
            p->onRest = [this](PocketSensor& pocket, GameObject&) {
                ++rests[pocket.pocketNo];
                lab->rescue->Resolve();
            };
        }
        lab->dish->StartTurning();
        Seconds(0.5f);
    }
    void Seconds(float s) { engine.StepFrames(static_cast<int>(s * kStepsPerSecond + 0.5f)); }

    // Just above the lands, over the middle of pocket k where it is now.
    Vec3 Over(int k) const {
        Vec3 p = lab->pockets[k]->transform().position();
        p.y = layout.dishCentre.y - layout.bowlDepth + layout.ballRadius + 0.02f;
        return p;
    }
    float RestingHeight() const {
        return layout.dishCentre.y - layout.bowlDepth - layout.pockets.pocketDepth + layout.ballRadius;
    }
    int Enters(int k) const { return lab->pockets[k]->enters(); }
};

TEST_F(TurningDishFixture, ABallDroppedIntoAPocketFiresItOnceAndRestsInItsHollow) {
    lab->rescue->Drop(Over(3));
    Seconds(8.0f);
    EXPECT_EQ(Enters(3), 1);
    EXPECT_EQ(entered[3], 1);
    EXPECT_EQ(rests[3], 1);
    for (int k : {0, 1, 2, 4, 5, 6, 7}) EXPECT_EQ(Enters(k), 0) << "pocket " << k;
    // Down in the hollow, through the sensor: the sensor did not hold it up as a wall would.
    EXPECT_NEAR(lab->ballBody->position().y, RestingHeight(), 0.004f);
    EXPECT_EQ(lab->pockets[3]->holding(), &lab->ballBody->gameObject());
    EXPECT_TRUE(lab->dish->turning());
}

TEST_F(TurningDishFixture, APocketClosedWhileTheDishTurnsBlocksAndReopenedTakesTheBall) {
    lab->pockets[5]->SetClosed(true);
    EXPECT_TRUE(lab->pockets[5]->closed());
    Seconds(0.5f);
    lab->rescue->Drop(Over(5));
    Seconds(10.0f);
    EXPECT_EQ(Enters(5), 0) << "the closing ball keeps the pocket's hollow filled";
    int restedElsewhere = 0;
    for (int k = 0; k < 8; ++k) restedElsewhere += k != 5 ? rests[k] : 0;
    EXPECT_EQ(restedElsewhere, 1) << "the ball rolled off the closed pocket into another";
    EXPECT_EQ(lab->rescue->stuckRescues, 0);

    lab->rescue->PutAway();
    lab->pockets[5]->SetClosed(false);
    EXPECT_FALSE(lab->pockets[5]->closed());
    Seconds(0.5f);
    lab->rescue->Drop(Over(5));
    Seconds(8.0f);
    EXPECT_EQ(Enters(5), 1);
    EXPECT_EQ(rests[5], 1);
}

TEST_F(TurningDishFixture, ClosingAnotherPocketDoesNotReportTheRestingBallAgain) {
    lab->rescue->Drop(Over(2));
    Seconds(8.0f);
    ASSERT_EQ(rests[2], 1);
    lab->pockets[6]->SetClosed(true);
    Seconds(1.0f);
    lab->pockets[6]->SetClosed(false);
    Seconds(1.0f);
    EXPECT_EQ(Enters(2), 1);
    EXPECT_EQ(rests[2], 1);
    EXPECT_NEAR(lab->ballBody->position().y, RestingHeight(), 0.004f);
}

TEST_F(TurningDishFixture, TheRescueBringsBackABallThatFellOffAndOneThatNeverRests) {
    lab->rescue->rescueAfter = 2.0f;
    // Under the dish: it has left the lottery.
    lab->rescue->Drop(layout.dishCentre + Vec3(0.0f, -1.0f, 0.0f));
    Seconds(0.1f);
    EXPECT_EQ(lab->rescue->fallRescues, 1);
    EXPECT_NEAR(glm::length(lab->ballBody->position() - lab->rescue->startPos), 0.0f, 0.05f);
    lab->rescue->PutAway();
    // Held up on the lip, where it lies still without ever reaching a pocket: a closing ball the
    // test put in every pocket stands in for a dish that cannot take it.
    for (PocketSensor* p : lab->pockets) p->SetClosed(true);
    lab->rescue->Drop();
    Seconds(2.5f);
    EXPECT_GE(lab->rescue->stuckRescues, 1);
    EXPECT_GT(lab->ballBody->position().y, lab->rescue->floorY);
}

TEST_F(TurningDishFixture, TheDishSpeedsUpAfterThirtySevenSecondsAndThenTurnsTheOtherWay) {
    TurningDish& dish = *lab->dish;
    // Half a second of the first 37 has passed in SetUp.
    Seconds(36.0f);
    EXPECT_FLOAT_EQ(dish.rotSpeed, 1.0f);
    EXPECT_LE(dish.rotDirection.y, -30.0f);
    EXPECT_GE(dish.rotDirection.y, -50.0f);
    Seconds(1.6f);  // the change began at 37 s and reached its top speed a second later
    EXPECT_FLOAT_EQ(dish.rotSpeed, 2.5f);
    EXPECT_LE(dish.rotDirection.y, -75.0f);
    Seconds(7.5f);  // held 4 to 6 s, then 1.5 s down to the other way
    EXPECT_FLOAT_EQ(dish.rotSpeed, -1.0f);
    EXPECT_GE(dish.rotDirection.y, 30.0f) << "turning the other way";
    const Quat before = lab->dish->fieldBody->rotation();
    dish.StopTurning();
    Seconds(1.0f);
    EXPECT_EQ(lab->dish->fieldBody->rotation(), before);
    EXPECT_FALSE(dish.speedUpSequence.IsActive());
}

class LotteryLabRun : public ::testing::TestWithParam<bool> {};

TEST_P(LotteryLabRun, EveryDropRestsInAPocketAndNoneLeavesTheDish) {
    const SeededDraws seeded(5);
    LotteryLab* lab = nullptr;
    LotteryLabLayout layout;
    layout.closeAsTheClun = GetParam();
    EngineFixture engine([&](Scene& s) {
        BuildLotteryLabScene(s, layout);
        lab = s.FindObjectOfType<LotteryLab>(true);
    }, 100.0f);
    Time::SetFixedDeltaTime(layout.fixedStep);
    engine.StepFrames(100 * 120);
    const LotteryLabFigures& f = lab->figures();
    ASSERT_GE(f.drops, 30);
    EXPECT_EQ(f.leftDish, 0);
    EXPECT_EQ(f.unresolved, 0);
    long long hits = 0;
    for (long long h : f.pocketHits) hits += h;
    EXPECT_EQ(hits, f.drops) << "every drop ended at rest in a pocket";
    if (!GetParam()) {
        EXPECT_EQ(f.restedInPocket, f.drops);
        EXPECT_EQ(f.stuckRescued, 0);
        EXPECT_LE(f.restSecondsMax, layout.rescueAfter);
        return;
    }
    // Two closed pockets side by side leave a hollow between their roofs where a ball can lie:
    // the rescue sends it round again, and it rests in an open pocket after all.
    EXPECT_GE(f.restedInPocket + f.stuckRescued, f.drops);
    EXPECT_LE(f.restSecondsMax, layout.unresolvedAfter);
    EXPECT_GT(f.pocketHits[0] + f.pocketHits[4], 0);
}

INSTANTIATE_TEST_SUITE_P(Pockets, LotteryLabRun, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "ClosingAsTheClun" : "AllOpen";
                         });

}  // namespace
}  // namespace medal
