// The video slot's return: the exact expected pay of one line evaluation (every five-symbol line
// enumerated by the separate oracle) and the return of whole games from a Monte Carlo of the pure
// rules over the scene's pay lines, for the standard weights, a Friday and the rewarded weights.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "videoslot/LineOracle.h"
#include "videoslot/SlotSimulator.h"
#include "videoslot/SlotTables.h"
#include "videoslot/VideoSlotLayout.h"

namespace medal {
namespace {

constexpr int kWorkers = 4;
constexpr long long kBaseGames = 10'000'000;  // a standard error near 0.2 points
constexpr long long kBonusGames = 4'000'000;

struct ReturnEstimate {
    double mean = 0.0;
    double standardError = 0.0;
    long long games = 0;
};

// Plays `games` games split over the workers, each on its own seeded stream, and returns the
// mean return per game in stakes with its standard error.
ReturnEstimate Simulate(const SlotSimulator::Setup& setup, long long games, std::uint64_t seed) {
    struct Sums {
        double sum = 0.0;
        double squares = 0.0;
    };
    std::vector<Sums> sums(kWorkers);
    std::vector<std::thread> workers;
    const double stake = SlotTables::Stake(setup.betLV);
    for (int w = 0; w < kWorkers; ++w) {
        workers.emplace_back([&, w] {
            SlotSimulator simulator(seed * 1000 + w, kPayLines);
            for (long long g = w; g < games; g += kWorkers) {
                const double r = simulator.PlayGame(setup) / stake;
                sums[w].sum += r;
                sums[w].squares += r * r;
            }
        });
    }
    for (auto& worker : workers) worker.join();
    Sums total;
    for (const Sums& s : sums) {
        total.sum += s.sum;
        total.squares += s.squares;
    }
    const double n = static_cast<double>(games);
    const double mean = total.sum / n;
    const double variance = (total.squares / n - mean * mean) * n / (n - 1.0);
    return {mean, std::sqrt(variance / n), games};
}

void BM_VideoSlotReturn(benchmark::State& state) {
    ReturnEstimate base, friday, rewarded;
    double seconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        base = Simulate({}, kBaseGames, 1);
        friday = Simulate({.friday = true}, kBonusGames, 2);
        rewarded = Simulate({.rewarded = true}, kBonusGames, 3);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["line_expectation"] = LineOracle::Expectation(SlotTables::nomalIncidence);
    state.counters["return_base"] = base.mean;
    state.counters["return_base_se"] = base.standardError;
    state.counters["return_friday"] = friday.mean;
    state.counters["return_friday_se"] = friday.standardError;
    state.counters["return_rewarded"] = rewarded.mean;
    state.counters["return_rewarded_se"] = rewarded.standardError;
    state.counters["games_per_s"] = static_cast<double>(base.games + friday.games + rewarded.games) / seconds;
    state.counters["pay_lines"] = static_cast<double>(kPayLines.size());
}
BENCHMARK(BM_VideoSlotReturn)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace medal

BENCHMARK_MAIN();
