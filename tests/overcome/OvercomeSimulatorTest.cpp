/*
 * Plays the overcome game on small hand-made boards whose shares leave a ball hardly any choice,
 * so the outcome of each game can be worked out by hand. A simulator keeps its held balls from one
 * PlayGame to the next, so the games within a test build on each other and their order matters.
 * The last test plays the shares of OvercomeBoardShares instead and checks the return over many
 * seeded games.
 */
#include <gtest/gtest.h>

#include <array>

#include "overcome/OvercomeBoardShares.h"
#include "overcome/OvercomeSimulator.h"
#include "platform/Random.h"

namespace medal {
namespace {

// One pocket per stage: every ball goes where the board sends it.
struct OnePocketBoard {
    std::array<PocketShare, 1> first;
    std::array<PocketShare, 1> second{{{Odds::Out, 1.0}}};
    std::array<PocketShare, 1> clun{{{Odds::_X2, 1.0}}};
    std::array<PocketShare, 1> rush{{{Odds::Out, 1.0}}};
    OvercomeBoard board() const { return {first, second, clun, rush}; }
};

TEST(OvercomeSimulator, AHoldPlaceTakenSendsTheBallToAnOpenPocket) {
    // The hold has nearly all the weight, so the first game lands there. With place 0 taken, all
    // twenty later games must reach _X4 despite its share of 0.001, which shows that the full hold
    // is left out of the draw and not merely drawn less often.
    const std::array<PocketShare, 2> first{{{Odds::Hold, 0.999, 0}, {Odds::_X4, 0.001}}};
    OnePocketBoard b;
    OvercomeSimulator sim({first, b.second, b.clun, b.rush}, {});
    Random::Seed(3);
    EXPECT_TRUE(sim.PlayGame().hold);
    EXPECT_EQ(sim.heldBalls(), 1);
    for (int i = 0; i < 20; ++i) {
        const OvercomeGameResult game = sim.PlayGame();
        EXPECT_FALSE(game.hold);
        EXPECT_EQ(game.multiplier, 4);
    }
    EXPECT_EQ(sim.heldBalls(), 1);
}

TEST(OvercomeSimulator, TheClunSpendsEveryHeldBallAndPaysEachLaunchedBall) {
    // Shares act as weights and need not add up to 1: here they come to about 3. While a hold
    // place is open, _1stNext is practically out of reach; once all three are taken it is the only
    // open pocket, so the fourth game must go on to the second stage.
    const std::array<PocketShare, 4> first{{{Odds::Hold, 1.0, 0}, {Odds::Hold, 1.0, 1}, {Odds::Hold, 1.0, 2}, {Odds::_1stNext, 1e-9}}};
    const std::array<PocketShare, 1> second{{{Odds::_2ndNext, 1.0}}};
    OnePocketBoard b;
    OvercomeSimulator sim({first, second, b.clun, b.rush}, {.clunExtraBalls = 1});
    Random::Seed(4);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(sim.PlayGame().hold);
    EXPECT_EQ(sim.heldBalls(), 3);
    const OvercomeGameResult game = sim.PlayGame();
    EXPECT_TRUE(game.clun);
    EXPECT_EQ(game.multiplier, 5 * 2);  // the game's ball, three held, one for Wednesday
    EXPECT_EQ(sim.heldBalls(), 0);
}

TEST(OvercomeSimulator, AnEarlyOutOffersTheRetryOnceAndATakenRetryGoesOn) {
    const std::array<PocketShare, 1> first{{{Odds::_1stNext, 1.0}}};
    const std::array<PocketShare, 1> second{{{Odds::_2ndNext, 1.0}}};
    const std::array<PocketShare, 1> clun{{{Odds::RushChance, 1.0}}};
    const std::array<PocketShare, 1> rush{{{Odds::Out, 1.0}}};
    // The clun always gives the rush and each rush ball goes Out. Refused, the retry leaves one
    // repeat and a multiplier of 6; taken, it adds a second repeat for 12, and the second Out ends
    // the game without another retry.
    for (bool take : {false, true}) {
        OvercomeSimulator sim({first, second, clun, rush}, {.takeRetry = take});
        const OvercomeGameResult game = sim.PlayGame();
        EXPECT_TRUE(game.rush);
        EXPECT_TRUE(game.retryOffered);
        EXPECT_EQ(game.retryTaken, take);
        EXPECT_EQ(game.rushRepeats, take ? 2 : 1);
        EXPECT_EQ(game.multiplier, take ? 12 : 6);
    }
}

TEST(OvercomeSimulator, ARushOfOnlyPaidPocketsEndsAtTheCap) {
    const std::array<PocketShare, 1> first{{{Odds::_1stNext, 1.0}}};
    const std::array<PocketShare, 1> second{{{Odds::_2ndNext, 1.0}}};
    const std::array<PocketShare, 1> clun{{{Odds::RushChance, 1.0}}};
    // No rush pocket ends the rush, so the cap is the only thing that stops this game.
    const std::array<PocketShare, 1> rush{{{Odds::_X4, 1.0}}};
    OvercomeSimulator sim({first, second, clun, rush}, {});
    const OvercomeGameResult game = sim.PlayGame();
    // After 129 repeats the sum is 40 + 8 x 119 = 992, still under the cap, so one more is played
    // and its 1000 is cut to 999.
    EXPECT_EQ(game.multiplier, 999);
    // 10 repeats of 4, then 8 each: 40 + 8 x 120 = 1000 reaches the cap on the 130th.
    EXPECT_EQ(game.rushRepeats, 130);
}

// The board's return at the default bet lands at 90 % +- 5 points, with bonuses on top.
TEST(OvercomeBoardReturn, LandsInTheTargetBandWithBonusesOnTop) {
    // Both runs start from the same seed, so the comparison below does not hinge on two unrelated
    // random sequences.
    Random::Seed(11);
    const OvercomeSimulator::Figures plain = OvercomeSimulator(OvercomeBoardShares::Board(), {}).Run(400'000, 40);
    Random::Seed(11);
    const OvercomeSimulator::Figures wednesday =
        OvercomeSimulator(OvercomeBoardShares::Board(), {.clunExtraBalls = 1}).Run(400'000, 40);
    // This bound gives the band below its meaning: 0.05 is at least 2.5 times the allowed
    // returnSe.
    EXPECT_LE(plain.returnSe, 0.02);
    EXPECT_NEAR(plain.returnRate, 0.90, 0.05);
    EXPECT_GT(wednesday.returnRate, plain.returnRate);
    EXPECT_GT(plain.rushChances, 0);
}

}  // namespace
}  // namespace medal
