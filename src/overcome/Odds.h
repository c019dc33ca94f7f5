#pragma once

namespace medal {

// The kind of a pocket of the overcome game, on its two stages and in its clun.
enum class Odds : int {
    _Xhatena = 0,  // a multiplier drawn at random, shown as x?
    _X1 = 1,
    _X2 = 2,
    _X3 = 3,
    _X4 = 4,
    _1stNext = 5,  // from the first stage onto the second
    _2ndNext = 6,  // from the second stage into the clun
    Hold = 7,
    Out = 8,
    RushChance = 9,  // a clun pocket that arms the rush chance
};

inline constexpr int ODDS_COUNT = 10;

// True for the kinds that pay a multiplier (x? and x1 to x4).
constexpr bool IsMultiplier(Odds odds) { return static_cast<int>(odds) <= static_cast<int>(Odds::_X4); }

}  // namespace medal
