#pragma once
#include <array>
#include <string>
#include <string_view>

namespace medal {

// The player's totals and records, and the medal wallet shared by all games.
struct MyData {
    static constexpr std::string_view FILE_NAME = "mydata.json";
    static constexpr int MAX_HAVE_MEDAL = 999999999;
    static constexpr int MAX_PLAY_TIME = 3599999;  // seconds: 999 h 59 min 59 s

    std::array<bool, 50> achievements{};  // indexed by Achievement; 41 are used
    int haveMedal = 500;
    int playTime = 0;  // seconds played
    int goldJP_Count = 0;
    int goldJP_Max = 0;
    int silverJP_Count = 0;
    int silverJP_Max = 0;
    int superJP_Count = 0;
    int superJP_Max = 0;
    int premiumJP_Count = 0;
    int premiumJP_Max = 0;
    int feverMax = 0;
    int betGameMax = 0;
    int rushChanceMax = 0;
    int strikeGameMax = 0;
    int freeSpinCount = 0;
    int videoSlotTotalMax = 0;
    int videoSlotSingleMax = 0;
    std::string userName;  // empty while the player has no name
    bool loadFlag = false;

    // The wallet as the games read it. It is changed only through the Wallet (SaveLoad::wallet),
    // which keeps it within 0 and MAX_HAVE_MEDAL and books every change with its reason.
    int HaveMedal() const { return haveMedal; }

    bool operator==(const MyData&) const = default;

    // Every stored field, in file order.
    template <class Visitor>
    static void Fields(Visitor&& field) {
        field("achievements", &MyData::achievements);
        field("haveMedal", &MyData::haveMedal);
        field("playTime", &MyData::playTime);
        field("goldJP_Count", &MyData::goldJP_Count);
        field("goldJP_Max", &MyData::goldJP_Max);
        field("silverJP_Count", &MyData::silverJP_Count);
        field("silverJP_Max", &MyData::silverJP_Max);
        field("superJP_Count", &MyData::superJP_Count);
        field("superJP_Max", &MyData::superJP_Max);
        field("premiumJP_Count", &MyData::premiumJP_Count);
        field("premiumJP_Max", &MyData::premiumJP_Max);
        field("feverMax", &MyData::feverMax);
        field("betGameMax", &MyData::betGameMax);
        field("rushChanceMax", &MyData::rushChanceMax);
        field("strikeGameMax", &MyData::strikeGameMax);
        field("freeSpinCount", &MyData::freeSpinCount);
        field("videoSlotTotalMax", &MyData::videoSlotTotalMax);
        field("videoSlotSingleMax", &MyData::videoSlotSingleMax);
        field("userName", &MyData::userName);
        field("loadFlag", &MyData::loadFlag);
    }
};

}  // namespace medal
