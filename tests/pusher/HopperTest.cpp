/*
 * Sets what the hopper owes, steps the table and compares three records of the same payment: the
 * amount still owed, the ledger and the count on display. Medals go out in pairs at a fixed
 * interval and balls one at a time, and a pending jackpot stops the medals. Each test has its own
 * save folder, so it starts from a fresh table unless it saves one itself.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "platform/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
#include "pusher/BallRailRenderer.h"
#include "pusher/Hopper.h"
#include "pusher/PusherMain.h"

namespace medal {
namespace {

using testing::SaveFolder;
using testing::TableFixture;

bool Shown(Hopper& hopper) { return hopper.payoutText->gameObject().activeSelf(); }

struct OwedCase {
    int owed;
    int paidFirstFrame;  // two at most, one when only one is owed
    const char* shown;   // after the first frame; nullptr: hidden
};

class HopperCount : public ::testing::TestWithParam<OwedCase> {};

TEST_P(HopperCount, PaysTwoAtATimeAndShowsTheLastFourDigitsOfWhatIsLeft) {
    SaveFolder folder;
    TableFixture table(folder.path());
    Hopper& hopper = table.Get<Hopper>();
    table.pusherData().medalPayout = GetParam().owed;
    table.StepFrames(1);
    EXPECT_EQ(table.main().ledger.medalsPaid, GetParam().paidFirstFrame);
    EXPECT_EQ(table.pusherData().medalPayout, GetParam().owed - GetParam().paidFirstFrame);
    // Has to be an ASSERT: the text comparison below is skipped only for a null expectation and
    // makes sense only while the count is visible.
    ASSERT_EQ(Shown(hopper), GetParam().shown != nullptr);
    if (GetParam().shown) {
        EXPECT_EQ(hopper.payoutText->str(), GetParam().shown);
    }
}

// The count shows what is left, not what was owed: 12347 - 2 = 12345, cut to "2345", and 3 - 2 =
// 1, padded to "0001". With one owed nothing remains, so the count is hidden.
INSTANTIATE_TEST_SUITE_P(Owed, HopperCount,
                         ::testing::Values(OwedCase{0, 0, nullptr}, OwedCase{1, 1, nullptr}, OwedCase{3, 2, "0001"},
                                           OwedCase{9, 2, "0007"}, OwedCase{12347, 2, "2345"}));

TEST(Hopper, PaysAtMostTwoMedalsPerInterval) {
    SaveFolder folder;
    TableFixture table(folder.path());
    table.pusherData().medalPayout = 1000;
    table.StepSeconds(1.5f);
    // 1.5 s at one pair per 0.15 s, rounded to whole frames of 1/30 s.
    const long long paid = table.main().ledger.medalsPaid;
    // At 0.15 s a pair, 1.5 s allows ten pairs, or 20 medals. An interval rounded up to five
    // frames gives nine pairs in 45 frames, or 18. The bounds admit both.
    EXPECT_GE(paid, 16);
    EXPECT_LE(paid, 22);
    EXPECT_EQ(table.pusherData().medalPayout, 1000 - paid);
}

TEST(Hopper, PendingJackpotHidesTheCountAndPaysNothing) {
    SaveFolder folder;
    {
        TableFixture first(folder.path());
        first.pusherData().medalPayout = 12345;
        first.pusherData().jpFlag = true;
        // Losing focus makes the table save. The inner scope then destroys it before the second
        // table loads the same folder.
        first.engine().SendApplicationFocus(false);
    }
    TableFixture table(folder.path());
    Hopper& hopper = table.Get<Hopper>();
    // Hidden from the start although 12345 are owed: the second table got the jackpot flag from
    // the save.
    EXPECT_FALSE(Shown(hopper));
    table.StepSeconds(1.0f);
    EXPECT_EQ(table.pusherData().medalPayout, 12345);
    EXPECT_EQ(table.main().ledger.medalsPaid, 0);
}

TEST(Hopper, PaysABallASecondDownTheRailAndCountsIt) {
    SaveFolder folder;
    TableFixture table(folder.path());
    // A fresh table owes three balls; the first leaves at once.
    EXPECT_TRUE(table.StepUntil([&] { return table.pusherData().ballPayout == 0; }, 4.0f));
    EXPECT_EQ(table.main().ledger.ballsPaid, 3);
    // The balls counted on the table are exactly the ones paid, so none was there before.
    EXPECT_EQ(table.main().ballCount, 3);
    BallRailRenderer& rail = table.Get<BallRailRenderer>();
    EXPECT_TRUE(rail.gameObject().activeSelf());
    // Shown while balls use it, gone three seconds after the last has left.
    EXPECT_TRUE(table.StepUntil([&] { return !rail.gameObject().activeSelf(); }, 8.0f));
}

}  // namespace
}  // namespace medal
