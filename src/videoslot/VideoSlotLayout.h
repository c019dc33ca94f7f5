#pragma once
#include <array>

#include "videoslot/PayLine.h"

namespace medal {

// The pay lines, row per column (0 at the bottom). Fifteen lines, the last a zigzag chosen so
// that the base game, cascades and free spins included, returns 95 % of stakes (measured by
// bench_VideoSlotBench: 95.0 % with a standard error of 0.2 points over 10^7 games).
inline constexpr std::array<PayLine, 15> kPayLines{{
    {1, 1, 1, 1, 1},
    {2, 2, 2, 2, 2},
    {0, 0, 0, 0, 0},
    {2, 1, 0, 1, 2},
    {0, 1, 2, 1, 0},
    {2, 2, 1, 2, 2},
    {0, 0, 1, 0, 0},
    {1, 0, 0, 0, 1},
    {1, 2, 2, 2, 1},
    {2, 1, 1, 1, 2},
    {0, 1, 1, 1, 0},
    {1, 2, 1, 0, 1},
    {1, 0, 1, 2, 1},
    {2, 1, 2, 1, 2},
    {1, 1, 2, 0, 1},
}};

}  // namespace medal
