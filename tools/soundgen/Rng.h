#pragma once
#include <cstdint>

namespace medal::soundgen {

// A small seeded generator: every clip draws from its own, so a clip comes out the same on every
// build and on every machine, whatever order the clips are rendered in.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {
        if (state_ == 0) state_ = 1;
    }

    std::uint64_t NextBits() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1Dull;
    }
    // Uniform in [0, 1).
    double Unit() { return static_cast<double>(NextBits() >> 11) * (1.0 / 9007199254740992.0); }
    // Uniform in [lo, hi).
    double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
    // Uniform integer in [0, n).
    int Below(int n) { return static_cast<int>(Unit() * n); }
    bool Chance(double p) { return Unit() < p; }
    // White noise sample in [-1, 1).
    float Noise() { return static_cast<float>(Unit() * 2.0 - 1.0); }

private:
    std::uint64_t state_;
};

}  // namespace medal::soundgen
