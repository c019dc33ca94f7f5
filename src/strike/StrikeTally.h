#pragma once
#include <array>
#include <cmath>
#include <vector>

#include "strike/StrikeOdds.h"

namespace medal {

// One stretch of a ball's roll over the board under one state of the bonus route: from a launch
// (or the route opening under it) to the out field, the time-out, a clun cup or the route opening.
// The return model replays the rules over these.
struct StrikeSegment {
    enum class End : int { Out = 0, TimedOut = 1, RedCup = 2, BlueCup = 3, RouteOpened = 4 };
    bool routeOpen = false;
    bool fromLaunch = true;  // false: the route opened while the ball was rolling
    int hits = 0;            // bumper hits of this stretch
    End end = End::Out;
};

// What the strike scene has played since it was loaded: the autoplay report and the return
// bench read it. Medals are real medals (bet level applied); the return is the win over the stake.
struct StrikeTally {
    long long games = 0;
    long long ballsLaunched = 0;
    long long ballsOut = 0;
    long long ballsTimedOut = 0;
    long long bumperHits = 0;
    long long bonusRoutes = 0;
    std::array<long long, 2> clunEntries{};  // red, blue
    long long clunOutcomes = 0;
    long long blockBreaks = 0;
    long long blockRecoveries = 0;  // a whole group broken, all blocks back
    long long maxWins = 0;
    long long uploadsDue = 0;  // games whose result reached the ranking's threshold
    double longestGameSeconds = 0.0;
    long long stakeTotal = 0;
    long long winTotal = 0;
    // The scene's physics bodies as the first and the latest game started: whole blocks, no ball
    // launched yet. Equal unless something of a game is left behind.
    int bodiesFirstStart = -1;
    int bodiesLastStart = -1;
    // Per game, the win over the stake: for the return's standard error.
    double returnSum = 0.0;
    double returnSquares = 0.0;
    // The board's measured behaviour: every finished stretch, and the pockets round each dish
    // (red, blue) its balls fell into.
    std::vector<StrikeSegment> segments;
    std::array<std::array<long long, kStrikePockets>, 2> pocketHits{};

    void PocketHit(BonusType dish, int pocketNo) {
        ++pocketHits[static_cast<std::size_t>(dish)][static_cast<std::size_t>(pocketNo)];
    }

    void GameEnded(long long stake, long long win, double seconds) {
        ++games;
        stakeTotal += stake;
        winTotal += win;
        const double r = stake > 0 ? static_cast<double>(win) / static_cast<double>(stake) : 0.0;
        returnSum += r;
        returnSquares += r * r;
        if (seconds > longestGameSeconds) longestGameSeconds = seconds;
    }
    // Win over stake of all games, in percent.
    double returnPercent() const {
        return stakeTotal > 0 ? 100.0 * static_cast<double>(winTotal) / static_cast<double>(stakeTotal) : 0.0;
    }
    // Standard error of the per-game return, in percentage points.
    double returnStandardError() const {
        if (games < 2) return 0.0;
        const double n = static_cast<double>(games);
        const double mean = returnSum / n;
        const double variance = (returnSquares - n * mean * mean) / (n - 1.0);
        return 100.0 * std::sqrt(variance > 0.0 ? variance / n : 0.0);
    }
};

}  // namespace medal
