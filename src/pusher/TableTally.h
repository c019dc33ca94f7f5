#pragma once
#include <array>

namespace medal {

// How often each of the table's events happened in this visit of the scene, counted where it
// happens, for the autoplay report.
struct TableTally {
    long long slotSpins = 0;
    std::array<long long, 12> slotWins{};  // by symbol
    long long slotReaches = 0;
    // Spins drawn at the stated rates (outside fever and treasure chances, enough balls on the
    // table), and their wins by symbol: the figures the lottery's exact rates are held against.
    long long slotPlainSpins = 0;
    std::array<long long, 12> slotPlainWins{};
    long long fevers = 0;
    long long feverRounds = 0;
    long long clunChances = 0;
    std::array<long long, 8> clunPockets{};  // hits by pocket
    long long treasureChances = 0;
    long long treasureBonuses = 0;
    long long directTickets = 0;       // tickets redeemed
    long long standInChances = 0;      // jackpot chances that end at once, until they are built
    double longestEventSeconds = 0.0;  // longest time the table was held by an event
};

}  // namespace medal
