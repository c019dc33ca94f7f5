/*
 * Checks the two ways medals are shot from the player's wallet: a held press and the automatic
 * bursts. Hold and Release drive the pointer, while AutoEntryOn writes the burst settings directly
 * and WaitForBurst steps until a burst begins. Both kinds of shot are counted in the table's
 * ledger, which shots() reads. The launch speed is kept for the latest medal only, so a test has
 * to read it before the next one leaves.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "platform/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "pusher/AutoEntry.h"
#include "pusher/ObjectPooling.h"
#include "pusher/PusherMain.h"
#include "pusher/ShotMedal.h"

namespace medal {
namespace {

using testing::SaveFolder;
using testing::TableFixture;

constexpr Vec2 kLeftEdge{5.0f, 150.0f};  // design units, in the shooting area
constexpr Vec2 kMiddle{360.0f, 150.0f};

class Shooting : public ::testing::Test {
protected:
    SaveFolder folder;
    TableFixture table{folder.path()};
    ShotMedal& shot = table.Get<ShotMedal>();
    AutoEntry& autoEntry = *AutoEntry::I();

    long long shots() { return table.main().ledger.medalsShot; }
    void Hold(Vec2 at, int frames) {
        // The pointer stays down when Hold returns, so later StepFrames calls go on shooting until
        // Release.
        Input::SetPointer(true, at);
        table.StepFrames(frames);
    }
    void Release() {
        Input::SetPointer(false, Input::pointerPosition());
        table.StepFrames(1);
    }
    // Sideways launch speed of the medal shot last.
    float LastLaunchX() { return shot.throwPow.x; }
    // Auto entry on, at the given burst and pattern, starting at the next shelf stroke.
    void AutoEntryOn(int value, AutoEntry::EntryType type) {
        autoEntry.autoEntryFlag = true;
        autoEntry.entryValue = value;
        autoEntry.entryType = type;
        // One second divided by the burst size: 10 medals leave 0.1 s apart, 4 medals 0.25 s. It
        // is written together with entryValue so that the pause fits the burst.
        autoEntry.entryWait = WaitSeconds(1.0f / static_cast<float>(value));
    }
    bool WaitForBurst() {
        return table.StepUntil([this] { return shot.isAutoEntry; }, 4.0f);
    }
};

TEST_F(Shooting, HoldingFiresAtOnceThenEveryFifthOfASecond) {
    const int wallet = table.wallet();
    Hold(kMiddle, 1);
    EXPECT_EQ(shots(), 1);
    Hold(kMiddle, 59);
    Release();
    // Two seconds: the first at once, then one per 0.2 s counted in whole frames of 1/30 s.
    EXPECT_GE(shots(), 9);
    // At six frames a shot, the shots fall on frames 1, 7, 13 and so on up to 55, ten in all; the
    // bounds leave one either way for rounding.
    EXPECT_LE(shots(), 11);
    const TableLedger& ledger = table.main().ledger;
    EXPECT_EQ(table.wallet(), wallet - shots() + ledger.medalsWon + ledger.medalsChecker);
    // The wallet's own books say the same, by reason.
    const WalletLedger& books = table.save().wallet.ledger();
    EXPECT_EQ(books.Debited(WalletReason::Shot), shots());
    EXPECT_EQ(books.Credited(WalletReason::FrontWin), ledger.medalsWon);
    EXPECT_EQ(books.Credited(WalletReason::Checker), ledger.medalsChecker);
    EXPECT_EQ(table.save().wallet.Unaccounted(), 0);
    const long long after = shots();
    table.StepSeconds(1.0f);
    EXPECT_EQ(shots(), after);
}

TEST_F(Shooting, WalletBelowTheRateShootsNothing) {
    table.save().optionData.pusherGameRate = 3;
    table.wallet() = 2;
    Hold(kMiddle, 20);
    Release();
    EXPECT_EQ(shots(), 0);
    EXPECT_EQ(table.wallet(), 2);
}

TEST_F(Shooting, TouchFarToTheSideLaunchesAtMostTheSideSpeed) {
    Hold(kLeftEdge, 1);
    Release();
    EXPECT_FLOAT_EQ(LastLaunchX(), -ShotMedal::MAX_SIDE);
    Hold({715.0f, 150.0f}, 1);
    Release();
    EXPECT_FLOAT_EQ(LastLaunchX(), ShotMedal::MAX_SIDE);
    Hold(kMiddle, 1);
    Release();
    EXPECT_NEAR(LastLaunchX(), 0.0f, 0.01f);
}

TEST_F(Shooting, LotteryBlocksShotsAndTheShootingArea) {
    table.main().lotteryFlag = true;
    Hold(kMiddle, 10);
    Release();
    EXPECT_EQ(shots(), 0);
    EXPECT_FALSE(shot.shotMedalArea->raycastTarget);
}

TEST_F(Shooting, FifteenShotsRaiseTheSilverJackpotByOneUpToItsMaximum) {
    // The count is static and outlives a table, so it starts from zero here; otherwise shots from
    // an earlier test could bring the rise before the fifteenth.
    ShotMedal::shotCount = 0;
    const int silver = table.pusherData().silverJP;
    Hold(kMiddle, 1);
    while (shots() < 15) table.StepFrames(1);
    Release();
    EXPECT_EQ(table.pusherData().silverJP, silver + 1);
    table.pusherData().silverJP = 9999;
    Hold(kMiddle, 1);
    while (shots() < 30) table.StepFrames(1);
    Release();
    EXPECT_EQ(table.pusherData().silverJP, 9999);
}

TEST_F(Shooting, BurstStopsWhenTheWalletRunsShort) {
    table.wallet() = 7;
    // A burst of 10 against 7 medals: seven leave, the wallet is empty and the burst ends without
    // the other three.
    AutoEntryOn(10, AutoEntry::EntryType::Random);
    ASSERT_TRUE(WaitForBurst());
    EXPECT_TRUE(table.StepUntil([this] { return !shot.isAutoEntry; }, 3.0f));
    EXPECT_EQ(shots(), 7);
    EXPECT_EQ(table.wallet(), 0);
}

TEST_F(Shooting, LotteryStopsABurstAfterThePauseThatFollowsTheMedal) {
    AutoEntryOn(10, AutoEntry::EntryType::Equally);
    ASSERT_TRUE(WaitForBurst());
    const long long fired = shots();
    table.main().lotteryFlag = true;
    table.StepSeconds(1.0f);
    EXPECT_FALSE(shot.isAutoEntry);
    EXPECT_LE(shots(), fired + 1);
}

TEST_F(Shooting, AutoEntryWaitsForTheHopper) {
    table.pusherData().medalPayout = 100;
    AutoEntryOn(4, AutoEntry::EntryType::Equally);
    EXPECT_FALSE(WaitForBurst());
    EXPECT_EQ(shots(), 0);
    // A held shot still leaves.
    Hold(kMiddle, 1);
    EXPECT_EQ(shots(), 1);
}

TEST_F(Shooting, OneBurstPerStrokeAtTheSamePoint) {
    AutoEntryOn(2, AutoEntry::EntryType::Equally);
    table.StepSeconds(3.1416f * 3.0f);
    // Counts whole bursts of two, as the division drops a half-fired one: 4 to 9 shots in about
    // 9.4 s fit the bounds.
    const long long bursts = shots() / 2;
    EXPECT_GE(bursts, 2);
    EXPECT_LE(bursts, 4);
}

struct PatternCase {
    int value;
    std::vector<float> xs;
};

// The parameter comes in through WithParamInterface because Shooting already derives from
// ::testing::Test; TestWithParam would bring in that base a second time.
class EquallyPattern : public Shooting, public ::testing::WithParamInterface<PatternCase> {};

TEST_P(EquallyPattern, SpreadsTheBurstAcrossTheTable) {
    AutoEntryOn(GetParam().value, AutoEntry::EntryType::Equally);
    std::vector<float> launched;
    // Read before the wait, so a medal launched on the very frame the burst begins still counts as
    // new.
    long long seen = shots();
    ASSERT_TRUE(WaitForBurst());
    for (int frame = 0; frame < 120 && launched.size() < GetParam().xs.size(); ++frame) {
        if (shots() > seen) {
            seen = shots();
            launched.push_back(shot.throwPow.x);
        }
        if (launched.size() < GetParam().xs.size()) table.StepFrames(1);
    }
    ASSERT_EQ(launched.size(), GetParam().xs.size());
    for (std::size_t i = 0; i < launched.size(); ++i) EXPECT_NEAR(launched[i], GetParam().xs[i], 1e-5f) << i;
}

// Two and four medals are spaced 0.24 apart around the middle. Eight are 0.16 apart, from -0.6 to
// 0.52, so that row is not symmetric.
INSTANTIATE_TEST_SUITE_P(Values, EquallyPattern,
                         ::testing::Values(PatternCase{2, {-0.12f, 0.12f}}, PatternCase{4, {-0.36f, -0.12f, 0.12f, 0.36f}},
                                           PatternCase{8, {-0.6f, -0.44f, -0.28f, -0.12f, 0.04f, 0.2f, 0.36f, 0.52f}}));

TEST_F(Shooting, WindowStepsTheValueRoundAndShowsIt) {
    // 10 is the last value of the round: up goes on to 2, and down from 2 returns to 10.
    autoEntry.entryValue = 10;
    autoEntry.ValueUpButtonPush();
    EXPECT_EQ(autoEntry.entryValue, 2);
    autoEntry.ValueDownButtonPush();
    EXPECT_EQ(autoEntry.entryValue, 10);
    EXPECT_EQ(autoEntry.entryValueText->str(), "10枚");
}

}  // namespace
}  // namespace medal
