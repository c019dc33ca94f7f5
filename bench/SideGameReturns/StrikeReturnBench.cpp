// The strike game's long-run return at the default bet level, played by physics on the real scene
// as `--headless --scene Strike --autoplay` plays it: the scripted player presses START game after
// game from a wallet that never runs dry. The return is the win over the stake of all games, in
// percent; its standard error comes from the spread of the per-game returns. Monday's extra ball
// and the rewarded ball are left out (a Wednesday, no video watched).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <random>

#include <nlohmann/json.hpp>

#include "app/ResidentObject.h"
#include "app/SceneRegistry.h"
#include "core/DaylyEvent.h"
#include "core/SaveLoad.h"
#include "core/SceneType.h"
#include "platform/DeviceClock.h"
#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "strike/StrikeAutoplayer.h"
#include "strike/StrikeMain.h"

namespace medal {
namespace {

constexpr float kFrame = 1.0f / 30.0f;  // the headless run's frame
constexpr int kWallet = 500000;         // enough for every stake of the run at bet level 1

void BM_StrikeReturn(benchmark::State& state) {
    const auto seed = static_cast<std::uint64_t>(state.range(0));
    const long long games = state.range(1);
    for (auto _ : state) {
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / ("medal-strike-return-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
        DeviceClock::SetSource([]() -> std::optional<std::tm> {
            std::tm now{};
            now.tm_year = 127;
            now.tm_wday = static_cast<int>(Week::Wednesday);
            now.tm_hour = 12;
            return now;
        });
        {
            HeadlessBackend backend;
            Engine engine(backend);
            Random::Seed(seed);
            for (SceneEntry& entry : AppScenes()) engine.scenes().Register(std::move(entry.info));
            CreateResidentObject(folder);
            engine.scenes().LoadScene(static_cast<int>(SceneType::Strike));
            engine.scenes().ApplyPendingLoad();
            DaylyEvent::I()->week = Week::Wednesday;
            while (!SaveLoad::I()->allLoadFlag) engine.RunFrame(kFrame);
            SaveLoad::I()->wallet.SetBalance(WalletReason::TopUp, kWallet);
            StrikeAutoplayer player;
            StrikeMain& main = *engine.scenes().activeScene()->FindObjectOfType<StrikeMain>();
            const double gameStart = Time::time();
            const auto wallStart = std::chrono::steady_clock::now();
            while (main.tally.games < games) {
                player.Frame();
                engine.RunFrame(kFrame);
            }
            const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
            const StrikeTally& t = main.tally;
            state.counters["return"] = t.returnPercent();
            state.counters["return_se"] = t.returnStandardError();
            state.counters["games"] = static_cast<double>(t.games);
            state.counters["clun_entries"] = static_cast<double>(t.clunEntries[0] + t.clunEntries[1]);
            state.counters["bonus_routes"] = static_cast<double>(t.bonusRoutes);
            state.counters["longest_game_s"] = t.longestGameSeconds;
            state.counters["realtime_factor"] = wall > 0.0 ? (Time::time() - gameStart) / wall : 0.0;
            nlohmann::json report;
            player.Report(report);
            std::cout << report.dump() << std::endl;
        }
        DeviceClock::SetSource({});
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
}
// Seed, games.
BENCHMARK(BM_StrikeReturn)->Args({1, 600})->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace medal
