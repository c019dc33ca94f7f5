#pragma once
#include <cstdint>
#include <string>

namespace medal {

// One player's result in one game's monthly ranking. Its "id" value is always the key `uid`,
// so it is not stored twice.
struct RankingEntry {
    std::string uid;
    std::string name;
    std::string timeDate;
    std::int64_t win = 0;
    std::int64_t bet = 0;
    double odds = 0.0;

    bool operator==(const RankingEntry&) const = default;
};

}  // namespace medal
