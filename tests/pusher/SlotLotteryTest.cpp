/*
 * Checks the slot's draw against its stated odds, and the factors and prizes that SlotMain derives
 * from edge angle, level and fever. DrawMany tallies a million draws into Rates, and ExpectRate
 * compares a tally with an exact probability. Rules that hold without exception are asserted draw
 * by draw instead. Each test that draws sets the seed first, so its results do not depend on what
 * ran before.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "platform/Random.h"
#include "pusher/SlotLottery.h"
#include "pusher/SlotMain.h"

namespace medal {
namespace {

using P = SlotReel::PictureType;

constexpr int kDraws = 1'000'000;

struct Rates {
    std::array<int, SlotReel::SYMBOLS> wins{};
    int winsTotal = 0;
    int reaches = 0;
    int paidMisses = 0;  // a miss whose left and right agree: must never happen
};

Rates DrawMany(const SlotLottery::Table& table, std::uint64_t seed) {
    Random::Seed(seed);
    Rates r;
    for (int n = 0; n < kDraws; ++n) {
        const SlotLottery::Result d = SlotLottery::Draw(table);
        if (d.reach) ++r.reaches;
        if (d.win()) {
            ++r.winsTotal;
            ++r.wins[static_cast<std::size_t>(d.left)];
        } else if (!d.reach && d.left == d.right) {
            ++r.paidMisses;
        }
    }
    return r;
}

// Within four standard errors of the exact rate p over kDraws draws.
void ExpectRate(int count, double p, const char* what) {
    const double rate = static_cast<double>(count) / kDraws;
    const double se = std::sqrt(p * (1.0 - p) / kDraws);
    EXPECT_NEAR(rate, p, 4.0 * se) << what;
}

TEST(SlotLottery, DefaultEdgeAngleHitsTheStatedRatesOverAMillionDraws) {
    // The table's fields are, in order: fever, treasure chance running, balls, ball value and
    // magnification.
    const Rates r = DrawMany({false, false, 5, 2, 1.0f}, 7);
    // A reach comes in 0.4 of the draws and falls evenly on 12 symbols, each with its own win
    // rate. Those rates add up to 517 percent, so a draw wins with 0.4 * 5.17 / 12, about 0.172;
    // Seven alone, at 0.07, gives about 0.0023.
    ExpectRate(r.winsTotal, 0.4 * 517.0 / 12.0 / 100.0, "win");
    ExpectRate(r.reaches, 0.4, "reach");
    ExpectRate(r.wins[static_cast<std::size_t>(P::Seven)], 0.4 * 0.07 / 12.0, "fever start");
    ExpectRate(r.wins[static_cast<std::size_t>(P::Direct)], 0.4 * 0.05 / 12.0, "direct jackpot chance");
    ExpectRate(r.wins[static_cast<std::size_t>(P::Treasure)], 0.4 * 0.15 / 12.0, "treasure chance");
    ExpectRate(r.wins[static_cast<std::size_t>(P::Ball)], 0.4 * 0.9 / 12.0, "ball");
    EXPECT_EQ(r.paidMisses, 0);
}

TEST(SlotLottery, ATreasureChanceRunningTurnsTreasureReachesIntoTwos) {
    const Rates r = DrawMany({false, true, 5, 2, 1.0f}, 8);
    EXPECT_EQ(r.wins[static_cast<std::size_t>(P::Treasure)], 0);
    // Two's reaches come twice as often, at Two's own rate.
    ExpectRate(r.wins[static_cast<std::size_t>(P::Two)], 0.4 * 2.0 * 0.6 / 12.0, "two");
}

TEST(SlotLottery, FewerBallsThanTheBallValueAlwaysRefillTheTable) {
    Random::Seed(9);
    for (int n = 0; n < 1000; ++n) {
        const SlotLottery::Result d = SlotLottery::Draw({false, false, 1, 2, 1.0f});
        ASSERT_TRUE(d.win());
        ASSERT_EQ(d.left, P::Ball);
    }
}

TEST(SlotLottery, FeverWithoutBallsWinsBallsAndAtThirtyDegreesAlwaysWins) {
    Random::Seed(10);
    int wins = 0;
    for (int n = 0; n < 10000; ++n) {
        // Unlike outside a fever, too few balls do not force a win here: about one draw in twenty
        // still misses, but a win has to be Ball.
        const SlotLottery::Result d = SlotLottery::Draw({true, false, 0, 2, 1.0f});
        if (!d.win()) continue;
        ++wins;
        ASSERT_EQ(d.left, P::Ball);
    }
    EXPECT_NEAR(wins / 10000.0, 0.95, 0.01);
    // Magnification(30) is 1.2, which lifts the 0.95 past one, so no draw may miss.
    for (int n = 0; n < 10000; ++n) ASSERT_TRUE(SlotLottery::Draw({true, false, 5, 2, SlotMain::Magnification(30)}).win());
}

TEST(SlotLottery, FeverWinsSplitAsStated) {
    const Rates r = DrawMany({true, false, 5, 2, 1.0f}, 11);
    // The shares of a win add up to one: 0.4 over four even symbols, 0.4 over four odd ones, then
    // 0.12, 0.03 and 0.05. Two therefore wins 0.095 of the draws, and Seven has no share.
    const double win = 0.95;
    ExpectRate(r.wins[static_cast<std::size_t>(P::Two)], win * 0.4 / 4.0, "even");
    ExpectRate(r.wins[static_cast<std::size_t>(P::Nine)], win * 0.4 / 4.0, "odd");
    ExpectRate(r.wins[static_cast<std::size_t>(P::Ball)], win * 0.12, "ball");
    ExpectRate(r.wins[static_cast<std::size_t>(P::Direct)], win * 0.03, "direct");
    ExpectRate(r.wins[static_cast<std::size_t>(P::Treasure)], win * 0.05, "treasure");
    EXPECT_EQ(r.wins[static_cast<std::size_t>(P::Seven)], 0);
}

TEST(SlotLottery, ATreasureReachThatMissesShowsBallInTheMiddle) {
    Random::Seed(12);
    int seen = 0;
    for (int n = 0; n < 200000 && seen < 20; ++n) {
        const SlotLottery::Result d = SlotLottery::Draw({false, false, 5, 2, 1.0f});
        if (!d.reach || d.left != P::Treasure || d.win()) continue;
        ++seen;
        EXPECT_EQ(d.middle, P::Ball);
    }
    // Without this the test would pass even if no such reach were drawn. About one draw in 35 is
    // one (0.4 * 0.85 / 12), so 20 turn up far inside the limit.
    EXPECT_EQ(seen, 20);
}

struct EdgeCase {
    int edgeAngle;
    float magnification;
    int ballValue;
};
class EdgeAngleFactors : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(EdgeAngleFactors, FollowTheEdgeAngle) {
    EXPECT_NEAR(SlotMain::Magnification(GetParam().edgeAngle), GetParam().magnification, 1e-5f);
    EXPECT_EQ(SlotMain::BallValue(GetParam().edgeAngle), GetParam().ballValue);
}

// The factor grows by 0.02 a degree from 0.6, so 15 degrees give 0.6 + 0.3 = 0.9. The ball value
// steps up between 10 and 15 degrees and again between 30 and 35.
INSTANTIATE_TEST_SUITE_P(Angles, EdgeAngleFactors,
                         ::testing::Values(EdgeCase{0, 0.6f, 1}, EdgeCase{10, 0.8f, 1}, EdgeCase{15, 0.9f, 2},
                                           EdgeCase{20, 1.0f, 2}, EdgeCase{30, 1.2f, 2}, EdgeCase{35, 1.3f, 3}));

struct PrizeCase {
    P symbol;
    int level;
    bool fever;
    int medals;
};
class SlotPrizes : public ::testing::TestWithParam<PrizeCase> {};

TEST_P(SlotPrizes, OddSymbolsPayTwiceTheOdds) {
    const PrizeCase& c = GetParam();
    EXPECT_EQ(SlotMain::MedalPrize(c.symbol, SlotMain::Odds(c.level, c.fever)), c.medals);
}

// The odds are 15 at level 1, 50 at level 3 and 100 at level 5, and a fever cuts the last to 25.
// Nine is odd, so level 3 pays 2 * 50 = 100; Seven and Ball pay no medals.
INSTANTIATE_TEST_SUITE_P(Levels, SlotPrizes,
                         ::testing::Values(PrizeCase{P::Two, 1, false, 15}, PrizeCase{P::One, 1, false, 30},
                                           PrizeCase{P::Nine, 3, false, 100}, PrizeCase{P::Eight, 5, false, 100},
                                           PrizeCase{P::Six, 5, true, 25}, PrizeCase{P::Five, 5, true, 50},
                                           PrizeCase{P::Seven, 5, false, 0}, PrizeCase{P::Ball, 2, false, 0}));

}  // namespace
}  // namespace medal
