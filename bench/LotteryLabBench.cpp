// The lottery lab's 10,000 seeded drops in one run, with every pocket open and with the pockets
// closing as the clun's do: how many balls rest in a pocket within 15 s
// of their drop, the longest time to rest, how many the stuck-ball rescue brought back, how many
// left the dish or were never resolved, the hits of each pocket (and the most-hit pocket against
// the least-hit), and how much faster than real time the scene plays headless. The same figures,
// under the same names, as `--headless --scene LotteryLab --autoplay` prints; the summary prints
// them as one JSON line too.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/LotteryLab.h"
#include "app/LotteryLabAutoplayer.h"
#include "app/LotteryLabScene.h"
#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"

namespace medal {
namespace {

constexpr long long kDrops = 10000;
constexpr float kFrame = 1.0f / 30.0f;  // the headless run's frame

// `closing`: pockets close and reopen as the clun's do, so that balls also land on closed pockets
// and the dish's shape changes while it turns; the pockets' hits are then uneven by design.
void BM_LotteryLabDrops(benchmark::State& state) {
    const auto seed = static_cast<std::uint64_t>(state.range(0));
    const bool closing = state.range(1) != 0;
    for (auto _ : state) {
        HeadlessBackend backend;
        Engine engine(backend);
        Random::Seed(seed);
        SceneEntry entry = LotteryLabSceneEntry();
        const int index = entry.info.index;
        LotteryLabLayout layout;
        layout.closeAsTheClun = closing;
        entry.info.build = [layout](Scene& scene) { BuildLotteryLabScene(scene, layout); };
        engine.scenes().Register(std::move(entry.info));
        engine.scenes().LoadScene(index);
        engine.scenes().ApplyPendingLoad();
        LotteryLab& lab = *engine.scenes().activeScene()->FindObjectOfType<LotteryLab>(true);
        lab.maxDrops = kDrops;
        const double gameStart = Time::time();
        const auto wallStart = std::chrono::steady_clock::now();
        while (!lab.finished()) engine.RunFrame(kFrame);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        const double game = Time::time() - gameStart;

        const LotteryLabFigures& f = lab.figures();
        state.counters["drops"] = static_cast<double>(f.drops);
        state.counters["rested_in_pocket"] = static_cast<double>(f.restedInPocket);
        state.counters["rested_share"] = static_cast<double>(f.restedInPocket) / static_cast<double>(f.drops);
        state.counters["rest_s_max"] = f.restSecondsMax;
        state.counters["left_dish"] = static_cast<double>(f.leftDish);
        state.counters["stuck_rescued"] = static_cast<double>(f.stuckRescued);
        state.counters["unresolved"] = static_cast<double>(f.unresolved);
        for (std::size_t k = 0; k < f.pocketHits.size(); ++k) {
            state.counters["pocket_hits_" + std::to_string(k)] = static_cast<double>(f.pocketHits[k]);
        }
        const auto [least, most] = std::minmax_element(f.pocketHits.begin(), f.pocketHits.end());
        state.counters["pocket_hits_most_over_least"] =
            *least > 0 ? static_cast<double>(*most) / static_cast<double>(*least) : 0.0;
        state.counters["realtime_factor"] = wall > 0.0 ? game / wall : 0.0;

        nlohmann::json report;
        report["seed"] = seed;
        report["close_as_the_clun"] = closing;
        LotteryLabAutoplayer::Write(f, report);
        report["realtime_factor"] = wall > 0.0 ? game / wall : 0.0;
        std::cout << report.dump() << std::endl;
    }
}
BENCHMARK(BM_LotteryLabDrops)->Args({1, 0})->Args({1, 1})->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace medal

BENCHMARK_MAIN();
