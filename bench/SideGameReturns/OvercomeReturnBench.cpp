// The overcome game's long-run return at the default bet: many fast games of the rules over the
// board's pocket shares, with and without the bonuses the player may add on top.
#include <benchmark/benchmark.h>

#include "overcome/OvercomeBoardShares.h"
#include "overcome/OvercomeSimulator.h"
#include "platform/Random.h"

namespace medal {
namespace {

constexpr long long kGames = 2'000'000;
constexpr int kBatches = 100;

void Report(benchmark::State& state, OvercomeSimulator::Options options) {
    OvercomeSimulator::Figures f;
    for (auto _ : state) {
        Random::Seed(2027);
        OvercomeSimulator sim(OvercomeBoardShares::Board(), options);
        f = sim.Run(kGames, kBatches);
    }
    state.counters["return"] = f.returnRate * 100.0;
    state.counters["return_se"] = f.returnSe * 100.0;
    state.counters["games"] = static_cast<double>(f.games);
    state.counters["rush_chances"] = static_cast<double>(f.rushChances);
    state.counters["hold_share"] = static_cast<double>(f.holds) / static_cast<double>(f.games);
    state.counters["rush_repeats_max"] = f.rushRepeatsMax;
}

void BM_OvercomeReturn(benchmark::State& state) { Report(state, {}); }
void BM_OvercomeReturnWednesday(benchmark::State& state) { Report(state, {.clunExtraBalls = 1}); }
void BM_OvercomeReturnWithRetry(benchmark::State& state) { Report(state, {.takeRetry = true}); }

BENCHMARK(BM_OvercomeReturn)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OvercomeReturnWednesday)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OvercomeReturnWithRetry)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace medal
