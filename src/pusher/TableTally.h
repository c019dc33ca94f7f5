#pragma once
#include <array>

#include "pusher/PrizeSource.h"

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
    long long premiumChances = 0;
    std::array<long long, 6> pmcPockets{};  // holes taken, by PMCMain::Odds
    // The premium jackpot chance: chances, shots used (medal pockets) and pocket entries that
    // counted, by kind (JP, PLUS2, 10, 50, 100).
    long long pmjpChances = 0;
    long long pmjpShots = 0;
    std::array<long long, 5> pmjpPockets{};
    double longestEventSeconds = 0.0;  // longest time the table was held by an event
    // The jackpot lotteries: chances by where they came from, the plain chance's outcomes (gold,
    // silver, bingo, Orvel, 100, 200), jackpots won and their medals by JPType, pocket hits at
    // each Orvel level, and what the payouts poured and how long the longest one took.
    long long jpcStarted = 0;
    long long jpcFromClun = 0;
    long long jpcFromTicket = 0;
    std::array<long long, 6> jpcOutcomes{};
    std::array<long long, 6> jackpotsWon{};
    std::array<long long, 6> jackpotValues{};
    // The super jackpot chance: chances by where they came from, outer pockets taken (X1 to X4),
    // and the inner outcomes (super jackpot, 100, 200, 300).
    long long sjpStarted = 0;
    long long sjpFromClun = 0;
    long long sjpFromPremium = 0;
    long long sjpFromTicket = 0;
    std::array<long long, 4> sjpMultipliers{};
    std::array<long long, 4> sjpOutcomes{};
    long long bingoLines = 0;
    std::array<long long, 20> bingoSquares{};  // bingo balls by the square of their pocket
    std::array<long long, 3> orvelLevels{};
    long long jpPoured = 0;
    long long jpPendingAtStart = 0;
    double longestPayoutSeconds = 0.0;
    // Medals and field balls owed as prizes, by where they came from (jackpots are above).
    std::array<long long, PRIZE_SOURCE_COUNT> prizeMedals{};
    std::array<long long, BALL_SOURCE_COUNT> prizeBalls{};
    long long medalsOwedAtStart = 0;  // the hopper's saved debt when the scene started
};

}  // namespace medal
