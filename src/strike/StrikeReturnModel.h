#pragma once
#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "strike/StrikeOdds.h"
#include "strike/StrikeTally.h"

namespace medal {

// The strike game's rules played without physics over the board's measured behaviour: where a
// ball rolls is drawn from measured stretches (StrikeSegment) and which pocket a clun ball falls
// into from each dish's measured pocket counts, with what each pocket gives. Bet level 1, one
// stock ball, as the default game.
class StrikeReturnModel {
public:
    using PocketCounts = std::array<std::array<long long, kStrikePockets>, 2>;
    using PocketKinds = std::array<std::array<ClunOdds, kStrikePockets>, 2>;

    StrikeReturnModel(const std::vector<StrikeSegment>& segments, const PocketCounts& pocketHits,
                      const PocketKinds& kinds);

    // True when every kind of stretch a game can need was measured.
    bool complete() const;
    // One game's win, in medals.
    int PlayGame(std::mt19937_64& rng) const;
    // The same board measured again, as far as the samples tell: every kind of stretch drawn
    // afresh from its own measured ones and each dish's pockets from its own counts, each as many
    // as were measured. The spread of the return over such models is the measurement's error.
    StrikeReturnModel Resampled(std::mt19937_64& rng) const;

private:
    StrikeReturnModel(const PocketCounts& pocketHits, const PocketKinds& kinds);
    void SetPockets(const PocketCounts& pocketHits);
    const StrikeSegment& Draw(const std::vector<StrikeSegment>& pool, std::mt19937_64& rng) const;
    const StrikeSegment& DrawShut(int hitsLeft, std::mt19937_64& rng) const;

    std::vector<StrikeSegment> shut_;          // route shut, from a launch
    std::vector<StrikeSegment> openLaunch_;    // route open, from a launch
    std::vector<StrikeSegment> openRolling_;   // route opened under the rolling ball
    PocketCounts pocketHits_{};
    std::array<std::discrete_distribution<int>, 2> pockets_;
    std::array<bool, 2> pocketsMeasured_{};
    PocketKinds kinds_;
};

}  // namespace medal
