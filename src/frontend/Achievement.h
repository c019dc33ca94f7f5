/*
 * Gives each achievement a fixed number, 0 to 40 without gaps, so one cast serves as the index
 * into the saved flags, the manager's rows and the text table.
 */
#pragma once

namespace medal {

// The achievements; a value indexes MyData.achievements, and a member's name is its title.
enum class Achievement : int {
    カルミナードへようこそ = 0,
    クルーンチャレンジャー = 1,
    プレミアムチャレンジャー = 2,
    JPチャレンジャー = 3,
    SJPチャレンジャー = 4,
    PMJPチャレンジャー = 5,
    ゴールドジャックポット = 6,
    黄金の輝き = 7,
    シルバージャックポット = 8,
    白銀の輝き = 9,
    スーパージャックポット = 10,
    渾身の一撃 = 11,
    プレミアムジャックポット = 12,
    無双の嵐 = 13,
    球数無双 = 14,
    レッツフィーバー = 15,
    まだ冷めぬ熱 = 16,
    大フィーバー = 17,
    財宝を求めて = 18,
    ダイレクトJPC = 19,
    ダイレクトSJPC = 20,
    ダイレクトPMJPC = 21,
    _1ラインビンゴ = 22,
    _2ラインビンゴ = 23,
    _3ラインビンゴ = 24,
    星霜の彼方 = 25,
    全埋め = 26,
    大富豪 = 27,
    まだ遊び足りない = 28,
    JPハンター = 29,
    ボーナス大好き = 30,
    ボールフィーバー = 31,
    ストライクフィーバー = 32,
    OUTに愛される = 33,
    大連チャン = 34,
    オーバーカムフィーバー = 35,
    ホールドマニア = 36,
    フリースピンチャレンジャー = 37,
    嵐の予感 = 38,
    _5ofWild = 39,
    ウルトラBIGWIN = 40,
};
// One more than the last value, 40. The loops that build, connect and mark the rows run to it, so
// it must grow with the enum.
inline constexpr int ACHIEVEMENT_COUNT = 41;

}  // namespace medal
