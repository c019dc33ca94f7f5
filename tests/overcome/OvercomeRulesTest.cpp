/*
 * Pins down the rules of the Overcome game: what each pocket multiplies, the cap on the total, how
 * the bet steps, how many balls are launched and when a rush may be continued. All of these are
 * static functions of OvercomeRules, called directly without a running game. The pockets with a
 * random pay are drawn thousands of times from a fixed seed, and the set of values seen is
 * compared with the expected range. The other rules are checked against exact numbers, mostly on
 * both sides of a limit.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "overcome/OvercomeRules.h"
#include "platform/Random.h"

namespace medal {
namespace {

// draw is a plain function pointer with one int, so a single table can hold all three kinds of
// draw.
struct DrawRange {
    const char* name;
    int (*draw)(int);
    int param;
    int low;
    int high;
    int step = 1;  // between the values that can come up
};

// Every value from low to high comes up over many seeded draws, and nothing outside.
class MultiplierRange : public ::testing::TestWithParam<DrawRange> {};

TEST_P(MultiplierRange, CoversItsBoundsBothIncluded) {
    // The fixed seed makes the draws the same in each run, so a value that fails to come up does
    // so every time and not now and then.
    Random::Seed(25);
    std::set<int> seen;
    for (int i = 0; i < 4000; ++i) seen.insert(GetParam().draw(GetParam().param));
    EXPECT_EQ(*seen.begin(), GetParam().low);
    EXPECT_EQ(*seen.rbegin(), GetParam().high);
    // With both bounds and this count right, no value in between can be missing: from 2 to 20 in
    // steps of 2 there must be (20 - 2) / 2 + 1 = 10.
    EXPECT_EQ(static_cast<int>(seen.size()), (GetParam().high - GetParam().low) / GetParam().step + 1);
    for (int v : seen) EXPECT_EQ((v - GetParam().low) % GetParam().step, 0) << v;
}

// These wrappers fix the pocket to the one with a random pay and leave the count as the only
// parameter, to fit the pointer in DrawRange.
int StageHatena(int held) { return OvercomeRules::StageMultiplier(Odds::_Xhatena, held); }
int ClunHatena(int launched) { return OvercomeRules::ClunMultiplier(Odds::_Xhatena, launched); }
int RushHatena(int repeats) { return OvercomeRules::RushMultiplier(Odds::_Xhatena, repeats); }

// The more balls are held or launched, the lower the range, down to a fixed 1 from five balls on.
// The rush parameter counts repeats already made, so 10 means the eleventh, where 1 to 10 becomes
// the even numbers 2 to 20.
INSTANTIATE_TEST_SUITE_P(
    Draws, MultiplierRange,
    ::testing::Values(DrawRange{"NoHeldBall", StageHatena, 0, 3, 10}, DrawRange{"OneHeld", StageHatena, 1, 2, 5},
                      DrawRange{"TwoHeld", StageHatena, 2, 1, 3}, DrawRange{"ThreeHeld", StageHatena, 3, 1, 2},
                      DrawRange{"OneClunBall", ClunHatena, 1, 10, 10}, DrawRange{"TwoClunBalls", ClunHatena, 2, 3, 10},
                      DrawRange{"ThreeClunBalls", ClunHatena, 3, 1, 6}, DrawRange{"FourClunBalls", ClunHatena, 4, 1, 4},
                      DrawRange{"FiveClunBalls", ClunHatena, 5, 1, 1}, DrawRange{"SixClunBalls", ClunHatena, 6, 1, 1},
                      DrawRange{"RushIncludesTen", RushHatena, 0, 1, 10},
                      DrawRange{"RushFromEleventhDoubled", RushHatena, 10, 2, 20, 2}),
    [](const auto& info) { return std::string(info.param.name); });

struct FixedPay {
    Odds odds;
    // Counts the repeats already made: 9 is the tenth repeat and still pays the plain number, 10
    // is the eleventh and pays double.
    int repeatsBefore;
    int pays;
};

class RushPocketPay : public ::testing::TestWithParam<FixedPay> {};

TEST_P(RushPocketPay, PaysItsNumberDoubledFromTheEleventhRepeat) {
    EXPECT_EQ(OvercomeRules::RushMultiplier(GetParam().odds, GetParam().repeatsBefore), GetParam().pays);
}

// _X4 goes from 4 to 8 between 9 and 10 repeats, and Out from 6 to 12. RushChance pays nothing in
// a rush.
INSTANTIATE_TEST_SUITE_P(Pockets, RushPocketPay,
                         ::testing::Values(FixedPay{Odds::_X4, 9, 4}, FixedPay{Odds::_X4, 10, 8}, FixedPay{Odds::_X2, 0, 2},
                                           FixedPay{Odds::_X3, 15, 6}, FixedPay{Odds::Out, 0, 6}, FixedPay{Odds::Out, 9, 6},
                                           FixedPay{Odds::Out, 10, 12}, FixedPay{Odds::RushChance, 3, 0}));

// Runs through all counts of held balls to show that these pays do not depend on them. Clun gets
// held + 1 because at least one ball is launched. Out pays nothing here, unlike in a rush.
TEST(StagePocketPay, FixedKindsPayTheirNumberAndTheRestNothing) {
    for (int held = 0; held <= 3; ++held) {
        EXPECT_EQ(OvercomeRules::StageMultiplier(Odds::_X1, held), 1);
        EXPECT_EQ(OvercomeRules::StageMultiplier(Odds::_X4, held), 4);
        EXPECT_EQ(OvercomeRules::ClunMultiplier(Odds::_X3, held + 1), 3);
        EXPECT_EQ(OvercomeRules::StageMultiplier(Odds::Out, held), 0);
        EXPECT_EQ(OvercomeRules::ClunMultiplier(Odds::RushChance, held + 1), 0);
    }
}

TEST(MultiplierCap, StaysAt999) {
    EXPECT_EQ(OvercomeRules::AddMultiplier(998, 4), 999);
    EXPECT_EQ(OvercomeRules::AddMultiplier(995, 4), 999);
    EXPECT_EQ(OvercomeRules::AddMultiplier(994, 4), 998);
    // 999 + INT_MAX does not fit in an int, so the cap has to hold without first forming that sum
    // as an int.
    EXPECT_EQ(OvercomeRules::AddMultiplier(999, INT_MAX), 999);
}

struct BetStep {
    int bet;
    int step;
    int after;
};

class BetButtons : public ::testing::TestWithParam<BetStep> {};

TEST_P(BetButtons, StepAndWrapRound) { EXPECT_EQ(OvercomeRules::StepBet(GetParam().bet, GetParam().step), GetParam().after); }

// A step that passes a limit stops on it first: 15 - 10 gives 10 and 99995 + 10 gives 99999. Only
// a bet already on the limit wraps to the other end, whatever the size of the step. 99989 + 10
// lands on the top exactly, and 99988 + 10 stays just below it.
INSTANTIATE_TEST_SUITE_P(Steps, BetButtons,
                         ::testing::Values(BetStep{10, -10, 99999}, BetStep{10, -1000, 99999}, BetStep{15, -10, 10},
                                           BetStep{100, -10, 90}, BetStep{99995, 10, 99999}, BetStep{99999, 1, 10},
                                           BetStep{99999, 1000, 10}, BetStep{10, 10, 20}, BetStep{99989, 10, 99999},
                                           BetStep{99988, 10, 99998}));

// The game's own ball is always there, so the result is 1 + held + bonus: 1 + 2 + 1 = 4, and never
// less than 1.
TEST(ClunBalls, HeldBallsAndWednesdayJoinTheGamesBall) {
    EXPECT_EQ(OvercomeRules::ClunBalls(0, 0), 1);
    EXPECT_EQ(OvercomeRules::ClunBalls(2, 1), 4);
    EXPECT_EQ(OvercomeRules::ClunBalls(3, 0), 4);
}

// The second argument says whether the offer is still open. Two repeats are the last count that
// allows it, and once the offer is gone a low count does not bring it back.
TEST(RushContinue, OfferedOnceAndOnlyAfterAtMostTwoRepeats) {
    EXPECT_TRUE(OvercomeRules::OffersContinue(1, true));
    EXPECT_TRUE(OvercomeRules::OffersContinue(2, true));
    EXPECT_FALSE(OvercomeRules::OffersContinue(3, true));
    EXPECT_FALSE(OvercomeRules::OffersContinue(2, false));
}

}  // namespace
}  // namespace medal
