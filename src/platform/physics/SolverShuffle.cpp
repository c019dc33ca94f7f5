/*
 * Shuffles an int array in place, swapping each slot with one at or before it, picked by a 32-bit
 * congruential generator whose state lives in the caller's seed. The reciprocal table grows on
 * demand and is kept between calls.
 */
#include "platform/physics/SolverShuffle.h"

#include <utility>

namespace medal {

void SolverShuffle::operator()(unsigned long& seed, int* order, int count) {
    if (count <= 0) return;
    for (auto n = static_cast<std::uint64_t>(reciprocals_.size()) + 1; n <= static_cast<std::uint64_t>(count); ++n) {
        // For n = 1 the sum wraps to 0, which still gives the right remainder, 0.
        reciprocals_.push_back(UINT64_MAX / n + 1);
    }
    // Bullet keeps only the low 32 bits of each step; the seed stays in a register until the
    // order is done.
    auto state = static_cast<std::uint32_t>(seed);
    for (int j = 0; j < count; ++j) {
        state = state * 1664525u + 1013904223u;
        std::uint32_t r = state;
        const auto n = static_cast<std::uint32_t>(j + 1);
        if (n <= 0x10000u) {
            r ^= r >> 16;
            if (n <= 0x100u) {
                r ^= r >> 8;
                if (n <= 0x10u) {
                    r ^= r >> 4;
                    if (n <= 0x4u) {
                        r ^= r >> 2;
                        if (n <= 0x2u) r ^= r >> 1;
                    }
                }
            }
        }
        // The product wraps to the fraction of r / n; times n, its high word is r % n. With r = 7
        // and n = 3 the fraction is about 1/3, giving 1.
        const std::uint64_t fraction = reciprocals_[j] * r;
        const auto swap = static_cast<int>((static_cast<unsigned __int128>(fraction) * n) >> 64);
        std::swap(order[j], order[swap]);
    }
    seed = state;
}

}  // namespace medal
