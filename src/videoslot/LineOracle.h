#pragma once
#include <array>
#include <span>

namespace medal {

// An independent reading of the pay rules, kept apart from the game's line check so that each
// can prove the other: the pay of a five-symbol line from the rules' summary by symbol, and the
// exact expected pay of one line evaluation, summed over every five-symbol line.
class LineOracle {
public:
    // Medals per bet level of a line; symbols are the SymbolType values 0 to 9.
    static int Pay(const std::array<int, 5>& line);
    // Sum over all 10^5 lines of probability times pay, with symbols drawn independently by
    // `weights` (9 or 10 entries), in bet-level units.
    static double Expectation(std::span<const float> weights);
};

}  // namespace medal
