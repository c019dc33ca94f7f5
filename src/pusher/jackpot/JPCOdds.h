#pragma once

namespace medal {

// What a pocket of the jackpot chance's ring gives in the plain chance (JPCMain::Odds); a medal
// prize is valued by its medal count.
enum class JPCOdds { GoldJP = 0, SilverJP = 1, Bingo = 2, Orvel = 3, _100 = 100, _200 = 200 };

// What a pocket gives at one Orvel level (OrvelChance::Odds).
enum class OrvelOdds { _100 = 100, _200 = 200, _300 = 300, Next = 301, JP = 302 };

// What the ring's pockets mean now. DoubleUp is kept for the saved meaning of the numbers; no
// chance sets it.
enum class LotteryType { JPC = 0, DoubleUp = 1, Bingo = 2, Orvel1 = 3, Orvel2 = 4, Orvel3 = 5 };

}  // namespace medal
