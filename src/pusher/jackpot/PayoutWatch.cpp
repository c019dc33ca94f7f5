/*
 * Measures how fast the game runs against real time and processor time, and writes the tallies of
 * a run as JSON. Sample is to be called repeatedly: it cuts game time into windows and keeps the
 * slowest one. Report then reads those extremes together with the counts in TableTally and the
 * payout state in PusherData, and changes neither.
 */
#include "pusher/jackpot/PayoutWatch.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/records/PusherData.h"
#include "platform/Time.h"
#include "pusher/TableTally.h"

namespace medal {

void PayoutWatch::Sample(long long medalsOnTable) {
    medalsMax_ = std::max(medalsMax_, medalsOnTable);
    const double now = Time::time();
    const Clock::time_point wall = Clock::now();
    const std::clock_t cpu = std::clock();
    if (!started_) {
        started_ = true;
        windowGameStart_ = now;
        windowWallStart_ = wall;
        windowCpuStart_ = cpu;
        return;
    }
    // The medal maximum above is taken on each call, but speed only once a window is full. A
    // window may run longer than WINDOW_SECONDS, so the real span is used below.
    if (now - windowGameStart_ < WINDOW_SECONDS) return;
    const double gameSeconds = now - windowGameStart_;
    const double wallSeconds = std::chrono::duration<double>(wall - windowWallStart_).count();
    const double cpuSeconds = static_cast<double>(cpu - windowCpuStart_) / CLOCKS_PER_SEC;
    // A factor below 1 means slower than the clock: 10 game seconds in 8 real ones give 1.25, in
    // 20 they give 0.5, and 0.5 is kept. A negative value stands for no measurement yet, and a
    // span of zero is skipped to avoid dividing by it.
    auto keepSlowest = [gameSeconds](double& slowest, double seconds) {
        if (seconds <= 0.0) return;
        const double factor = gameSeconds / seconds;
        slowest = slowest < 0.0 ? factor : std::min(slowest, factor);
    };
    keepSlowest(slowestFactor_, wallSeconds);
    keepSlowest(slowestCpuFactor_, cpuSeconds);
    windowGameStart_ = now;
    windowWallStart_ = wall;
    windowCpuStart_ = cpu;
}

void PayoutWatch::Report(const TableTally& tally, const PusherData& pusher, nlohmann::json& report) const {
    // The names match the tally's arrays by position, and the loops run to the arrays' size, so a
    // new kind needs its name here too.
    static constexpr const char* kKinds[] = {"gold", "silver", "super", "premium", "bingo", "orvel"};
    static constexpr const char* kOutcomes[] = {"gold_jp", "silver_jp", "bingo", "orvel", "win_100", "win_200"};
    nlohmann::json won = nlohmann::json::object();
    long long wonValue = 0;
    for (std::size_t k = 0; k < tally.jackpotsWon.size(); ++k) {
        won[kKinds[k]] = {{"count", tally.jackpotsWon[k]}, {"medals", tally.jackpotValues[k]}};
        wonValue += tally.jackpotValues[k];
    }
    nlohmann::json outcomes = nlohmann::json::object();
    for (std::size_t k = 0; k < tally.jpcOutcomes.size(); ++k) outcomes[kOutcomes[k]] = tally.jpcOutcomes[k];
    report["jackpot_chances"] = {{"clun", tally.jpcFromClun}, {"ticket", tally.jpcFromTicket}, {"total", tally.jpcStarted}};
    report["jpc_outcomes"] = outcomes;
    report["jackpots_won"] = won;
    report["bingo_lines"] = tally.bingoLines;
    report["bingo_squares"] = tally.bingoSquares;  // by square, 0 to 19 (shown as 1 to 20)
    report["orvel_levels"] = {{"1", tally.orvelLevels[0]}, {"2", tally.orvelLevels[1]}, {"3", tally.orvelLevels[2]}};
    report["direct_tickets_redeemed"] = tally.directTickets;
    // The jackpots won and any pending at the start, less what is still to pour; the pour's own
    // count beside it shows the two agree.
    const long long pendingEnd = pusher.jpFlag ? std::max(0, pusher.jpPayout) : 0;
    // With 1000 pending at the start, 5000 won and 700 left, 5300 were poured.
    report["jp_poured"] = wonValue + tally.jpPendingAtStart - pendingEnd;
    report["jp_poured_counted"] = tally.jpPoured;
    report["jp_pending_end"] = pendingEnd;
    report["longest_payout_s"] = tally.longestPayoutSeconds;
    report["medals_on_table_max"] = medalsMax_;
    // Becomes null in the report when no window was completed.
    report["realtime_factor_min_10s"] = slowestFactor_ < 0.0 ? nullptr : nlohmann::json(slowestFactor_);
    report["cpu_factor_min_10s"] = slowestCpuFactor_ < 0.0 ? nullptr : nlohmann::json(slowestCpuFactor_);
}

}  // namespace medal
