#pragma once
#include <array>
#include <cstdint>
#include <span>

#include <nlohmann/json.hpp>

#include "videoslot/HitLine.h"
#include "videoslot/SlotTables.h"

namespace medal {

// What a run of video slot games did: counted the same way by the simulation and by the
// scene's autoplay, so their figures can be set side by side.
struct SlotTally {
    enum BigWinTier { NoBigWin = 0, BigWin = 1, MegaWin = 2, SuperMegaWin = 3 };

    long long games = 0;
    long long freeSpinAwards = 0;
    long long freeSpins = 0;
    long long cascades = 0;
    std::array<std::array<long long, 3>, SYMBOL_TYPE_COUNT> lineHits{};  // by symbol, 3/4/5 in a row
    std::array<long long, 4> bigWins{};                                  // by tier; [0] unused
    long long stakeTotal = 0;
    long long winTotal = 0;

    // The tier a win's count-up ends on: 15, 30 and 50 stakes or more.
    static BigWinTier TierOf(int winValue, int betLV);

    void AddLines(std::span<const HitLine> hits);
    void AddWin(int winValue, int betLV);
    double Return() const { return stakeTotal > 0 ? static_cast<double>(winTotal) / stakeTotal : 0.0; }
    // The report fields: games, free_spin_awards, free_spins, cascades, line_hits, big_wins,
    // stake_total, win_total, return.
    void Write(nlohmann::json& report) const;
};

}  // namespace medal
