#include <gtest/gtest.h>

#include <numeric>
#include <optional>

#include "TableFixture.h"
#include "ads/AdManager.h"
#include "core/DaylyEvent.h"
#include "frontend/AchievementManager.h"
#include "platform/GameObject.h"
#include "platform/lottery/StuckBallRescue.h"
#include "platform/lottery/TurningDish.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextEffect.h"
#include "pusher/ArrangeObject.h"
#include "pusher/CameraController.h"
#include "pusher/DirectJPChance.h"
#include "pusher/jackpot/Jackpot.h"
#include "pusher/premium/SJPCMain.h"
#include "pusher/premium/SJPCTrigger.h"
#include "pusher/premium/SuperJackpotLayout.h"

namespace medal {
namespace {

using testing::SaveFolder;
using testing::TableFixture;
using Cam = CameraController::CameraPositionType;
using Odds = SJPCOdds;
using Ticket = DirectJPChance::JPC_Type;

long long Sum(const std::array<long long, 4>& a) { return std::accumulate(a.begin(), a.end(), 0LL); }

// A table whose super jackpot chance has started from a direct ticket: the ball is on the outer ring.
class SuperJackpotTable : public ::testing::Test {
protected:
    SaveFolder folder;
    std::optional<TableFixture> table{std::in_place, folder.path()};
    SJPCMain* sjpc = &table->Get<SJPCMain>();

    void Restart() {
        table.reset();  // the app ends here: nothing is saved on the way out
        table.emplace(folder.path());
        sjpc = &table->Get<SJPCMain>();
    }
    void OpenChance() {
        pusher().medalPayout = 0;
        table->Get<DirectJPChance>().AddJackpotChance(Ticket::SJPC);
        ASSERT_TRUE(table->StepUntil([&] { return sjpc->ballBody->gameObject().activeSelf(); }, 20.0f));
    }
    SJPCTrigger& PocketOf(Odds odds) {
        for (SJPCTrigger* p : sjpc->sjpcTriggers_outSide) {
            if (p->odds == odds) return *p;
        }
        for (SJPCTrigger* p : sjpc->sjpcTriggers_inSide) {
            if (p->odds == odds) return *p;
        }
        ADD_FAILURE() << "no pocket gives " << static_cast<int>(odds);
        return *sjpc->sjpcTriggers_inSide[0];
    }
    // A multiplier pocket takes the ball, and the kick has sent it on to the inner ring.
    void Multiply(Odds odds) {
        PocketOf(odds).BallIn(Ball());
        table->StepSeconds(1.5f);
    }
    GameObject& Ball() { return sjpc->ballBody->gameObject(); }
    bool TableFree() { return !table->main().eventFlag && !table->main().lotteryFlag; }
    bool WaitForTable(float seconds = 40.0f) { return table->StepUntil([&] { return TableFree(); }, seconds); }
    PusherData& pusher() { return table->pusherData(); }
    Cam View() { return table->Get<CameraController>().currentPosType; }
};

TEST_F(SuperJackpotTable, BallsRunBothRingsIntoAnInnerPocketAndTheTableComesBack) {
    constexpr int kChances = 10;
    const TableTally& tally = table->main().tally;
    for (int i = 0; i < kChances; ++i) {
        pusher().superJP = 0;  // any jackpot won pours at once
        OpenChance();
        EXPECT_EQ(View(), Cam::SJPChance_Out);
        ASSERT_TRUE(table->StepUntil([&] { return Sum(tally.sjpOutcomes) == i + 1; }, 120.0f)) << "chance " << i << " found no pocket";
        ASSERT_TRUE(table->StepUntil([&] { return TableFree() && !pusher().jpFlag; }, 120.0f)) << "chance " << i;
        EXPECT_FALSE(Ball().activeSelf());
        EXPECT_FALSE(sjpc->fieldObj->activeSelf());  // the rings leave the physics world between chances
        EXPECT_TRUE(table->Get<CameraController>().atTable());
    }
    EXPECT_EQ(tally.sjpFromTicket, kChances);
    // Every ball reached the inner ring through a multiplier pocket, none by being served there.
    EXPECT_GE(Sum(tally.sjpMultipliers), kChances);
    EXPECT_LT(sjpc->rescue->stuckRescues + sjpc->rescue->fallRescues, kChances / 4);
}

TEST_F(SuperJackpotTable, TheRingsTurnAgainstEachOtherAndSlowDownUntilAMultiplierPocket) {
    OpenChance();
    const auto angle = [](const Rigidbody& ring) { return QuatToEuler(ring.rotation()).y; };
    EXPECT_LT(sjpc->outRing->rotSpeed * sjpc->inRing->rotSpeed, 0.0f);
    EXPECT_GT(sjpc->outRing->rotSpeed, 0.0f);
    const float outBefore = angle(*sjpc->ringBody1), inBefore = angle(*sjpc->ringBody2);
    table->StepPhysics(5);
    EXPECT_NE(angle(*sjpc->ringBody1), outBefore);
    EXPECT_NE(angle(*sjpc->ringBody2), inBefore);
    sjpc->time = 10.5f;
    table->StepPhysics(1);
    EXPECT_FLOAT_EQ(sjpc->rotSpeed, 0.75f);
    sjpc->time = 40.5f;
    table->StepPhysics(1);
    EXPECT_FLOAT_EQ(sjpc->rotSpeed, 0.5f);
    EXPECT_FLOAT_EQ(sjpc->inRing->rotSpeed, -0.5f);
    PocketOf(Odds::X2).BallIn(Ball());
    table->StepPhysics(1);
    EXPECT_FLOAT_EQ(sjpc->rotSpeed, 1.0f);
    EXPECT_LT(sjpc->time, -49.0f);
}

// ---- Each pocket through its trigger -------------------------------------------------------

struct PocketCase {
    std::optional<Odds> multiplierPocket;  // none: the ball reached the inner ring without one
    Odds inner;
    int pool;
    int medals;      // added to what the hopper owes
    int poolAfter;   // once the chance is over
    int jackpot;     // the super jackpot won, 0 for none
    bool mighty;     // 渾身の一撃
};

class SuperJackpotPocket : public SuperJackpotTable, public ::testing::WithParamInterface<PocketCase> {};

TEST_P(SuperJackpotPocket, EachInnerPocketPaysTimesTheMultiplier) {
    const PocketCase& c = GetParam();
    OpenChance();
    pusher().superJP = c.pool;
    const int multi = c.multiplierPocket ? static_cast<int>(*c.multiplierPocket) : 1;
    if (c.multiplierPocket) {
        Multiply(*c.multiplierPocket);
        EXPECT_EQ(sjpc->multiplier, multi);
        EXPECT_EQ(View(), Cam::SJPChance_In);
        EXPECT_TRUE(sjpc->multiText->gameObject().activeSelf());
        EXPECT_EQ(sjpc->multiText->str(), "X" + std::to_string(multi));
        EXPECT_EQ(PocketOf(Odds::_300).oddsText->str(), std::to_string(300 * multi) + "\n<size=75%>WIN</size>");
        EXPECT_EQ(PocketOf(Odds::SJP).oddsText->str(), "SUPER\nJP");
        EXPECT_TRUE(sjpc->acceptsBall());
    }
    const int owed = pusher().medalPayout;
    PocketOf(c.inner).BallIn(Ball());
    EXPECT_FALSE(sjpc->lotteryFlag);
    table->StepFrames(1);
    EXPECT_EQ(pusher().jpFlag, c.jackpot > 0);
    if (c.jackpot > 0) {
        EXPECT_EQ(pusher().getJPType, JPType::Super);
        EXPECT_EQ(pusher().jpPayout, c.jackpot);
        EXPECT_EQ(table->save().mydata.superJP_Max, c.jackpot);
        EXPECT_EQ(table->save().mydata.superJP_Count, 1);
        EXPECT_TRUE(AchievementManager::I()->Has(Achievement::スーパージャックポット));
    }
    EXPECT_EQ(AchievementManager::I()->Has(Achievement::渾身の一撃), c.mighty);
    EXPECT_EQ(pusher().superJP, c.poolAfter);
    EXPECT_EQ(pusher().medalPayout - owed, c.medals);
    ASSERT_TRUE(WaitForTable());
    EXPECT_EQ(pusher().superJP, c.poolAfter);
    // Everything is back as the next chance expects it.
    EXPECT_EQ(PocketOf(Odds::_300).oddsText->str(), "300\n<size=75%>WIN</size>");
    for (SJPCTrigger* p : sjpc->sjpcTriggers_outSide) EXPECT_TRUE(p->pocketEnabled());
    for (SJPCTrigger* p : sjpc->sjpcTriggers_inSide) EXPECT_TRUE(p->pocketEnabled());
    EXPECT_FALSE(sjpc->multiText->gameObject().activeSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Pockets, SuperJackpotPocket,
    ::testing::Values(PocketCase{Odds::X4, Odds::SJP, 2000, 0, 2000, 8000, false},
                      PocketCase{Odds::X4, Odds::SJP, 2500, 0, 2000, 10000, true},
                      PocketCase{Odds::X3, Odds::_300, 1000, 900, 1450, 0, false},
                      PocketCase{Odds::X1, Odds::_100, 1000, 100, 1050, 0, false},
                      PocketCase{Odds::X3, Odds::_100, 1000, 300, 1150, 0, false},
                      PocketCase{Odds::X2, Odds::_200, 1000, 400, 1200, 0, false},
                      PocketCase{std::nullopt, Odds::_200, 1000, 200, 1100, 0, false},
                      PocketCase{Odds::X4, Odds::_300, 9500, 1200, 9999, 0, false}));  // the pool stops at 9999

TEST_F(SuperJackpotTable, APocketTakesTheBallOnceAndNothingAfterTheOutcome) {
    OpenChance();
    const int requests = AdManager::I()->interstitialRequests;
    // Something that is not the lottery ball neither pays nor uses up the pocket.
    GameObject& medal = table->PlaceMedal(kSJPCLayout.centre + Vec3(0.0f, 0.5f, 0.0f)).gameObject();
    PocketOf(Odds::X4).BallIn(medal);
    EXPECT_TRUE(PocketOf(Odds::X4).pocketEnabled());
    EXPECT_EQ(sjpc->multiplier, 1);
    // While a multiplier hands the ball over, no other pocket takes it.
    PocketOf(Odds::X2).BallIn(Ball());
    PocketOf(Odds::X4).BallIn(Ball());
    PocketOf(Odds::_300).BallIn(Ball());
    EXPECT_EQ(sjpc->multiplier, 2);
    EXPECT_TRUE(PocketOf(Odds::X4).pocketEnabled());
    table->StepSeconds(1.5f);
    PocketOf(Odds::_100).BallIn(Ball());
    PocketOf(Odds::SJP).BallIn(Ball());
    PocketOf(Odds::X3).BallIn(Ball());
    table->StepFrames(1);
    EXPECT_FALSE(pusher().jpFlag);
    EXPECT_EQ(pusher().medalPayout, 200);
    ASSERT_TRUE(WaitForTable());
    EXPECT_EQ(AdManager::I()->interstitialRequests, requests + 1);
    EXPECT_EQ(table->main().tally.sjpOutcomes[1], 1);
    EXPECT_EQ(Sum(table->main().tally.sjpOutcomes), 1);
}

// A multiplier set to 1 only when the component is made lets the chance after an X4 pay its
// medal win four times over without any multiplier pocket.
TEST_F(SuperJackpotTable, EveryChanceStartsWithTheMultiplierBackAtOne) {
    OpenChance();
    Multiply(Odds::X4);
    PocketOf(Odds::_100).BallIn(Ball());
    ASSERT_TRUE(WaitForTable());
    EXPECT_EQ(pusher().medalPayout + table->main().ledger.medalsPaid, 400);
    table->StepSeconds(20.0f);  // the hopper pours it out
    OpenChance();
    EXPECT_EQ(sjpc->multiplier, 1);
    EXPECT_EQ(PocketOf(Odds::_100).oddsText->str(), "100\n<size=75%>WIN</size>");
    EXPECT_EQ(sjpc->sjpValueText->gameObject().GetComponent<Text>()->str(), std::to_string(pusher().superJP));
    PocketOf(Odds::_100).BallIn(Ball());
    table->StepFrames(1);
    EXPECT_EQ(pusher().medalPayout, 100);
}

// ---- The ball served again ------------------------------------------------------------------

// Without a rescue on the rings, a ball that jumps off or lies still outside a pocket holds the
// table for ever.
TEST_F(SuperJackpotTable, ABallThatLeavesTheRingsIsServedAgainOnTheRingItWasOn) {
    OpenChance();
    sjpc->ballBody->transform().SetPosition(kSJPCLayout.centre + Vec3(0.0f, -150.0f, 0.0f));
    table->StepPhysics(2);
    EXPECT_LT(glm::distance(sjpc->ballBody->position(), sjpc->startPos), 0.05f);
    EXPECT_EQ(sjpc->rescue->fallRescues, 1);
    // Once a multiplier has passed it on, it comes back over the inner ring with its multiplier.
    Multiply(Odds::X3);
    sjpc->ballBody->transform().SetPosition(kSJPCLayout.centre + Vec3(0.0f, -150.0f, 0.0f));
    table->StepPhysics(2);
    EXPECT_LT(glm::distance(sjpc->ballBody->position(), sjpc->innerStartPos), 0.05f);
    EXPECT_EQ(sjpc->rescue->fallRescues, 2);
    EXPECT_EQ(sjpc->multiplier, 3);
    EXPECT_TRUE(sjpc->acceptsBall());
}

TEST_F(SuperJackpotTable, ABallLyingStillOutsideAPocketIsServedAgainAfterFifteenSeconds) {
    OpenChance();
    Multiply(Odds::X2);
    // Held still on the outer ring's land, where no pocket can take it.
    Rigidbody& ball = *sjpc->ballBody;
    ball.SetKinematic(true);
    const SJPCRingLayout& outer = kSJPCLayout.outer;
    ball.transform().SetPosition(kSJPCLayout.centre + Vec3(0.0f, outer.ringWall + outer.ballRadius + 0.05f, outer.ringOuter));
    table->StepSeconds(13.0f);
    EXPECT_EQ(sjpc->rescue->stuckRescues, 0);
    ASSERT_TRUE(table->StepUntil([&] { return sjpc->rescue->stuckRescues == 1; }, 3.0f));
    EXPECT_LT(glm::distance(ball.position(), sjpc->innerStartPos), 0.05f);
    ball.SetKinematic(false);
    EXPECT_TRUE(sjpc->acceptsBall());
    EXPECT_TRUE(sjpc->lotteryFlag);
}

// ---- The restart --------------------------------------------------------------------------------

// Paying a medal win 1 s after the pocket and saving it 9 s later, or recording a jackpot 3 s
// after the pool is reset, loses what the pocket won when the app ends in between.
TEST_F(SuperJackpotTable, AWinDecidedJustBeforeTheAppEndsIsOwedAtTheNextStart) {
    OpenChance();
    pusher().superJP = 3000;
    Multiply(Odds::X2);
    PocketOf(Odds::_300).BallIn(Ball());
    table->StepFrames(1);
    Restart();
    EXPECT_EQ(pusher().medalPayout + table->main().ledger.medalsPaid, 600);
    EXPECT_EQ(pusher().superJP, 3300);
    EXPECT_TRUE(TableFree());
    OpenChance();
    Multiply(Odds::X3);
    PocketOf(Odds::SJP).BallIn(Ball());
    table->StepFrames(1);
    Restart();
    EXPECT_TRUE(pusher().jpFlag);
    EXPECT_EQ(pusher().getJPType, JPType::Super);
    EXPECT_EQ(pusher().getJPValue, 9900);
    EXPECT_EQ(pusher().superJP, table->save().optionData.superJP_InitValue);
    EXPECT_EQ(table->save().mydata.superJP_Count, 1);
    EXPECT_TRUE(table->Get<Jackpot>().paying());
}

TEST_F(SuperJackpotTable, AChanceCutShortByARestartLeavesThePlayableTableAndItsRingsPutAway) {
    pusher().superJP = 2600;
    OpenChance();
    Multiply(Odds::X4);
    table->save().AllSave();  // saved mid-chance, as when the app loses focus
    Restart();
    EXPECT_TRUE(TableFree());
    EXPECT_EQ(pusher().superJP, 2600);
    EXPECT_EQ(pusher().medalPayout, 0);
    EXPECT_FALSE(pusher().jpFlag);
    EXPECT_FALSE(sjpc->fieldObj->activeSelf());
    EXPECT_FALSE(Ball().activeSelf());
    EXPECT_TRUE(table->Get<CameraController>().atTable());
    // The table plays on: the director starts its events again, and the next chance starts afresh.
    pusher().slotStockList = {1};
    ASSERT_TRUE(table->StepUntil([&] { return table->main().tally.slotSpins == 1; }, 10.0f));
    ASSERT_TRUE(WaitForTable());
    OpenChance();
    EXPECT_EQ(sjpc->multiplier, 1);
    EXPECT_TRUE(sjpc->acceptsBall());
}

// ---- The weekday ---------------------------------------------------------------------------------

TEST_F(SuperJackpotTable, OnAThursdayTheCloseCubesStandForTheWholeScene) {
    for (GameObject* cube : sjpc->closeCubeObjects) EXPECT_FALSE(cube->activeSelf());
    // The next start falls on a Thursday.
    table.reset();
    table.emplace(folder.path(), false);
    DaylyEvent::I()->week = Week::Thursday;
    ASSERT_TRUE(table->StepUntil([] { return ArrangeObject::arrangeCompleted; }));
    sjpc = &table->Get<SJPCMain>();
    ASSERT_EQ(DaylyEvent::I()->week, Week::Thursday);
    ASSERT_EQ(sjpc->closeCubeObjects.size(), kSJPCLayout.closedOnThursday.size());
    for (GameObject* cube : sjpc->closeCubeObjects) EXPECT_TRUE(cube->activeSelf());
    OpenChance();
    Multiply(Odds::X2);
    PocketOf(Odds::_100).BallIn(Ball());
    ASSERT_TRUE(WaitForTable());
    // The day's rule holds even when the clock says otherwise later in the scene.
    DaylyEvent::I()->week = Week::Friday;
    OpenChance();
    for (GameObject* cube : sjpc->closeCubeObjects) EXPECT_TRUE(cube->activeSelf());
}

}  // namespace
}  // namespace medal
