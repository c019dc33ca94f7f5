#pragma once
#include <string_view>

namespace medal {

// The strike game's stored bet level.
struct StrikeData {
    static constexpr std::string_view FILE_NAME = "strikedata.json";

    int betLV = 1;
    bool loadFlag = false;

    bool operator==(const StrikeData&) const = default;

    // Every stored field, in file order.
    template <class Visitor>
    static void Fields(Visitor&& field) {
        field("betLV", &StrikeData::betLV);
        field("loadFlag", &StrikeData::loadFlag);
    }
};

}  // namespace medal
