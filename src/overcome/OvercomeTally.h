#pragma once
#include <array>
#include <map>

#include "overcome/Odds.h"

namespace medal {

// What the overcome scene has played, as its autoplay report gives it.
struct OvercomeTally {
    enum Route { FirstStage, SecondStage, Hold, Out, Clun, Rush, ROUTE_COUNT };
    enum Reset { StageBall, ClunBall, RushBall, RESET_COUNT };

    long long games = 0;
    long long gamesEnded = 0;
    std::array<long long, ROUTE_COUNT> routes{};
    std::map<int, long long> multipliers;  // a game's final multiplier, how often
    // Where the balls fell, by pocket kind: the measured outcome distribution of each stage.
    enum Board { FirstStagePockets, SecondStagePockets, ClunPockets, RushPockets, BOARD_COUNT };
    std::array<std::array<long long, ODDS_COUNT>, BOARD_COUNT> pocketHits{};
    long long holds = 0;
    long long clunLotteries = 0;
    long long clunBallsLaunched = 0;
    long long clunBallsCounted = 0;
    long long rushChances = 0;
    int rushRepeatsMax = 0;
    long long retriesOffered = 0;
    long long retriesTaken = 0;
    std::array<long long, RESET_COUNT> ballResets{};
    double longestGameSeconds = 0.0;
    double stakeTotal = 0.0;
    double winTotal = 0.0;
    // Each ended game's win over its stake, summed and squared, for the standard error.
    double ratioSum = 0.0;
    double ratioSquares = 0.0;
};

}  // namespace medal
