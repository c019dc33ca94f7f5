#include "core/WeekdayBonus.h"

#include <array>

namespace medal {

namespace {

constexpr std::array<std::string_view, WEEK_DAYS> kRowTexts = {
    "日曜日: プッシャーの動画ボーナスのボールが18個! スロットと財宝のボール当選は2個",
    "月曜日: ストライクゲームのストックボールが2個でスタート",
    "火曜日: JPCの抽選でクローズキューブが見える",
    "水曜日: オーバーカムのクルーン抽選でボールが1個増える",
    "木曜日: SJPCの抽選でクローズキューブが見える",
    "金曜日: ビデオスロットのフリースピンが5回増える",
    "土曜日: PMJPCの抽選ボールが7個に増える",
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
    if (day == Week::None) return {};
    return kRowTexts[static_cast<std::size_t>(day)];
}

}  // namespace medal
