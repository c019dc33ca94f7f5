/*
 * Maps a weekday to its bonus rules and to the text that announces them. Of starts from the plain
 * rules and overrides that day's values, while RowText looks up the matching row.
 */
#include "core/WeekdayBonus.h"

#include <array>

namespace medal {

namespace {

// Sunday comes first, as in Week. The numbers repeat those set in Of, so change both together.
constexpr std::array<std::string_view, WEEK_DAYS> kRowTexts = {
    "日曜日  プッシャー: 動画ボール18個 / スロット・財宝ボール2個",
    "月曜日  ストライク: スタート時のストックボール2個",
    "火曜日  JPチャンス: クローズキューブ表示",
    "水曜日  オーバーカム: クルーン抽選のボール+1個",
    "木曜日  SJPチャンス: クローズキューブ表示",
    "金曜日  ビデオスロット: フリースピン+5回",
    "土曜日  PMJPチャンス: 抽選ボール7個",
};

}  // namespace

WeekdayBonus WeekdayBonus::Of(Week day) {
    WeekdayBonus bonus;
    switch (day) {
        case Week::Sunday:
            bonus.pusherRewardBalls = 18;
            bonus.slotBallWin = 2;
            break;
        case Week::Monday: bonus.strikeStockBalls = 2; break;
        case Week::Tuesday: bonus.jpcCloseCubesShown = true; break;
        case Week::Wednesday: bonus.overcomeClunExtraBalls = 1; break;
        case Week::Thursday: bonus.sjpcCloseCubesShown = true; break;
        case Week::Friday: bonus.freeSpinExtra = 5; break;
        case Week::Saturday: bonus.pmjpcBalls = 7; break;
        case Week::None: break;
    }
    return bonus;
}

std::string_view WeekdayBonus::RowText(Week day) {
    // None is -1, which would become a huge index after the cast.
    if (day == Week::None) return {};
    return kRowTexts[static_cast<std::size_t>(day)];
}

}  // namespace medal
