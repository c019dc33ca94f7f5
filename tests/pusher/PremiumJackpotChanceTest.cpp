#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "TableFixture.h"
#include "platform/Scene.h"
#include "ads/AdManager.h"
#include "core/DaylyEvent.h"
#include "frontend/AchievementManager.h"
#include "platform/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextEffect.h"
#include "pusher/CameraController.h"
#include "pusher/DirectJPChance.h"
#include "pusher/jackpot/Jackpot.h"
#include "pusher/premium/PMJPCMain.h"
#include "pusher/premium/PMJPCTrigger.h"

namespace medal {
namespace {

using testing::SaveFolder;
using testing::TableFixture;
using Odds = PMJPCMain::Odds;
using Ticket = DirectJPChance::JPC_Type;

// A table whose premium jackpot chance has started from a direct ticket, its ball released.
class PremiumJackpot : public ::testing::Test {
protected:
    SaveFolder folder;
    std::optional<TableFixture> table{std::in_place, folder.path()};
    PMJPCMain* chance = &table->Get<PMJPCMain>();

    void Restart() {
        table.reset();  // the app ends here: nothing is saved on the way out
        table.emplace(folder.path());
        chance = &table->Get<PMJPCMain>();
    }
    void OpenChance(Week week = Week::Monday) {
        DaylyEvent::I()->week = week;
        pusher().medalPayout = 0;
        table->save().optionData.premiumJP_InitValue = 1000;
        table->Get<DirectJPChance>().AddJackpotChance(Ticket::PMJPC);
        ASSERT_TRUE(table->StepUntil([&] { return Ball().activeSelf() && chance->lotteryFlag; }, 20.0f));
    }
    // The scripted cases hold the real ball still, so only the pockets they name are hit.
    void HoldBall() { chance->ballBody->SetKinematic(true); }
    PMJPCTrigger& PocketOf(Odds odds) {
        for (PMJPCTrigger* p : chance->pmjpcTriggers) {
            if (p->odds == odds) return *p;
        }
        return *chance->pmjpcTriggers.front();
    }
    // The ball comes round through the return zone and drops into a pocket of `odds`.
    void Hit(Odds odds) {
        chance->OnTriggerEnter(*Ball().GetComponent<SphereCollider>());
        PocketOf(odds).BallIn(Ball());
    }
    GameObject& Ball() { return chance->ballBody->gameObject(); }
    bool TableFree() { return !table->main().eventFlag && !table->main().lotteryFlag; }
    bool WaitForTable(float seconds = 60.0f) { return table->StepUntil([&] { return TableFree(); }, seconds); }
    PusherData& pusher() { return table->pusherData(); }
    // What the chance paid in medals: still owed or already poured.
    long long MedalsWon(int owedBefore) { return pusher().medalPayout + table->main().ledger.medalsPaid - owedBefore; }
};

TEST_F(PremiumJackpot, TheBallGoesRoundAgainAndAgainAndTheChanceEndsByItself) {
    OpenChance();
    EXPECT_EQ(table->Get<CameraController>().currentPosType, CameraController::CameraPositionType::PJPChance);
    EXPECT_EQ(chance->ballCount, 5);
    ASSERT_TRUE(WaitForTable(300.0f)) << "the chance never ended";
    const TableTally& tally = table->main().tally;
    EXPECT_EQ(tally.pmjpChances, 1);
    // Every shot was used: five, and one more for every PLUS2 pocket.
    EXPECT_EQ(tally.pmjpShots, 5 + tally.pmjpPockets[1]);
    EXPECT_EQ(chance->numberOfTimes, tally.pmjpPockets[0] + tally.pmjpPockets[1] + tally.pmjpShots);
    EXPECT_FALSE(Ball().activeSelf());
    EXPECT_FALSE(chance->fieldObj->activeSelf());
    EXPECT_TRUE(table->Get<CameraController>().atTable());
}

// ---- The ladder ------------------------------------------------------------------------------

struct LadderCase {
    int jackpotPockets;
    int total;
    int step;
};

class PremiumLadder : public PremiumJackpot, public ::testing::WithParamInterface<LadderCase> {};

TEST_P(PremiumLadder, JackpotPocketsClimbTheLadderAndAddAtOnce) {
    const LadderCase& c = GetParam();
    pusher().premiumJP = 4321;  // left by an earlier chance: every chance starts from the option
    OpenChance();
    HoldBall();
    EXPECT_EQ(pusher().premiumJP, 1000);
    EXPECT_EQ(chance->jpValueText->str(), "1000");
    for (int k = 0; k < c.jackpotPockets; ++k) {
        Hit(Odds::JP);
        table->StepSeconds(0.5f);  // the next jackpot pocket comes while this one still counts up
    }
    EXPECT_EQ(chance->totalWin, c.total);  // every hit is in the total at once
    EXPECT_EQ(chance->jpStep, c.step);
    EXPECT_EQ(chance->ballCount, 5);       // jackpot pockets use no shot
    table->StepSeconds(5.0f);
    EXPECT_EQ(chance->shownWin(), c.total);
    EXPECT_EQ(chance->totalWinText->str(), std::to_string(c.total));
    EXPECT_FALSE(chance->endFlag);
}

INSTANTIATE_TEST_SUITE_P(Totals, PremiumLadder,
                         ::testing::Values(LadderCase{1, 50, 1}, LadderCase{2, 150, 2}, LadderCase{3, 1150, 3},
                                           LadderCase{4, 2150, 4}),
                         [](const ::testing::TestParamInfo<LadderCase>& info) {
                             return std::to_string(info.param.jackpotPockets) + "JackpotPockets";
                         });

// ---- Each pocket through its trigger -----------------------------------------------------------

struct PocketCase {
    Odds odds;
    int total;
    int ballsLeft;
    long long shots;
};

class PremiumPocket : public PremiumJackpot, public ::testing::WithParamInterface<PocketCase> {};

TEST_P(PremiumPocket, EachPocketAddsItsPrizeAndUsesItsShot) {
    const PocketCase& c = GetParam();
    OpenChance();
    HoldBall();
    Hit(c.odds);
    EXPECT_FALSE(chance->triggerFlag);  // closed until the ball comes round again
    EXPECT_EQ(chance->numberOfTimes, 1);
    EXPECT_EQ(chance->totalWin, c.total);
    EXPECT_EQ(chance->ballCount, c.ballsLeft);
    EXPECT_EQ(table->main().tally.pmjpShots, c.shots);
    // Until the ball has passed the return zone no pocket counts it.
    PocketOf(Odds::_100).BallIn(Ball());
    EXPECT_EQ(chance->numberOfTimes, 1);
    table->StepSeconds(5.0f);
    EXPECT_FALSE(chance->endFlag);
    EXPECT_TRUE(chance->ballCountText->gameObject().activeSelf());
    EXPECT_EQ(chance->ballCountText->gameObject().GetComponent<Text>()->str(), "残り" + std::to_string(c.ballsLeft) + "回");
}

INSTANTIATE_TEST_SUITE_P(Pockets, PremiumPocket,
                         ::testing::Values(PocketCase{Odds::_10, 10, 4, 1}, PocketCase{Odds::_50, 50, 4, 1},
                                           PocketCase{Odds::_100, 100, 4, 1}, PocketCase{Odds::PLUS2, 0, 6, 0},
                                           PocketCase{Odds::JP, 50, 5, 0}),
                         [](const ::testing::TestParamInfo<PocketCase>& info) {
                             switch (info.param.odds) {
                                 case Odds::JP: return std::string("JP");
                                 case Odds::PLUS2: return std::string("PLUS2");
                                 default: return "Medals" + std::to_string(static_cast<int>(info.param.odds));
                             }
                         });

TEST_F(PremiumJackpot, ASaturdayChanceHasSevenShots) {
    OpenChance(Week::Saturday);
    EXPECT_EQ(chance->ballCount, 7);
}

// ---- How the chance ends -------------------------------------------------------------------------

TEST_F(PremiumJackpot, AnUnclimbedLadderPaysTheTotalAsMedals) {
    OpenChance();
    HoldBall();
    for (const Odds odds : {Odds::JP, Odds::JP, Odds::_100, Odds::_100, Odds::_50, Odds::_50, Odds::_50}) {
        Hit(odds);
        table->StepSeconds(0.5f);
    }
    EXPECT_TRUE(chance->endFlag);
    EXPECT_EQ(chance->totalWin, 500);
    ASSERT_TRUE(WaitForTable());
    EXPECT_EQ(MedalsWon(0), 500);
    EXPECT_FALSE(pusher().jpFlag);
    EXPECT_EQ(table->main().tally.jackpotsWon[static_cast<std::size_t>(JPType::Premium)], 0);
    EXPECT_FALSE(AchievementManager::I()->Has(Achievement::球数無双));  // 7 pockets
}

TEST_F(PremiumJackpot, AClimbedLadderPaysTheWholeTotalAsThePremiumJackpot) {
    OpenChance();
    HoldBall();
    table->save().mydata.premiumJP_Max = 900;
    for (const Odds odds : {Odds::JP, Odds::PLUS2, Odds::JP, Odds::JP, Odds::_10, Odds::_10, Odds::_10, Odds::_10, Odds::_10,
                            Odds::_10}) {
        Hit(odds);
        table->StepSeconds(0.5f);
    }
    EXPECT_TRUE(chance->endFlag);
    // Decided and saved with the last shot.
    EXPECT_TRUE(pusher().jpFlag);
    EXPECT_EQ(pusher().getJPType, JPType::Premium);
    EXPECT_EQ(pusher().getJPValue, 1210);
    EXPECT_EQ(pusher().jpPayout, 1210);
    EXPECT_EQ(table->save().mydata.premiumJP_Count, 1);
    EXPECT_EQ(table->save().mydata.premiumJP_Max, 1210);
    AchievementManager& achievements = *AchievementManager::I();
    EXPECT_TRUE(achievements.Has(Achievement::プレミアムジャックポット));
    EXPECT_TRUE(achievements.Has(Achievement::球数無双));  // 10 pockets
    EXPECT_FALSE(achievements.Has(Achievement::無双の嵐));
    ASSERT_TRUE(table->StepUntil([&] { return table->Get<Jackpot>().paying(); }, 40.0f));
    EXPECT_EQ(MedalsWon(0), 0);  // nothing of it went to the hopper as a medal win
    ASSERT_TRUE(table->StepUntil([&] { return TableFree() && !pusher().jpFlag; }, 200.0f));
    EXPECT_EQ(table->main().tally.jpPoured, 1210);
}

TEST_F(PremiumJackpot, TheTotalStopsAtTheCapAndEndsTheChanceWithShotsLeft) {
    OpenChance();
    HoldBall();
    table->save().optionData.premiumJP_InitValue = 60000;
    pusher().premiumJP = 60000;
    for (int k = 0; k < 4; ++k) {
        Hit(Odds::JP);
        table->StepSeconds(0.5f);
    }
    EXPECT_TRUE(chance->endFlag);
    EXPECT_FALSE(chance->lotteryFlag);
    EXPECT_EQ(chance->totalWin, PMJPCMain::MAX_WIN);
    EXPECT_EQ(chance->ballCount, 5);
    EXPECT_EQ(pusher().getJPValue, PMJPCMain::MAX_WIN);
    EXPECT_TRUE(AchievementManager::I()->Has(Achievement::無双の嵐));
}

// ---- The faults the chance was built without ---------------------------------------------------

// Counting the total up from where each hit finds it loses a pocket hit that comes while the
// last one still counts up.
TEST_F(PremiumJackpot, APocketHitWhileTheLastStillCountsUpIsNotLost) {
    OpenChance();
    HoldBall();
    Hit(Odds::_100);
    table->StepSeconds(0.3f);
    Hit(Odds::_50);
    table->StepSeconds(0.3f);
    Hit(Odds::JP);
    EXPECT_EQ(chance->totalWin, 200);
    table->StepSeconds(6.0f);
    EXPECT_EQ(chance->shownWin(), 200);
    EXPECT_EQ(chance->totalWinText->str(), "200");
}

// If every pocket routine that finds the chance over starts its end, two routines running at the
// last shot close the chance twice and pay the total twice.
TEST_F(PremiumJackpot, TwoRoutinesRunningAtTheEndCloseTheChanceOnce) {
    OpenChance();
    HoldBall();
    for (int k = 0; k < 4; ++k) {
        Hit(Odds::_10);
        table->StepSeconds(0.5f);
    }
    table->StepSeconds(5.0f);
    const int ads = AdManager::I()->interstitialRequests;
    Hit(Odds::JP);               // its routine still runs when the last shot ends the chance
    table->StepSeconds(0.5f);
    Hit(Odds::_100);
    EXPECT_TRUE(chance->endFlag);
    ASSERT_TRUE(WaitForTable());
    table->StepSeconds(20.0f);
    EXPECT_EQ(AdManager::I()->interstitialRequests, ads + 1);
    EXPECT_EQ(MedalsWon(0), 190);
}

// Pockets that keep counting once the chance is decided let a ball that comes round again after
// the last shot use a shot that is not there and start a second end.
TEST_F(PremiumJackpot, PocketsHitAfterTheLastShotCountNothing) {
    OpenChance();
    HoldBall();
    for (int k = 0; k < 5; ++k) Hit(Odds::_50);
    EXPECT_TRUE(chance->endFlag);
    Hit(Odds::_100);
    Hit(Odds::JP);
    Hit(Odds::PLUS2);
    EXPECT_EQ(chance->numberOfTimes, 5);
    EXPECT_EQ(chance->totalWin, 250);
    EXPECT_EQ(chance->ballCount, 0);
    ASSERT_TRUE(WaitForTable());
    EXPECT_EQ(MedalsWon(0), 250);
}

// Serving a ball that found no pocket for 20 s again without opening the pockets leaves a ball
// that left a pocket without passing the return zone unable ever to count again, and the chance
// never ends.
TEST_F(PremiumJackpot, ABallServedAgainAfterTwentySecondsCountsAgain) {
    OpenChance();
    HoldBall();
    Hit(Odds::_10);
    EXPECT_FALSE(chance->triggerFlag);
    table->StepSeconds(19.0f);
    EXPECT_FALSE(chance->triggerFlag);
    table->StepSeconds(2.0f);
    EXPECT_TRUE(chance->triggerFlag);
    EXPECT_LT(glm::distance(chance->ballBody->position(), chance->startPos), 0.01f);
}

TEST_F(PremiumJackpot, WithoutTheReturnZoneTheChanceStillEnds) {
    OpenChance();
    chance->returnZone->SetEnabled(false);  // the ball never comes round through it
    ASSERT_TRUE(WaitForTable(600.0f)) << "the chance held the table for ever";
    EXPECT_GE(table->main().tally.pmjpShots, 5);
}

// ---- Restarts and the table between chances ------------------------------------------------------

TEST_F(PremiumJackpot, ARestartInTheMiddleLeavesAPlayableTable) {
    OpenChance();
    HoldBall();
    Hit(Odds::JP);
    table->StepSeconds(0.5f);
    Hit(Odds::_50);
    table->save().AllSave();  // the app loses focus during the chance
    Restart();
    EXPECT_FALSE(table->main().eventFlag);
    EXPECT_FALSE(table->main().lotteryFlag);
    EXPECT_FALSE(pusher().jpFlag);
    EXPECT_FALSE(Ball().activeSelf());
    EXPECT_FALSE(chance->fieldObj->activeSelf());
    // The table plays on: the next ticket opens a whole chance that ends by itself.
    OpenChance();
    EXPECT_EQ(chance->totalWin, 0);
    EXPECT_EQ(chance->jpStep, 0);
    ASSERT_TRUE(WaitForTable(300.0f));
}

TEST_F(PremiumJackpot, AWinDecidedJustBeforeTheAppEndsIsPaidAtTheNextStart) {
    for (const bool jackpot : {false, true}) {
        SCOPED_TRACE(jackpot ? "premium jackpot" : "medal win");
        OpenChance();
        HoldBall();
        std::vector<Odds> hits(5, Odds::_100);
        if (jackpot) hits.insert(hits.begin(), {Odds::JP, Odds::JP, Odds::JP});
        for (const Odds odds : hits) Hit(odds);
        ASSERT_TRUE(chance->endFlag);
        table->StepFrames(2);
        Restart();
        if (jackpot) {
            EXPECT_TRUE(pusher().jpFlag);
            EXPECT_EQ(pusher().getJPValue, 1650);
            EXPECT_TRUE(table->Get<Jackpot>().paying());
        } else {
            EXPECT_EQ(MedalsWon(0), 500);  // owed from the saved record, some already poured since the start
        }
    }
}

TEST_F(PremiumJackpot, TheRingLeavesThePhysicsWorldBetweenChances) {
    Scene& scene = table->scene();
    const int idle = scene.physics().bodyCount();
    EXPECT_FALSE(chance->fieldObj->activeSelf());
    EXPECT_FALSE(chance->returnZone->enabled());
    OpenChance();
    EXPECT_GT(scene.physics().bodyCount(), idle);
    ASSERT_TRUE(WaitForTable(300.0f));
    EXPECT_FALSE(chance->returnZone->enabled());
    EXPECT_FALSE(chance->fieldObj->activeSelf());
}

}  // namespace
}  // namespace medal
