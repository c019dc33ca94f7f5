#include <numeric>
#include <ostream>
#include <utility>
#include <vector>

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <gtest/gtest.h>

#include "platform/physics/SolverShuffle.h"

namespace medal {
namespace {

// Bullet's own shuffle of its solver's row order, with its own generator.
std::vector<int> BulletOrder(unsigned long& seed, std::vector<int> order) {
    btSequentialImpulseConstraintSolver solver;
    solver.setRandSeed(seed);
    for (int j = 0; j < static_cast<int>(order.size()); ++j) std::swap(order[j], order[solver.btRandInt2(j + 1)]);
    seed = solver.getRandSeed();
    return order;
}

struct ShuffleCase {
    unsigned long seed;
    // Orders shuffled one after the other with the same shuffle and seed.
    std::vector<int> counts;
};

std::ostream& operator<<(std::ostream& out, const ShuffleCase& c) {
    out << "seed " << c.seed << ", counts";
    for (int n : c.counts) out << ' ' << n;
    return out;
}

class SolverShuffleTest : public testing::TestWithParam<ShuffleCase> {};

// Every fold of Bullet's generator is crossed (orders of 2, 4, 16, 256 and 65536 and one more),
// the remainders' table grows across calls and is reused by shorter orders, and a seed wider than
// the 32 bits Bullet keeps gives Bullet's orders too.
TEST_P(SolverShuffleTest, GivesBulletsOrdersAndSeed) {
    SolverShuffle shuffle;
    unsigned long seed = GetParam().seed;
    unsigned long bulletSeed = GetParam().seed;
    for (int count : GetParam().counts) {
        std::vector<int> order(count);
        std::iota(order.begin(), order.end(), 0);
        const std::vector<int> expected = BulletOrder(bulletSeed, order);
        shuffle(seed, order.data(), count);
        EXPECT_EQ(order, expected) << "order of " << count;
        EXPECT_EQ(seed, bulletSeed) << "after an order of " << count;
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, SolverShuffleTest,
                         testing::Values(ShuffleCase{0, {1, 2, 3, 4, 5}}, ShuffleCase{12345, {17, 16, 257, 256, 3}},
                                         ShuffleCase{0xFFFFFFFFul, {300, 1000, 40}},
                                         ShuffleCase{0x123456789Aul, {65536, 65537, 70000}}));

// Bullet draws nothing for an empty order, and its seed keeps even the bits above 32.
TEST(SolverShuffle, AnEmptyOrderLeavesTheSeed) {
    SolverShuffle shuffle;
    unsigned long seed = 0x123456789Aul;
    shuffle(seed, nullptr, 0);
    EXPECT_EQ(seed, 0x123456789Aul);
}

}  // namespace
}  // namespace medal
