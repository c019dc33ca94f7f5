/*
 * Plays the clun chance on a complete table: three steps start it, a ball is dropped on a turning
 * dish, and the pocket that takes the ball decides what follows. Two tests leave the ball to the
 * physics, while most others report a pocket hit themselves and so choose the outcome. They then
 * wait for the table's event and lottery flags to clear and check the payout, closed pockets,
 * fever state and jackpot steps. The state carried from one chance to the next lives in the pusher
 * data, which the last test also takes through a save and a restart.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "TableFixture.h"
#include "platform/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/lottery/PocketSensor.h"
#include "platform/lottery/TurningDish.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "pusher/CameraController.h"
#include "pusher/ChanceLayout.h"
#include "pusher/ClunChance.h"
#include "pusher/ClunTrigger.h"
#include "pusher/FeverMode.h"
#include "platform/ui/TextEffect.h"
#include "pusher/SJPCStep.h"
#include "pusher/premium/SJPCMain.h"

namespace medal {
namespace {

using testing::SaveFolder;
using testing::TableFixture;
using Odds = ClunTrigger::ClunOdds;

class Clun : public ::testing::Test {
protected:
    SaveFolder folder;
    TableFixture table{folder.path()};
    ClunChance& clun = table.Get<ClunChance>();

    // Lights three steps and waits until the lottery ball is on the dish.
    void OpenClunChance() {
        // Cleared so that a pocket's payout can afterwards be read as it stands, 25 and not 25
        // more than before.
        table.pusherData().medalPayout = 0;
        table.pusherData().clunStep = 3;
        // A failed ASSERT leaves only this helper, and the calling test goes on with its next
        // line.
        ASSERT_TRUE(table.StepUntil([&] { return clun.ballBody->gameObject().activeSelf(); }, 15.0f));
    }
    ClunTrigger& PocketOf(Odds odds, int skip = 0) {
        for (ClunTrigger* p : clun.clunTriggers) {
            // The count goes down only on pockets with matching odds, because && stops at the
            // first false. A skip of 1 therefore gives the second match. When nothing matches, the
            // first pocket of all is returned.
            if (p->odds == odds && skip-- == 0) return *p;
        }
        return *clun.clunTriggers[0];
    }
    // The ball falls into `pocket`, as the physics would report it.
    void BallInto(ClunTrigger& pocket) { pocket.BallIn(clun.ballBody->gameObject()); }
    // Both flags have to be down, since a chance can still hold the table through one of them.
    bool TableFree() { return !table.main().eventFlag && !table.main().lotteryFlag; }
    bool WaitForTable(float seconds = 30.0f) {
        return table.StepUntil([&] { return TableFree(); }, seconds);
    }
};

TEST_F(Clun, ABallDroppedOnTheTurningDishEndsInAPocketAndGivesTheTableBack) {
    table.pusherData().clunStep = 5;
    // With no stocked spins the slot has nothing to run, and the event seen below is the chance.
    table.pusherData().slotStockList.clear();
    table.StepFrames(1);
    EXPECT_TRUE(table.main().eventFlag);
    ASSERT_TRUE(table.StepUntil([&] { return table.Get<CameraController>().currentPosType ==
                                             CameraController::CameraPositionType::ClunChance; }, 3.0f));
    // Starting the chance uses up three steps and keeps the rest: 5 - 3 = 2.
    EXPECT_EQ(table.pusherData().clunStep, 2);
    ASSERT_TRUE(WaitForTable(90.0f));
    const TableTally& tally = table.main().tally;
    EXPECT_EQ(tally.clunChances, 1);
    // The sum over all pockets shows that the ball was counted once, whichever pocket it found.
    EXPECT_EQ(std::accumulate(tally.clunPockets.begin(), tally.clunPockets.end(), 0LL), 1);
    EXPECT_TRUE(table.Get<CameraController>().atTable());
    EXPECT_FALSE(clun.ballBody->gameObject().activeSelf());
}

TEST_F(Clun, WithEveryMedalPocketClosedTheBallRollsOnIntoAJackpotPocket) {
    // Only pockets 0 and 4 are open, the two whose tallies are added up below.
    table.pusherData().clunClosePockets = {false, true, true, true, false, true, true, true};
    table.pusherData().medalPayout = 0;
    table.pusherData().clunStep = 3;
    // Before the chance begins, the dish may stand still and the lottery flag is down as well. The
    // tally of 1 keeps the wait from ending that early.
    ASSERT_TRUE(table.StepUntil([&] { return !clun.turningDish->turning() && table.main().tally.clunChances == 1 &&
                                             !clun.lotteryFlag; }, 90.0f));
    const TableTally& tally = table.main().tally;
    EXPECT_EQ(tally.clunPockets[0] + tally.clunPockets[4], 1);
    // The jackpot pocket leads into the jackpot chance, which plays out (and may pour a jackpot) first.
    EXPECT_TRUE(table.StepUntil([&] { return TableFree() && !table.pusherData().jpFlag; }, 400.0f));
}

TEST_F(Clun, AMedalPocketPaysItsOddsAndClosesUntilAJackpotPocketReopensIt) {
    OpenClunChance();
    ClunTrigger& pocket = PocketOf(Odds::_25);
    BallInto(pocket);
    // The first pocket ends the lottery, and this cleared flag marks the ball as already judged
    // when it touches another.
    EXPECT_FALSE(clun.lotteryFlag);
    EXPECT_EQ(table.pusherData().medalPayout, 25);
    EXPECT_TRUE(table.pusherData().clunClosePockets[static_cast<std::size_t>(pocket.pocketNo)]);
    // A second pocket touched by the same ball does nothing.
    BallInto(PocketOf(Odds::_50));
    EXPECT_EQ(table.pusherData().medalPayout, 25);
    ASSERT_TRUE(WaitForTable());

    // The next chance: the pocket carries its blocking ball and no label.
    table.pusherData().medalPayout = 0;
    OpenClunChance();
    EXPECT_TRUE(pocket.sensor->closed());
    EXPECT_FALSE(pocket.oddsText->gameObject().activeSelf());
    EXPECT_EQ(PocketOf(Odds::_50).oddsText->str(), "50\n<size=37.5%>WIN</size>");
    // The jackpot pockets keep the scene's labels.
    EXPECT_EQ(PocketOf(Odds::_JPC).oddsText->str(), "JPC");
    EXPECT_EQ(PocketOf(Odds::_SJPC).oddsText->str(), "SJPC");
    // The jackpot pocket reopens the closed one at once, before its own chance has been played.
    BallInto(PocketOf(Odds::_JPC));
    EXPECT_FALSE(table.pusherData().clunClosePockets[static_cast<std::size_t>(pocket.pocketNo)]);
    ASSERT_TRUE(WaitForTable());
    EXPECT_EQ(table.main().tally.jpcStarted, 1);
    table.StepSeconds(5.0f);
    EXPECT_FALSE(clun.ballBody->gameObject().activeSelf());
}

TEST_F(Clun, FeverRoundsPayAHundredMarkThePocketAndAMarkedPocketEndsTheFever) {
    PusherData& pusher = table.pusherData();
    pusher.feverFlag = true;
    pusher.feverRound = 1;
    pusher.feverWinMedal = 0;
    pusher.clunClosePockets[1] = true;  // closed pockets are open in a fever
    OpenClunChance();
    // The round holds the fever itself: the saved flag is off while it runs.
    EXPECT_FALSE(pusher.feverFlag);
    EXPECT_TRUE(clun.feverFlag);
    ClunTrigger& pocket = *clun.clunTriggers[1];
    EXPECT_EQ(pocket.oddsText->str(), "100\n<size=37.5%>WIN</size>");
    EXPECT_FALSE(pocket.sensor->closed());
    BallInto(pocket);
    EXPECT_TRUE(pusher.feverFlag);
    EXPECT_EQ(pusher.medalPayout, 100);
    EXPECT_EQ(pusher.feverRound, 2);
    EXPECT_EQ(pusher.feverWinMedal, 100);
    // This mark is what turns the same pocket into the end of the fever in the next round.
    EXPECT_TRUE(pusher.feverEndFlag[static_cast<std::size_t>(pocket.pocketNo)]);
    // A fever leaves the closed pockets as they were.
    EXPECT_TRUE(pusher.clunClosePockets[1]);
    ASSERT_TRUE(WaitForTable());

    pusher.medalPayout = 0;
    OpenClunChance();
    EXPECT_EQ(pocket.oddsText->str(), "FIN");
    // The second hit pays nothing more, so the result panel below still shows the 100 of the first
    // round.
    BallInto(pocket);
    FeverMode& fever = table.Get<FeverMode>();
    ASSERT_TRUE(table.StepUntil([&] { return fever.closeButton->gameObject().activeSelf(); }, 15.0f));
    EXPECT_EQ(fever.resultRoundText->str(), "2 ROUND 継続");
    EXPECT_EQ(fever.resultTotalWinText->str(), "TOTAL\n<size=75>100</size>\nWIN");
    EXPECT_EQ(table.save().mydata.feverMax, 100);
    // The chance, and the table, wait for the player to close the panel.
    table.StepSeconds(10.0f);
    EXPECT_TRUE(table.main().lotteryFlag);
    fever.CloseButtonPush();
    ASSERT_TRUE(WaitForTable());
    EXPECT_FALSE(pusher.feverFlag);
    EXPECT_EQ(pusher.medalPayout, 0);
}

TEST_F(Clun, TheThirdSJPCStepReopensThePocketsAndLeadsIntoTheSuperJackpotChance) {
    PusherData& pusher = table.pusherData();
    // Two steps are already done, so the next SJPC pocket is the third.
    pusher.sjpStep = 2;
    pusher.clunClosePockets = {false, true, true, true, false, true, true, true};
    OpenClunChance();
    BallInto(PocketOf(Odds::_SJPC));
    ASSERT_TRUE(table.StepUntil([&] { return table.main().tally.sjpFromClun == 1; }, 30.0f));
    EXPECT_EQ(pusher.sjpStep, 0);
    // An empty initialiser makes all eight entries false, which means every pocket is open again.
    EXPECT_EQ(pusher.clunClosePockets, (std::array<bool, 8>{}));
    EXPECT_EQ(pusher.medalPayout, 0);
    // The super jackpot chance holds the table now: the clun's ball is put away, the flags stay.
    table.StepSeconds(3.0f);
    EXPECT_FALSE(clun.ballBody->gameObject().activeSelf());
    EXPECT_TRUE(table.main().lotteryFlag);
    EXPECT_TRUE(table.Get<SJPCMain>().lotteryFlag);
}

TEST_F(Clun, TheFirstTwoSJPCStepsPayFiftyAndSeventyFive) {
    PusherData& pusher = table.pusherData();
    const TableLedger& ledger = table.main().ledger;
    for (const int prize : {50, 75}) {
        OpenClunChance();
        // Paying out moves medals from the owed amount to the paid counter, so their sum changes
        // by the prize alone. With 50 won and 20 already poured, it is 20 + 30. It is read after
        // OpenClunChance, which clears the owed amount.
        const long long owedBefore = ledger.medalsPaid + pusher.medalPayout;
        BallInto(PocketOf(Odds::_SJPC));
        ASSERT_TRUE(WaitForTable());
        // Owed, or already poured by the hopper once the camera was back.
        EXPECT_EQ(ledger.medalsPaid + pusher.medalPayout - owedBefore, prize);
        // The display said how many steps are still to go, and has gone again.
        const SJPCStep& steps = table.Get<SJPCStep>();
        EXPECT_EQ(steps.stepText->gameObject().GetComponent<Text>()->str(), prize == 50 ? "SJPCまであと2ステップ" : "SJPCまであと1ステップ");
        EXPECT_EQ(steps.transform().localScale, Vec3(0.0f));
    }
    EXPECT_EQ(pusher.sjpStep, 2);
    EXPECT_EQ(table.main().tally.sjpStarted, 0);
}

TEST_F(Clun, AnSJPCStepInAFeverCountsItsBonusIntoTheFeverAndKeepsIt) {
    PusherData& pusher = table.pusherData();
    pusher.feverFlag = true;
    pusher.feverRound = 1;
    pusher.feverWinMedal = 300;
    pusher.sjpStep = 1;
    OpenClunChance();
    BallInto(PocketOf(Odds::_SJPC));
    ASSERT_TRUE(WaitForTable());
    EXPECT_TRUE(pusher.feverFlag);
    EXPECT_EQ(pusher.feverRound, 2);
    // One step was done before, so this is the second, worth 75: 300 + 75 = 375.
    EXPECT_EQ(pusher.feverWinMedal, 375);
    EXPECT_EQ(pusher.sjpStep, 2);
    EXPECT_EQ(table.main().tally.sjpStarted, 0);
}

TEST_F(Clun, ABallThatStaysOutOfThePocketsIsDroppedAgain) {
    OpenClunChance();
    // Caught where no pocket can take it.
    clun.ballBody->SetKinematic(true);
    table.StepSeconds(kClunLayout.rescueAfter + 1.0f);
    EXPECT_EQ(clun.redrops(), 1);
    EXPECT_TRUE(clun.lotteryFlag);
}

TEST_F(Clun, ABallThatFellOffTheDishIsDroppedAgain) {
    OpenClunChance();
    // Three units below the height at which a ball counts as lost. Two frames are then enough, so
    // this does not depend on the longer rescue time.
    clun.ballBody->transform().SetPosition(kClunLayout.centre + Vec3(0.0f, kClunLayout.lostBelow - 3.0f, 0.0f));
    table.StepFrames(2);
    EXPECT_EQ(clun.redrops(), 1);
    EXPECT_GT(clun.ballBody->transform().position().y, kClunLayout.centre.y - 0.5f);
}

TEST(ClunRestart, ARoundCutByARestartEndsTheFeverAndLeavesTheTablePlayable) {
    SaveFolder folder;
    {
        // The inner block destroys the first table before the second one opens the same save
        // folder.
        TableFixture table(folder.path());
        table.pusherData().feverFlag = true;
        table.pusherData().clunStep = 3;
        table.pusherData().slotStockList = {1, 2};
        ClunChance& clun = table.Get<ClunChance>();
        ASSERT_TRUE(table.StepUntil([&] { return clun.ballBody->gameObject().activeSelf(); }, 15.0f));
        // Saved in the middle of the round, while the fever is held by the chance and the saved
        // flag is off. That is why the restarted table has no fever.
        table.save().AllSave();
    }
    TableFixture table(folder.path());
    EXPECT_FALSE(table.pusherData().feverFlag);
    EXPECT_EQ(table.pusherData().clunStep, 0);
    EXPECT_TRUE(table.Get<CameraController>().atTable());
    // The slot takes the stocks as on any free table.
    EXPECT_TRUE(table.StepUntil([&] { return table.main().tally.slotSpins == 2 && !table.main().eventFlag; }, 30.0f));
    EXPECT_FALSE(table.main().lotteryFlag);
}

}  // namespace
}  // namespace medal
