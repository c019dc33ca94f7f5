#pragma once
#include <array>
#include <string_view>

namespace medal {

// Where a medal prize the hopper pours came from, so the report can say which part of the table
// gives back how much of what was shot. Jackpots are counted apart, by their type.
enum class PrizeSource : int {
    Slot,           // the centre slot's medal wins
    Clun,           // a clun pocket outside a fever
    FeverClun,      // a clun pocket in a fever round: 100 each
    SjpStep,        // the first two super jackpot steps of the clun
    PremiumChance,  // the premium chance's medal holes
    JackpotChance,  // the jackpot chance's 100 and 200 pockets
    Bingo,          // a bingo board's line prizes below its jackpot
    Orvel,          // the Orvel chance's medal pockets
    Treasure,       // the treasure chance's medal bonuses
    SuperJackpotChance,    // the super jackpot chance's medal wins, times their multiplier
    PremiumJackpotChance,  // a premium jackpot chance's total when its ladder fell short
    Count,
};
inline constexpr std::size_t PRIZE_SOURCE_COUNT = static_cast<std::size_t>(PrizeSource::Count);

// Field balls paid as a prize, by where they came from.
enum class BallSource : int {
    Slot,      // the centre slot's ball win
    Treasure,  // the treasure chance's ball bonus
    Rewarded,  // the rewarded video outside a fever
    Count,
};
inline constexpr std::size_t BALL_SOURCE_COUNT = static_cast<std::size_t>(BallSource::Count);

// The names the autoplay report gives them.
inline constexpr std::array<std::string_view, PRIZE_SOURCE_COUNT> PRIZE_SOURCE_NAMES = {
    "slot", "clun", "fever_clun", "sjp_steps", "premium_chance", "jackpot_chance", "bingo", "orvel", "treasure",
    "super_jackpot_chance", "premium_jackpot_chance"};
inline constexpr std::array<std::string_view, BALL_SOURCE_COUNT> BALL_SOURCE_NAMES = {"slot", "treasure", "rewarded"};

}  // namespace medal
