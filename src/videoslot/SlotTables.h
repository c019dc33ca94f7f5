#pragma once
#include <array>

#include "videoslot/SymbolType.h"

namespace medal {

// The video slot's fixed numbers: stake, caps, pay table and symbol weights.
struct SlotTables {
    static constexpr int BASIS_BET = 20;        // medals per bet level
    static constexpr int MIN_BET_LV = 1;
    static constexpr int MAX_BET_LV = 500;
    static constexpr int MAX_WIN = 99999999;    // cap of a game's and a free-spin run's total
    static constexpr int COLUMNS = 5;
    static constexpr int ROWS = 6;              // 0 to 2 in view, 3 to 5 above it
    static constexpr int VIEW_ROWS = 3;
    static constexpr int BIG_WIN_RATIO = 15;    // stakes from which a win counts up as a big win
    static constexpr int MEGA_WIN_RATIO = 30;
    static constexpr int SUPER_MEGA_WIN_RATIO = 50;
    static constexpr int ULTRA_WIN_RATIO = 200;  // stakes in one game for the ultra achievement
    static constexpr int UPLOAD_RATIO = 30;      // stakes in one game that reach the ranking
    static constexpr int FRIDAY_EXTRA_SPINS = 5;

    // Medals per bet level, by symbol, for 3, 4 and 5 in a row.
    static constexpr std::array<std::array<int, 3>, SYMBOL_TYPE_COUNT> odds{{
        {3, 10, 20},      // cherry
        {4, 12, 30},      // lemon
        {5, 15, 40},      // plum
        {6, 20, 60},      // watermelon
        {10, 30, 100},    // bell
        {12, 40, 300},    // bar
        {15, 50, 600},    // seven
        {20, 100, 1000},  // diamond
        {30, 200, 2000},  // wild
        {0, 0, 0},        // scatter
    }};

    // Weights of a new symbol (each set sums to 100). Free spins draw no scatter.
    static constexpr std::array<float, 10> nomalIncidence{16, 16, 12, 12, 10, 10, 8, 7, 5, 4};
    static constexpr std::array<float, 10> rewardIncidence{15, 15, 11, 11, 10, 10, 8, 7, 5, 8};
    static constexpr std::array<float, 9> freespinIncidence{17, 17, 13, 13, 11, 11, 8, 7, 3};

    static constexpr int Stake(int betLV) { return betLV * BASIS_BET; }
    static constexpr int Pay(SymbolType type, int inARow) { return odds[Index(type)][inARow - 3]; }
};

}  // namespace medal
