#pragma once
#include <array>
#include <string_view>

namespace medal {

// The overcome game's hold pockets and bet.
struct OvercomeData {
    static constexpr std::string_view FILE_NAME = "overcomedata.json";

    std::array<bool, 3> holdFlag{};  // which hold pockets hold a ball
    int bet = 10;  // medals per game
    bool loadFlag = false;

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
