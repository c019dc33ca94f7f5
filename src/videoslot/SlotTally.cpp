/*
 * Turns the results of line checks into counters and writes them as a JSON report. AddLines and
 * AddWin take one cascade at a time, so a big-win tier is judged on that cascade's win and not on
 * the game's total. The plain counters are raised directly by the code that plays the games.
 */
#include "videoslot/SlotTally.h"

#include <string>

namespace medal {

namespace {
constexpr std::array<const char*, SYMBOL_TYPE_COUNT> kSymbolNames{
    "cherry", "lemon", "plum", "watermelon", "bell", "bar", "seven", "diamond", "wild", "scatter"};
constexpr std::array<const char*, 4> kTierNames{"", "big", "mega", "super_mega"};
}  // namespace

SlotTally::BigWinTier SlotTally::TierOf(int winValue, int betLV) {
    // Whole stakes, rounded down: at bet level 1 a stake is 20, so 299 medals give 14 and no tier,
    // while 300 give 15. The bet level must be at least 1.
    const int ratio = winValue / SlotTables::Stake(betLV);
    if (ratio >= SlotTables::SUPER_MEGA_WIN_RATIO) return SuperMegaWin;
    if (ratio >= SlotTables::MEGA_WIN_RATIO) return MegaWin;
    if (ratio >= SlotTables::BIG_WIN_RATIO) return BigWin;
    return NoBigWin;
}

void SlotTally::AddLines(std::span<const HitLine> hits) {
    // Needs hits of three or more in a row: a matchCount of 2 to 4 becomes column 0 to 2.
    for (const HitLine& hit : hits) ++lineHits[Index(hit.hitType)][hit.matchCount - 2];
}

void SlotTally::AddWin(int winValue, int betLV) {
    if (const BigWinTier tier = TierOf(winValue, betLV); tier != NoBigWin) ++bigWins[tier];
}

void SlotTally::Write(nlohmann::json& report) const {
    report["games"] = games;
    report["free_spin_awards"] = freeSpinAwards;
    report["free_spins"] = freeSpins;
    report["cascades"] = cascades;
    nlohmann::json hits = nlohmann::json::object();
    for (int s = 0; s < SYMBOL_TYPE_COUNT; ++s) {
        for (int n = 0; n < 3; ++n) {
            // Combinations that never hit are left out, whereas the tiers below are written even
            // at zero.
            if (lineHits[s][n] > 0) hits[kSymbolNames[s]][std::to_string(n + 3)] = lineHits[s][n];
        }
    }
    report["line_hits"] = hits;
    nlohmann::json tiers = nlohmann::json::object();
    for (int t = BigWin; t <= SuperMegaWin; ++t) tiers[kTierNames[t]] = bigWins[t];
    report["big_wins"] = tiers;
    report["stake_total"] = stakeTotal;
    report["win_total"] = winTotal;
    report["return"] = Return();
}

}  // namespace medal
