#pragma once
#include <chrono>
#include <ctime>

#include <nlohmann/json_fwd.hpp>

namespace medal {

struct PusherData;
struct TableTally;

// What the autoplay report says about the jackpots: the chances by where they came from, their
// outcomes, the jackpots won, bingo lines, Orvel levels, what the payouts poured, and, sampled
// every frame, the densest pile and the slowest 10 s of the run against the wall clock. On a shared
// host the wall clock counts the time other programs had the core; the slowest 10 s against the
// process's own processor time is given beside it, as the figure a core of its own would show.
class PayoutWatch {
public:
    static constexpr double WINDOW_SECONDS = 10.0;  // of game time

    // Once a frame, with the medals on the table now.
    void Sample(long long medalsOnTable);
    void Report(const TableTally& tally, const PusherData& pusher, nlohmann::json& report) const;

private:
    using Clock = std::chrono::steady_clock;

    long long medalsMax_ = 0;
    bool started_ = false;
    double windowGameStart_ = 0.0;
    Clock::time_point windowWallStart_{};
    std::clock_t windowCpuStart_ = 0;
    double slowestFactor_ = -1.0;  // none measured yet
    double slowestCpuFactor_ = -1.0;
};

}  // namespace medal
