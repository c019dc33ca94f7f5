/*
 * Tests the premium chance from the gauge that opens it to the hole that ends it.
 * OpenPremiumChance fills the gauge and steps the table until the ball is out; a test then either
 * calls BallIn on a chosen hole or lets the simulated plates decide, and waits until the table is
 * free. The cases follow the prize as medals, as a second plate or as a jackpot chance, then the
 * gauge's own rise and double rise, and what a save and restart keep. The double-rise time is
 * static and shared between tests, so the fixture clears it.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "TableFixture.h"
#include "platform/GameObject.h"
#include "platform/lottery/StuckBallRescue.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextEffect.h"
#include "pusher/CameraController.h"
#include "pusher/PMCGauge.h"
#include "pusher/premium/SJPCMain.h"
#include "pusher/premium/PMCMain.h"
#include "pusher/premium/PMCTrigger.h"
#include "pusher/premium/PMJPCMain.h"

namespace medal {
namespace {

using testing::SaveFolder;
using testing::TableFixture;
using Odds = PMCMain::Odds;
using Cam = CameraController::CameraPositionType;

class Premium : public ::testing::Test {
protected:
    SaveFolder folder;
    TableFixture table{folder.path()};
    PMCMain& pmc = table.Get<PMCMain>();
    PMCGauge& gauge = table.Get<PMCGauge>();

    // Cleared before and after: tests here set the static time to about 3.5 seconds, and neither
    // that nor a value from elsewhere may reach the next table.
    void SetUp() override { PMCGauge::doubleUpTime = 0.0f; }
    void TearDown() override { PMCGauge::doubleUpTime = 0.0f; }

    // Fills the gauge and waits until the lottery ball is on the first plate.
    void OpenPremiumChance() {
        // Starting from nothing owed lets a test compare medalPayout with the hole's prize
        // directly.
        table.pusherData().medalPayout = 0;
        table.pusherData().slotStockList.clear();
        table.pusherData().pmcGauge = PMCGauge::GAUGE_MAX;
        // The helper runs more than once in some tests, so the wait compares with the count from
        // before; an active ball alone could belong to the previous chance.
        const long long before = table.main().tally.premiumChances;
        ASSERT_TRUE(table.StepUntil([&] { return table.main().tally.premiumChances > before && pmc.ballBody->gameObject().activeSelf(); },
                                    15.0f));
    }
    PMCTrigger& HoleOf(Odds odds) {
        for (PMCTrigger* hole : pmc.pmcTriggers) {
            if (hole->odds == odds) return *hole;
        }
        return *pmc.pmcTriggers.front();
    }
    void BallInto(PMCTrigger& hole) { hole.BallIn(pmc.ballBody->gameObject()); }
    bool TableFree() { return !table.main().eventFlag && !table.main().lotteryFlag; }
    bool WaitForTable(float seconds = 30.0f) { return table.StepUntil([&] { return TableFree(); }, seconds); }
    Cam View() { return table.Get<CameraController>().currentPosType; }
};

TEST_F(Premium, AFullGaugeEmptiesIntoAChanceWhoseBallEndsInAHoleAndGivesTheTableBack) {
    OpenPremiumChance();
    EXPECT_TRUE(table.main().lotteryFlag);
    // The real plates decide: the ball finds a hole, or is served again until it does.
    ASSERT_TRUE(WaitForTable(240.0f));
    const TableTally& tally = table.main().tally;
    EXPECT_EQ(tally.premiumChances, 1);
    EXPECT_GE(std::accumulate(tally.pmcPockets.begin(), tally.pmcPockets.end(), 0LL), 1);
    EXPECT_FALSE(pmc.ballBody->gameObject().activeSelf());
    EXPECT_TRUE(table.Get<CameraController>().atTable());
    EXPECT_EQ(table.pusherData().pmcGauge, 0.0f);
    EXPECT_FALSE(gauge.blinking());
}

struct MedalHole {
    Odds odds;
    int medals;
    const char* banner;
};

class PremiumMedalHole : public Premium, public ::testing::WithParamInterface<MedalHole> {};

TEST_P(PremiumMedalHole, PaysItsMedalsFiresOnceAndReopensForTheNextChance) {
    OpenPremiumChance();
    PMCTrigger& hole = HoleOf(GetParam().odds);
    BallInto(hole);
    // No frame is stepped before this check: the prize is owed as soon as BallIn returns, so a
    // save made right after the hit already holds it.
    EXPECT_EQ(table.pusherData().medalPayout, GetParam().medals);
    EXPECT_FALSE(hole.pocketCollider->enabled());
    EXPECT_EQ(pmc.winupText->gameObject().GetComponent<Text>()->str(), GetParam().banner);
    // The same ball touching this or any other hole again does nothing.
    BallInto(hole);
    BallInto(HoleOf(Odds::_100));
    BallInto(HoleOf(Odds::SJPC));
    // With the repeats counted, the 50 case would owe 50 + 50 + 100 = 200 medals here instead of
    // 50.
    EXPECT_EQ(table.pusherData().medalPayout, GetParam().medals);
    ASSERT_TRUE(WaitForTable());
    EXPECT_EQ(table.main().tally.sjpStarted, 0);
    EXPECT_EQ(table.main().tally.pmjpChances, 0);
    EXPECT_TRUE(hole.pocketCollider->enabled());
    EXPECT_FALSE(pmc.ballBody->gameObject().activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Holes, PremiumMedalHole,
                         ::testing::Values(MedalHole{Odds::_50, 50, "50\n<size=120>WIN</size>"},
                                           MedalHole{Odds::_75, 75, "75\n<size=120>WIN</size>"},
                                           MedalHole{Odds::_100, 100, "100\n<size=120>WIN</size>"}),
                         [](const ::testing::TestParamInfo<MedalHole>& info) { return "Pays" + std::to_string(info.param.medals); });

TEST_F(Premium, ANextHoleHandsTheBallToTheSecondPlateWhereALostBallIsServedAgain) {
    OpenPremiumChance();
    BallInto(HoleOf(Odds::Next));
    EXPECT_TRUE(pmc.lotteryFlag);
    table.StepFrames(1);
    EXPECT_EQ(View(), Cam::PremiumChance2);
    // Lost off the second plate: back over the second plate, not at the first drop point.
    pmc.ballBody->transform().SetPosition({0.0f, -150.0f, 0.0f});
    // Two physics steps are enough for the rescue to act, and so few that the ball is still within
    // 0.2 of where it was served.
    table.StepPhysics(2);
    EXPECT_LT(glm::distance(pmc.ballBody->position(), pmc.secondStartPos), 0.2f);
    EXPECT_EQ(pmc.rescue->fallRescues, 1);
    BallInto(HoleOf(Odds::_75));
    EXPECT_EQ(table.pusherData().medalPayout, 75);
    ASSERT_TRUE(WaitForTable());
    // The next chance drops its ball on the first plate again.
    OpenPremiumChance();
    EXPECT_LT(glm::distance(pmc.ballBody->position(), pmc.startPos), 0.2f);
}

TEST_F(Premium, AJackpotHoleHandsTheTableToItsChanceAndALiveBallCannotEndIt) {
    for (const Odds odds : {Odds::SJPC, Odds::PMJPC}) {
        OpenPremiumChance();
        table.pusherData().feverFlag = true;
        // A mix of set and clear entries, so the comparison after the hit shows that the hole
        // cleared the set ones and did not just find an empty list.
        table.pusherData().feverEndFlag = {true, true, false, false, false, false, false, true};
        BallInto(HoleOf(odds));
        EXPECT_EQ(table.pusherData().feverEndFlag, (std::array<bool, 8>{}));
        // The jackpot chance now owns the director's flags; the premium chance must not clear them.
        BallInto(HoleOf(Odds::_50));
        EXPECT_EQ(table.pusherData().medalPayout, 0);
        ASSERT_TRUE(WaitForTable(600.0f));
        table.pusherData().feverFlag = false;
        table.StepSeconds(2.0f);
        EXPECT_FALSE(pmc.ballBody->gameObject().activeSelf());
    }
    EXPECT_EQ(table.main().tally.sjpFromPremium, 1);
    EXPECT_EQ(table.main().tally.pmjpChances, 1);
}

TEST_F(Premium, TheGaugeRisesByTheEdgeFactorTwiceDuringADoubleRiseAndBlinksWhenFull) {
    gauge.magnification = 1.0f;
    // Just under full, so one more rise is accepted whole and ends at 100.9. The gauge then counts
    // as full, and the GaugeUp after that adds nothing.
    table.pusherData().pmcGauge = 99.9f;
    table.pusherData().jpFlag = true;
    gauge.GaugeUp();
    EXPECT_FLOAT_EQ(table.pusherData().pmcGauge, 99.9f);  // no rise while a jackpot pours
    table.pusherData().jpFlag = false;
    gauge.GaugeUp();
    EXPECT_NEAR(table.pusherData().pmcGauge, 100.9f, 1e-4f);
    EXPECT_TRUE(gauge.blinking());
    gauge.GaugeUp();
    EXPECT_NEAR(table.pusherData().pmcGauge, 100.9f, 1e-4f);

    table.pusherData().pmcGauge = 0.0f;
    // The test empties the stored value directly, so ResetGauge is needed to bring the image and
    // the blinking into line with it.
    gauge.ResetGauge();
    EXPECT_FALSE(gauge.blinking());
    EXPECT_FLOAT_EQ(gauge.gaugeImage->fillAmount, 0.0f);
    PMCGauge::doubleUpTime = 3.5f;
    gauge.GaugeUp();
    EXPECT_FLOAT_EQ(table.pusherData().pmcGauge, 2.0f);
}

TEST_F(Premium, TheDoubleRiseCountsDownOnlyAtTheTableAndOutsideAPayout) {
    table.pusherData().slotStockList.clear();
    // One extra frame is added because the next step uses it up, leaving 3.5 seconds. The text
    // then shows 3, the whole seconds left with the fraction dropped.
    PMCGauge::doubleUpTime = 3.5f + TableFixture::kFrame;
    table.StepFrames(1);
    ASSERT_TRUE(gauge.doubleUpText->gameObject().activeSelf());
    EXPECT_EQ(gauge.doubleUpText->str(), "上昇量2倍 残り 3秒");
    table.pusherData().jpFlag = true;
    table.StepSeconds(2.0f);
    EXPECT_NEAR(PMCGauge::doubleUpTime, 3.5f, 0.05f);
    table.pusherData().jpFlag = false;
    table.StepSeconds(4.0f);
    EXPECT_LE(PMCGauge::doubleUpTime, 0.0f);
    EXPECT_FALSE(gauge.doubleUpText->gameObject().activeSelf());
}

TEST_F(Premium, OnTheRockingPlatesEveryBallFindsAHoleOfItsOwnAndBothPlatesAreReached) {
    constexpr int kChances = 12;
    for (int i = 0; i < kChances; ++i) {
        // Clun steps gathered in one round would otherwise carry over, and a clun chance could
        // open between the premium ones.
        table.pusherData().clunStep = 0;
        // A super jackpot chance that a hole leads into may win: an empty pool keeps its pour short.
        table.pusherData().superJP = 0;
        OpenPremiumChance();
        // A jackpot won in this round can still be pouring when the table is free again, so the
        // wait covers jpFlag as well.
        ASSERT_TRUE(table.StepUntil([&] { return TableFree() && !table.pusherData().jpFlag; }, 600.0f)) << "chance " << i;
    }
    const TableTally& tally = table.main().tally;
    // Skips the first entry, which belongs to Next, because that hole passes the ball on without
    // ending the chance. A ball through Next and then a medal hole adds one here, not two, so the
    // sum matches the number of chances.
    const long long outcomes = std::accumulate(tally.pmcPockets.begin() + 1, tally.pmcPockets.end(), 0LL);
    EXPECT_EQ(outcomes, kChances);
    EXPECT_GT(tally.pmcPockets[static_cast<std::size_t>(Odds::Next)], 0);
    // A ball that only ever comes to a hole by being served again would mean the plates trap it.
    EXPECT_LT(pmc.rescue->stuckRescues + pmc.rescue->fallRescues, kChances / 4);
}

TEST(PremiumRestart, AFullGaugeSavedBlinksAtTheNextStartAndAChanceCutByARestartComesBackPlayable) {
    SaveFolder folder;
    {
        // The inner scope destroys the first table before the second one opens the same folder.
        TableFixture table{folder.path()};
        table.pusherData().pmcGauge = 100.8f;
        table.save().AllSave();
    }
    TableFixture table{folder.path()};
    EXPECT_TRUE(table.Get<PMCGauge>().blinking());
    EXPECT_FLOAT_EQ(table.Get<PMCGauge>().gaugeImage->fillAmount, 1.0f);
    table.pusherData().medalPayout = 0;
    table.pusherData().slotStockList.clear();
    ASSERT_TRUE(table.StepUntil([&] { return table.main().tally.premiumChances == 1; }, 15.0f));
    // The gauge keeps its value once the chance has started. It is emptied with the prize, so a
    // restart before that finds it full and opens the chance again.
    EXPECT_EQ(table.pusherData().pmcGauge, 100.8f);
}

TEST(PremiumRestart, AChanceCutByARestartBeforeItsPrizeIsOwedAgainAndAWonPrizeIsKept) {
    SaveFolder folder;
    {
        TableFixture table{folder.path()};
        PMCMain& pmc = table.Get<PMCMain>();
        table.pusherData().medalPayout = 0;
        table.pusherData().slotStockList.clear();
        table.pusherData().pmcGauge = PMCGauge::GAUGE_MAX;
        ASSERT_TRUE(table.StepUntil([&] { return pmc.ballBody->gameObject().activeSelf(); }, 15.0f));
        table.save().AllSave();  // the app loses focus with the ball on the plate
    }
    {
        TableFixture table{folder.path()};
        PMCMain& pmc = table.Get<PMCMain>();
        EXPECT_GE(table.pusherData().pmcGauge, PMCGauge::GAUGE_MAX);
        table.pusherData().medalPayout = 0;
        table.pusherData().slotStockList.clear();
        ASSERT_TRUE(table.StepUntil([&] { return pmc.ballBody->gameObject().activeSelf(); }, 15.0f));
        for (PMCTrigger* hole : pmc.pmcTriggers) {
            if (hole->odds == Odds::_100) {
                hole->BallIn(pmc.ballBody->gameObject());
                break;
            }
        }
        table.save().AllSave();  // and again, with the prize won but not yet poured
    }
    TableFixture table{folder.path()};
    // Gauge and prize change together: the save after the hit holds an empty gauge and the 100
    // medals, so the chance is neither repeated nor lost.
    EXPECT_EQ(table.pusherData().pmcGauge, 0.0f);
    EXPECT_GE(table.pusherData().medalPayout, 100 - 5);  // the hopper may have poured a few already
    table.StepSeconds(4.0f);
    // The counters begin at zero with a new table, so the chances opened before the restarts do
    // not show; zero here means that no further chance opened.
    EXPECT_EQ(table.main().tally.premiumChances, 0);
}

}  // namespace
}  // namespace medal
