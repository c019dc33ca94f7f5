#pragma once
#include <cstdint>

namespace medal {

// The one random engine of the game (a PCG32: 64-bit state, 32-bit draws). Unseeded it starts
// from the system's entropy; Seed makes every later draw repeat. Main thread only.
class Random {
public:
    static void Seed(std::uint64_t seed);

    // Uniform over a, a+1, ..., b-1; a itself when b <= a.
    static int Range(int a, int b);
    // Uniform over the closed range between a and b: both ends can come up.
    static float Range(float a, float b);
    // A real draw in [0, 100] compared with less-than: 0 never passes, 100 passes unless the
    // draw is exactly 100.
    static bool Percent(float percent);
    // Uniform over [0, 1], both ends included.
    static float Value();

    // The whole engine state, to resume a stream of draws exactly where it was.
    static std::uint64_t state();
    static void SetState(std::uint64_t state);
};

}  // namespace medal
