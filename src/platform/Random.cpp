#include "platform/Random.h"

#include <random>

namespace medal {

namespace {
constexpr std::uint64_t kMultiplier = 6364136223846793005ull;
constexpr std::uint64_t kIncrement = 1442695040888963407ull;  // odd: the full 2^64 period
constexpr std::uint32_t kUnitSteps = (1u << 24) - 1;  // a float holds 24 bits exactly

std::uint64_t& State() {
    static std::uint64_t state = [] {
        std::random_device device;
        return (static_cast<std::uint64_t>(device()) << 32) ^ device();
    }();
    return state;
}

std::uint32_t Next() {
    std::uint64_t& s = State();
    const std::uint64_t old = s;
    s = old * kMultiplier + kIncrement;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

// k / (2^24 - 1) for a 24-bit k: 0 and 1 are both reachable, in double to keep them exact.
double Unit() { return static_cast<double>(Next() >> 8) / kUnitSteps; }
}  // namespace

void Random::Seed(std::uint64_t seed) {
    State() = 0;
    Next();
    State() += seed;
    Next();
}

int Random::Range(int a, int b) {
    if (b <= a) return a;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - a);
    // Multiply-and-shift with rejection of the short tail: every value equally likely.
    std::uint64_t m = static_cast<std::uint64_t>(Next()) * span;
    auto low = static_cast<std::uint32_t>(m);
    if (low < span) {
        const std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            m = static_cast<std::uint64_t>(Next()) * span;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(a + static_cast<std::int64_t>(m >> 32));
}

float Random::Range(float a, float b) {
    const double u = Unit();
    // Weighted sum, so that u = 0 and u = 1 give a and b exactly.
    return static_cast<float>(a * (1.0 - u) + static_cast<double>(b) * u);
}

bool Random::Percent(float percent) { return Range(0.0f, 100.0f) < percent; }

float Random::Value() { return static_cast<float>(Unit()); }

std::uint64_t Random::state() { return State(); }

void Random::SetState(std::uint64_t state) { State() = state; }

}  // namespace medal
