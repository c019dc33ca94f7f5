/*
 * Names the ranking path segments and turns each game's result into the win, bet and odds that its
 * entry stores.
 */
#include "online/RankingType.h"

namespace medal {

const char* RankingTypeName(RankingType type) {
    switch (type) {
        case RankingType::STRIKEGAME: return "STRIKEGAME";
        case RankingType::OVERCOMEGAME: return "OVERCOMEGAME";
        case RankingType::VIDEOSLOT: return "VIDEOSLOT";
    }
    return "";
}

// With totalWin 100 and betLV 3, the win is 300, the bet 150 and the odds 2.0; the level cancels
// out of the odds.
RankingScore RankingScore::Strike(std::int64_t totalWin, std::int64_t betLV) {
    return {totalWin * betLV, betLV * 50, static_cast<float>(totalWin) / 50.0f};
}

RankingScore RankingScore::Overcome(std::int64_t totalWin, std::int64_t totalBet, float multiplier) {
    return {totalWin, totalBet, multiplier};
}

// With totalWin 90 and betLV 3, the bet is 60 and the odds 1.5. A zero bet gives odds of 0 instead
// of a division by zero.
RankingScore RankingScore::VideoSlot(std::int64_t totalWin, std::int64_t betLV) {
    const std::int64_t bet = betLV * 20;
    return {totalWin, bet, bet == 0 ? 0.0f : static_cast<float>(totalWin) / static_cast<float>(bet)};
}

}  // namespace medal
