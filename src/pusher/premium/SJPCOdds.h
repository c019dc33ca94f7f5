#pragma once

namespace medal {

// What a pocket of the super jackpot chance gives (SJPCMain::Odds): the outer ring's multipliers
// are valued by their factor, the inner ring's medal wins by their medal count.
enum class SJPCOdds { X1 = 1, X2 = 2, X3 = 3, X4 = 4, SJP = 5, _100 = 100, _200 = 200, _300 = 300 };

inline bool IsMultiplier(SJPCOdds odds) { return static_cast<int>(odds) <= static_cast<int>(SJPCOdds::X4); }

}  // namespace medal
