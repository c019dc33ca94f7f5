#pragma once
#include <array>
#include <string_view>

namespace medal {

// The player's options and the option items unlocked with medals.
struct OptionData {
    static constexpr std::string_view FILE_NAME = "optiondata.json";

    std::array<bool, 5> unlockFlag{};
    int goldJP_InitValue = 1500;
    int silverJP_InitValue = 1000;
    int superJP_InitValue = 2000;
    int premiumJP_InitValue = 1000;
    int edgeAngle = 20;  // a multiple of 5
    int medalDesign = 0;
    int frameRate = 30;  // frames per second
    int pusherGameRate = 1;  // medals per shot and per medal won on the pusher table
    float bgmVolume = 1.0f;  // 0 to 1
    float seVolume = 1.0f;
    float voiceVolume = 1.0f;
    float fieldFrameColor = 0.4f;  // hue, 0 to 1
    float medalFrameColor = 0.15f;
    float ballColor = 0.35f;
    float jpPayoutSpeed = 0.05f;  // seconds between two jackpot payout steps
    float gameSpeed = 1.0f;  // time scale of the games
    bool loadFlag = false;

    bool operator==(const OptionData&) const = default;

    // Every stored field, in file order.
    template <class Visitor>
    static void Fields(Visitor&& field) {
        field("unlockFlag", &OptionData::unlockFlag);
        field("goldJP_InitValue", &OptionData::goldJP_InitValue);
        field("silverJP_InitValue", &OptionData::silverJP_InitValue);
        field("superJP_InitValue", &OptionData::superJP_InitValue);
        field("premiumJP_InitValue", &OptionData::premiumJP_InitValue);
        field("edgeAngle", &OptionData::edgeAngle);
        field("medalDesign", &OptionData::medalDesign);
        field("frameRate", &OptionData::frameRate);
        field("pusherGameRate", &OptionData::pusherGameRate);
        field("bgmVolume", &OptionData::bgmVolume);
        field("seVolume", &OptionData::seVolume);
        field("voiceVolume", &OptionData::voiceVolume);
        field("fieldFrameColor", &OptionData::fieldFrameColor);
        field("medalFrameColor", &OptionData::medalFrameColor);
        field("ballColor", &OptionData::ballColor);
        field("jpPayoutSpeed", &OptionData::jpPayoutSpeed);
        field("gameSpeed", &OptionData::gameSpeed);
        field("loadFlag", &OptionData::loadFlag);
    }
};

}  // namespace medal
