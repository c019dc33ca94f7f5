#pragma once
#include <string_view>

namespace medal {

// The video slot's stored bet level.
struct VideoSlotData {
    static constexpr std::string_view FILE_NAME = "videoslotdata.json";

    int betLV = 1;
    bool loadFlag = false;

    bool operator==(const VideoSlotData&) const = default;

    // Every stored field, in file order.
    template <class Visitor>
    static void Fields(Visitor&& field) {
        field("betLV", &VideoSlotData::betLV);
        field("loadFlag", &VideoSlotData::loadFlag);
    }
};

}  // namespace medal
