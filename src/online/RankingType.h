#pragma once
#include <cstdint>

namespace medal {

// Which side game a ranking belongs to; the member name is also the ranking's path segment.
enum class RankingType { STRIKEGAME = 0, OVERCOMEGAME = 1, VIDEOSLOT = 2 };

// How one online step of the upload or the board ended.
enum class ResultType { None = 0, Success = 1, Failed = 2, TimeFailed = 3 };

// What the player's stored entry of this month says against the new result.
enum class MyDataInfo { NoData = 0, LowScore = 1, HighScore = 2, Failed = 3 };

// Light or dark back of the board's rows and which month it shows.
enum class MonthType { ThisMonth = 0, LastMonth = 1 };

const char* RankingTypeName(RankingType type);

// A finished game's result as its ranking entry holds it.
struct RankingScore {
    std::int64_t win = 0;
    std::int64_t bet = 0;
    float odds = 0.0f;  // the ranking score; the board orders by it

    static RankingScore Strike(std::int64_t totalWin, std::int64_t betLV);
    static RankingScore Overcome(std::int64_t totalWin, std::int64_t totalBet, float multiplier);
    static RankingScore VideoSlot(std::int64_t totalWin, std::int64_t betLV);
};

}  // namespace medal
