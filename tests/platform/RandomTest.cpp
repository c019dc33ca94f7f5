/*
 * Tests integer ranges, real ranges, percent rolls and seeding of one generator whose state is
 * shared by all callers. Statistical checks start from a fixed seed, so each run sees the same
 * draws. Edge cases first search for a state that yields exactly 0 or 1, then restore it and
 * replay that draw through the call under test.
 */
#include <climits>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Random.h"

namespace medal {
namespace {

// Draws from a fixed seed until `hit` holds for a unit draw and returns the engine state just
// before that draw, so that the same draw can be replayed through any other call. A 24-bit draw
// hits one given value about once in 16.7 million, well inside the limit.
std::optional<std::uint64_t> StateBefore(const std::function<bool(float)>& hit) {
    Random::Seed(2024);
    // The limit is 134,217,728 draws, about eight times the expected distance to a hit. Running
    // out gives nullopt, which the callers assert against.
    for (long i = 0; i < (1L << 27); ++i) {
        // Read before the draw, because Value() moves the state on.
        const std::uint64_t s = Random::state();
        if (hit(Random::Value())) return s;
    }
    return std::nullopt;
}

struct IntRange {
    int a, b;
};

class RandomIntRange : public ::testing::TestWithParam<IntRange> {};

TEST_P(RandomIntRange, CoversATo_BMinusOneEvenlyAndNeverB) {
    const auto [a, b] = GetParam();
    Random::Seed(7);
    const int span = b - a;
    std::vector<int> counts(span, 0);
    // Scales with the span so that each value is expected 4000 times: {0, 8} makes 32000 draws.
    // The 10% tolerance of 400 is more than six standard deviations.
    const int draws = 4000 * span;
    for (int i = 0; i < draws; ++i) {
        const int v = Random::Range(a, b);
        // These two assertions also protect the count below, since a value outside [a, b) would
        // index past the vector. With a = -3, the value -3 lands in slot 0.
        ASSERT_GE(v, a);
        ASSERT_LT(v, b);
        ++counts[v - a];
    }
    for (int k = 0; k < span; ++k) EXPECT_NEAR(counts[k], 4000, 4000 * 0.1) << "value " << a + k;
}

INSTANTIATE_TEST_SUITE_P(Ranges, RandomIntRange,
                         ::testing::Values(IntRange{0, 8}, IntRange{-3, 2}, IntRange{5, 6},
                                           IntRange{0, 3}));

TEST(RandomRanges, AnEmptyOrReversedIntegerRangeGivesItsStart) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(7, 3), 7);
    Random::Seed(1);
    for (int i = 0; i < 10000; ++i) {
        // The width of this range, 2^32 - 1, does not fit in an int, so it exercises the widest
        // span a caller can ask for.
        const int v = Random::Range(INT_MIN, INT_MAX);
        ASSERT_NE(v, INT_MAX);
    }
}

TEST(RandomRanges, ARealRangeReachesBothEndsExactly) {
    const auto top = StateBefore([](float u) { return u == 1.0f; });
    const auto bottom = StateBefore([](float u) { return u == 0.0f; });
    ASSERT_TRUE(top && bottom);
    // Each check restores the state again because the previous Range call consumed the draw. The
    // ends are compared exactly, with no tolerance for rounding.
    Random::SetState(*top);
    EXPECT_EQ(Random::Range(0.15f, 0.25f), 0.25f);
    Random::SetState(*bottom);
    EXPECT_EQ(Random::Range(0.15f, 0.25f), 0.15f);
    Random::SetState(*top);
    EXPECT_EQ(Random::Range(4.0f, 6.0f), 6.0f);

    Random::Seed(3);
    for (int i = 0; i < 100000; ++i) {
        const float v = Random::Range(17.5f, 22.5f);
        ASSERT_GE(v, 17.5f);
        ASSERT_LE(v, 22.5f);
    }
}

TEST(RandomPercent, ZeroNeverPassesAndOneHundredFailsOnlyOnADrawOfExactlyOneHundred) {
    const auto top = StateBefore([](float u) { return u == 1.0f; });
    const auto bottom = StateBefore([](float u) { return u == 0.0f; });
    ASSERT_TRUE(top && bottom);
    Random::SetState(*top);
    // The results fit a strict "draw below threshold" test: a draw of 100 is not below 100 and 0
    // is not below 0, but 0 is below 0.001.
    EXPECT_FALSE(Random::Percent(100.0f));
    Random::SetState(*bottom);
    EXPECT_FALSE(Random::Percent(0.0f));
    Random::SetState(*bottom);
    EXPECT_TRUE(Random::Percent(0.001f));

    Random::Seed(11);
    int thirty = 0;
    for (int i = 0; i < 100000; ++i) {
        ASSERT_FALSE(Random::Percent(0.0f));
        // Could fail only on a draw of exactly one hundred; the fixed seed makes the outcome the
        // same in every run.
        ASSERT_TRUE(Random::Percent(100.0f));
        thirty += Random::Percent(30.0f) ? 1 : 0;
    }
    // The standard deviation is about 145, so 1000 leaves nearly seven of them.
    EXPECT_NEAR(thirty, 30000, 1000);
}

TEST(RandomSeed, ASeedRepeatsItsSequenceAndAnotherSeedDoesNot) {
    auto draws = [](std::uint64_t seed) {
        Random::Seed(seed);
        std::vector<float> out;
        // Mixes the three kinds of call so that each must consume the generator repeatably. Every
        // result is stored as a float, which holds the integers up to 999 exactly.
        for (int i = 0; i < 20; ++i) {
            out.push_back(static_cast<float>(Random::Range(0, 1000)));
            out.push_back(Random::Range(-1.0f, 1.0f));
            out.push_back(Random::Percent(50.0f) ? 1.0f : 0.0f);
        }
        return out;
    };
    EXPECT_EQ(draws(42), draws(42));
    EXPECT_NE(draws(42), draws(43));
}

}  // namespace
}  // namespace medal
