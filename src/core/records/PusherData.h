/*
 * Holds the pusher game's saved state as plain members with default values, and describes itself
 * to whoever reads or writes it. Fields passes each member's stored name and member pointer to a
 * callable, which can apply it to any PusherData object. A new member needs a line there as well:
 * the comparison picks it up by itself, the visitor does not.
 */
#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "core/records/JPType.h"

namespace medal {

// The state of the pusher game: stocks, clun and bingo lamps, jackpot values, what the hopper
// still owes, fever and the shelf's phase.
struct PusherData {
    static constexpr std::string_view FILE_NAME = "pusherdata.json";

    std::vector<int> slotStockList;
    std::vector<int> directJPC_List;
    // The flag arrays have fixed lengths, unlike the two lists above, which start empty and can
    // grow.
    std::array<bool, 8> clunClosePockets{};
    std::array<bool, 8> feverEndFlag{};
    std::array<bool, 20> squaresFlag{};
    JPType getJPType = JPType::Gold;
    // The four starting values equal the defaults of the matching InitValue options in OptionData.
    int goldJP = 1500;
    int silverJP = 1000;
    int superJP = 2000;
    int premiumJP = 1000;
    int clunStep = 0;
    int sjpStep = 0;
    int medalPayout = 0;
    int ballPayout = 3;
    int jpPayout = 0;
    int getJPValue = 0;
    int feverWinMedal = 0;
    int feverRound = 1;
    float pmcGauge = 0.0f;  // 0 to 100
    float pusherPos = 0.0f;  // radians
    bool jpFlag = false;
    bool feverFlag = false;
    bool loadFlag = false;

    // Compares every member, floats exactly; a NaN would make a record unequal to itself.
    bool operator==(const PusherData&) const = default;

    // Every stored field, in file order.
    template <class Visitor>
    static void Fields(Visitor&& field) {
        // The callable must take several member types: int vectors, bool arrays of 8 and 20, the
        // JPType enumeration, int, float and bool.
        field("slotStockList", &PusherData::slotStockList);
        field("directJPC_List", &PusherData::directJPC_List);
        field("clunClosePockets", &PusherData::clunClosePockets);
        field("feverEndFlag", &PusherData::feverEndFlag);
        field("squaresFlag", &PusherData::squaresFlag);
        field("getJPType", &PusherData::getJPType);
        field("goldJP", &PusherData::goldJP);
        field("silverJP", &PusherData::silverJP);
        field("superJP", &PusherData::superJP);
        field("premiumJP", &PusherData::premiumJP);
        field("clunStep", &PusherData::clunStep);
        field("sjpStep", &PusherData::sjpStep);
        field("medalPayout", &PusherData::medalPayout);
        field("ballPayout", &PusherData::ballPayout);
        field("jpPayout", &PusherData::jpPayout);
        field("getJPValue", &PusherData::getJPValue);
        field("feverWinMedal", &PusherData::feverWinMedal);
        field("feverRound", &PusherData::feverRound);
        field("pmcGauge", &PusherData::pmcGauge);
        field("pusherPos", &PusherData::pusherPos);
        field("jpFlag", &PusherData::jpFlag);
        field("feverFlag", &PusherData::feverFlag);
        field("loadFlag", &PusherData::loadFlag);
    }
};

}  // namespace medal
