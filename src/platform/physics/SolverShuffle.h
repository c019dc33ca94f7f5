#pragma once
#include <cstdint>
#include <vector>

namespace medal {

// The solver's shuffle of its row order each iteration, giving the orders of Bullet's own: the same
// swaps from Bullet's btRandInt2 (its linear congruential step and folding), with the remainder by
// n taken from a multiplication by 2^64 / n, exact for every 32-bit number and divisor, instead of
// Bullet's 64-bit division, which was a sixth of the iterations' time. The pile is chaotic enough
// that another order changes how it falls.
class SolverShuffle {
public:
    // Shuffles order[0, count) and advances seed (Bullet's m_btSeed2) as Bullet's solver does.
    void operator()(unsigned long& seed, int* order, int count);

private:
    // reciprocals_[n - 1] is 2^64 / n rounded up.
    std::vector<std::uint64_t> reciprocals_;
};

}  // namespace medal
