#include <gtest/gtest.h>

#include "videoslot/SlotSimulator.h"
#include "videoslot/VideoSlotLayout.h"

namespace medal {
namespace {

constexpr int kGames = 20000;

SlotTally Play(const SlotSimulator::Setup& setup, std::uint64_t seed) {
    SlotSimulator simulator(seed, kPayLines);
    long long paid = 0;
    for (int g = 0; g < kGames; ++g) paid += simulator.PlayGame(setup);
    EXPECT_EQ(paid, simulator.tally().winTotal);
    return simulator.tally();
}

TEST(SlotSimulator, WholeGamesAddUpAndFreeSpinsFollowTheirAwards) {
    const SlotTally tally = Play({.betLV = 3}, 11);
    EXPECT_EQ(tally.games, kGames);
    EXPECT_EQ(tally.stakeTotal, kGames * 60LL);
    ASSERT_GT(tally.freeSpinAwards, 0);
    // Every award plays at least five spins (three scatters) and at most 29 (fifteen).
    EXPECT_GE(tally.freeSpins, 5 * tally.freeSpinAwards);
    EXPECT_LE(tally.freeSpins, 29 * tally.freeSpinAwards);
    EXPECT_GT(tally.cascades, 0);
}

TEST(SlotSimulator, FridayAddsFiveSpinsToEveryAward) {
    const SlotTally normal = Play({}, 5);
    const SlotTally friday = Play({.friday = true}, 5);
    // The same stream gives the same base spins and awards until the first award's extra spins.
    ASSERT_GT(friday.freeSpinAwards, 0);
    EXPECT_GE(friday.freeSpins, 10 * friday.freeSpinAwards);
    EXPECT_GT(friday.Return(), normal.Return());
}

TEST(SlotSimulator, TheRewardedWeightsBringFreeSpinsFarMoreOften) {
    const SlotTally normal = Play({}, 9);
    const SlotTally rewarded = Play({.rewarded = true}, 9);
    // Three scatters among fifteen tiles: about 2 % of games at 4 in 100, about 12 % at 8.
    EXPECT_GT(rewarded.freeSpinAwards, 3 * normal.freeSpinAwards);
}

}  // namespace
}  // namespace medal
