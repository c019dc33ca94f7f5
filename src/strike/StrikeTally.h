#pragma once
#include <array>
#include <cmath>

namespace medal {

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
