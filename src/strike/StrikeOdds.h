#pragma once

namespace medal {

// Which clun a dish is, and which bonus the screen shows.
enum class BonusType : int { Red = 0, Blue = 1 };

// What a clun pocket gives.
enum class ClunOdds : int {
    RedBonus = 0,
    BlueBonus = 1,
    BlockRecover = 2,
    BallPlus = 3,
    BlockWinUP = 4,
    WIN25 = 5,
    WIN50 = 6,
};

// What the win pockets really add, in bet-level-1 units (they pay less than their names say).
inline constexpr int kClunWin25Paid = 10;
inline constexpr int kClunWin50Paid = 25;

inline constexpr int kStrikePockets = 8;  // round each clun's dish

inline bool IsBonus(ClunOdds odds) { return odds == ClunOdds::RedBonus || odds == ClunOdds::BlueBonus; }

}  // namespace medal
