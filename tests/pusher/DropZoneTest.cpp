/*
 * Places medals and balls straight into the trigger volumes of a table and checks how each way out
 * is booked. The usual path is to clear the table, note the wallet or a counter, place a body,
 * step the physics once or twice, and compare the wallet, the ledger and the pusher data with what
 * was noted. The last two tests need no physics and call the stock and gauge components directly.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "platform/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "pusher/BallColliderChanger.h"
#include "pusher/ClunStep.h"
#include "pusher/GetField.h"
#include "pusher/ObjectPooling.h"
#include "pusher/PMCGauge.h"
#include "pusher/PusherLayout.h"
#include "pusher/PusherMain.h"
#include "pusher/SlotStock.h"
#include "pusher/TreasureChance.h"

namespace medal {
namespace {

using testing::SaveFolder;
using testing::TableFixture;

constexpr const PusherLayout& L = kPusherLayout;
// Inside the side drop zone, whose z range crosses the front rule.
constexpr float kSideX = 0.6f;
constexpr float kInDrop = 1.8f;

class DropZone : public ::testing::Test {
protected:
    SaveFolder folder;
    // Built from the folder's path, so it must be declared after it; it is also destroyed first,
    // while the folder still exists.
    TableFixture table{folder.path()};
    void SetUp() override { table.ClearTable(); }
};

struct EdgeCase {
    float z;
    bool credited;
};

class DropZoneEdge : public DropZone, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(DropZoneEdge, MedalAtOrInFrontOfTheRuleIsWonBehindItIsLost) {
    // At a rate of 3, one medal won raises the wallet by 3 but medalsWon by 1, so a mix-up of the
    // two would show.
    table.save().optionData.pusherGameRate = 3;
    const int before = table.wallet();
    Rigidbody& medal = table.PlaceMedal({kSideX, kInDrop, GetParam().z});
    table.StepPhysics(1);
    EXPECT_FALSE(medal.gameObject().activeSelf());
    EXPECT_EQ(table.wallet() - before, GetParam().credited ? 3 : 0);
    const TableLedger& ledger = table.main().ledger;
    EXPECT_EQ(ledger.medalsWon, GetParam().credited ? 1 : 0);
    EXPECT_EQ(ledger.medalsLostSide, GetParam().credited ? 0 : 1);
}

// A smaller z is further to the front. A medal exactly on the rule at -0.4 still wins; one
// hundredth behind it, at -0.39, it is lost.
INSTANTIATE_TEST_SUITE_P(FrontRule, DropZoneEdge,
                         ::testing::Values(EdgeCase{-0.4f, true}, EdgeCase{-0.39f, false}, EdgeCase{-0.41f, true},
                                           EdgeCase{-0.1f, false}));

TEST_F(DropZone, ThirtyMedalsInOneFrameAreAllCreditedAndTheFirstElevenSound) {
    const int before = table.wallet();
    for (int i = 0; i < 30; ++i) {
        // Two rows of fifteen: i / 15 is an integer division and gives 0 or 1. Medal 17 lands at x
        // = -0.7 + 0.2 = -0.5 in the second row, 0.35 in front of frontZ.
        table.PlaceMedal({-0.7f + 0.1f * static_cast<float>(i % 15), kInDrop, L.frontZ - 0.15f - 0.2f * static_cast<float>(i / 15)});
    }
    table.StepPhysics(1);
    EXPECT_EQ(table.wallet() - before, 30);
    EXPECT_EQ(table.main().ledger.medalsWon, 30);
    // One throttle unit per sound played: eleven, then the wins are silent.
    EXPECT_NEAR(table.Get<GetField>().soundFrame, 11.0f, 0.2f);
    // The throttle drains at four a second.
    table.StepSeconds(1.0f);
    // Eleven units less four for the one second leave seven.
    EXPECT_NEAR(table.Get<GetField>().soundFrame, 7.0f, 0.3f);
}

TEST_F(DropZone, FieldBallOffTheFrontLightsAStepOffTheSideOnlyLeavesTheTable) {
    const int balls = table.main().ballCount;
    const int steps = table.pusherData().clunStep;
    ObjectPooling::I()->CreateFieldBall({0.0f, kInDrop, L.frontZ - 0.2f}, kIdentityRotation);
    // The ball is counted in by hand, so that its drop brings ballCount back to the starting
    // value.
    ++table.main().ballCount;
    ObjectPooling::I()->CreateFieldBall({kSideX, kInDrop, -0.2f}, kIdentityRotation);
    ++table.main().ballCount;
    table.StepPhysics(1);
    EXPECT_EQ(table.main().ballCount, balls);
    EXPECT_EQ(table.pusherData().clunStep, steps + 1);
    EXPECT_EQ(table.Get<ClunStep>().addStepCalls, 1);
}

TEST_F(DropZone, FieldBallOnItsTableShapeOffTheFrontStillLightsAStep) {
    const int balls = table.main().ballCount;
    const int steps = table.pusherData().clunStep;
    Rigidbody& ball = ObjectPooling::I()->CreateFieldBall({0.0f, kInDrop, L.frontZ - 0.2f}, kIdentityRotation);
    BallColliderChanger::UseTableShape(ball.gameObject());
    ++table.main().ballCount;
    table.StepPhysics(1);
    EXPECT_FALSE(ball.gameObject().activeSelf());
    EXPECT_EQ(table.main().ballCount, balls);
    EXPECT_EQ(table.pusherData().clunStep, steps + 1);
    EXPECT_EQ(table.main().ledger.ballsFront, 1);
}

TEST_F(DropZone, FieldBallThatFallsOutOfTheWorldIsReturnedToTheHopper) {
    const int balls = table.main().ballCount;
    const int owed = table.pusherData().ballPayout;
    // Below everything, the stray catcher's trigger included: caught by its height.
    Rigidbody& ball = ObjectPooling::I()->CreateFieldBall({0.0f, -50.0f, 0.0f}, kIdentityRotation);
    BallColliderChanger::UseTableShape(ball.gameObject());
    ++table.main().ballCount;
    table.StepPhysics(2);
    EXPECT_FALSE(ball.gameObject().activeSelf());
    EXPECT_EQ(table.main().ballCount, balls);
    EXPECT_EQ(table.main().ledger.ballsStray, 1);
    EXPECT_EQ(table.pusherData().ballPayout, owed + 1);
}

// In the checker channel, behind the back wall's face.
Vec3 InChecker() {
    return {0.0f, L.tableTop + L.shelfHeight + 0.02f, L.backWallZ + L.checkerTriggerFromWall + 0.1f};
}

TEST_F(DropZone, CheckerMedalStocksASpinRaisesTheGaugesAndIsCredited) {
    const int before = table.wallet();
    table.PlaceMedal(InChecker());
    table.StepPhysics(1);
    EXPECT_EQ(table.wallet() - before, 1);
    EXPECT_EQ(table.pusherData().slotStockList, std::vector<int>{1});
    EXPECT_FLOAT_EQ(table.pusherData().pmcGauge, 1.0f);
    // Outside a treasure chance the treasure gauge stays empty.
    EXPECT_FLOAT_EQ(TreasureChance::gauge, 0.0f);
    EXPECT_EQ(table.main().ledger.medalsChecker, 1);
}

TEST_F(DropZone, CheckerDuringAPendingJackpotOnlyCredits) {
    table.pusherData().jpFlag = true;
    const int before = table.wallet();
    table.PlaceMedal(InChecker());
    table.StepPhysics(1);
    EXPECT_EQ(table.wallet() - before, 1);
    EXPECT_TRUE(table.pusherData().slotStockList.empty());
    // Zero calls proves that the stock is not even asked, which the empty list alone would not
    // show.
    EXPECT_EQ(table.Get<SlotStock>().addStockCalls, 0);
    EXPECT_FLOAT_EQ(table.pusherData().pmcGauge, 0.0f);
}

TEST_F(DropZone, FullStockQueueUpgradesItsRearmostLowestStock) {
    table.pusherData().slotStockList = {1, 3, 1, 2, 5, 5, 4, 1};
    table.Get<SlotStock>().AddStock();
    // The lowest level, 1, stands at indexes 0, 2 and 7; the last of them becomes 2 and the queue
    // stays at eight. With eight stocks of 5 there is nothing left to raise.
    EXPECT_EQ(table.pusherData().slotStockList, (std::vector<int>{1, 3, 1, 2, 5, 5, 4, 2}));
    table.pusherData().slotStockList = std::vector<int>(8, 5);
    table.Get<SlotStock>().AddStock();
    EXPECT_EQ(table.pusherData().slotStockList, std::vector<int>(8, 5));
}

TEST_F(DropZone, PremiumGaugeStopsRisingOnceFull) {
    table.pusherData().pmcGauge = 99.9f;
    table.Get<PMCGauge>().GaugeUp();
    // The limit is tested before the addition, so a gauge just under 100 passes it by up to one:
    // 99.9 becomes 100.9, and the next call adds nothing.
    EXPECT_NEAR(table.pusherData().pmcGauge, 100.9f, 1e-4f);
    table.Get<PMCGauge>().GaugeUp();
    EXPECT_NEAR(table.pusherData().pmcGauge, 100.9f, 1e-4f);
}

}  // namespace
}  // namespace medal
