#pragma once
#include <string_view>

#include "core/Week.h"

namespace medal {

// The rules each game takes from today's weekday: one place that every game reads its weekday
// rule from. A day that is not the game's bonus day (and an unknown day) gives the plain rule.
struct WeekdayBonus {
    int pusherRewardBalls = 9;       // balls of the pusher's rewarded video (Sunday 18)
    int slotBallWin = 1;             // balls of a centre-slot ball win and a treasure ball bonus (Sunday 2)
    int strikeStockBalls = 1;        // stock balls a strike game starts with (Monday 2)
    bool jpcCloseCubesShown = false;   // the jackpot chance shows its close cubes (Tuesday)
    int overcomeClunExtraBalls = 0;  // extra balls of the overcome game's clun lottery (Wednesday 1)
    bool sjpcCloseCubesShown = false;  // the super jackpot chance shows its close cubes (Thursday)
    int freeSpinExtra = 0;           // extra free spins of a video slot free-spin win (Friday 5)
    int pmjpcBalls = 5;              // balls of the premium jackpot chance lottery (Saturday 7)

    // The rules of `day`.
    static WeekdayBonus Of(Week day);
    // What the day's row of the title's daily event window says; empty for `None`.
    static std::string_view RowText(Week day);

    bool operator==(const WeekdayBonus&) const = default;
};

}  // namespace medal
