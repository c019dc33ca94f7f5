#pragma once
#include <algorithm>
#include <array>
#include <string_view>

namespace medal {

// The overcome game's hold pockets and bet.
struct OvercomeData {
    static constexpr std::string_view FILE_NAME = "overcomedata.json";

    static constexpr int MIN_BET = 10;
    static constexpr int MAX_BET = 99999;

    std::array<bool, 3> holdFlag{};  // which hold pockets hold a ball
    int bet = MIN_BET;  // medals per game
    bool loadFlag = false;

    // A stored bet outside the bet buttons' range is brought into it: a negative bet would pay the
    // player for every game.
    void KeepInRange() { bet = std::clamp(bet, MIN_BET, MAX_BET); }

    bool operator==(const OvercomeData&) const = default;

    // Every stored field, in file order.
    template <class Visitor>
    static void Fields(Visitor&& field) {
        field("holdFlag", &OvercomeData::holdFlag);
        field("bet", &OvercomeData::bet);
        field("loadFlag", &OvercomeData::loadFlag);
    }
};

}  // namespace medal
