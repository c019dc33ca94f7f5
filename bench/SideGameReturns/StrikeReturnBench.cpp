// The strike game's long-run return at the default bet level, played by physics on the real scene
// as `--headless --scene Strike --autoplay` plays it: the scripted player presses START game after
// game from a wallet that never runs dry. The return is the win over the stake of all games, in
// percent; its standard error comes from the spread of the per-game returns. Monday's extra ball
// and the rewarded ball are left out (a Wednesday, no video watched).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <map>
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
#include "strike/StrikeReturnModel.h"
#include "strike/StrikeTally.h"

namespace medal {
namespace {

constexpr float kFrame = 1.0f / 30.0f;  // the headless run's frame
constexpr int kWallet = 500000;         // enough for every stake of the run at bet level 1

// Plays `games` strike games by physics and hands back what the scene tallied. With `routeOpen`
// every game starts with the bonus route already open, to measure the cups and the dishes.
StrikeTally PlayByPhysics(std::uint64_t seed, long long games, bool routeOpen, nlohmann::json& report, double& realtimeFactor) {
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
    StrikeTally tally;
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
            if (routeOpen && main.gameFlag && main.bumperHitCount == 0) {
                // Before the game's ball leaves the launcher (a second after the start).
                main.bumperHitCount = StrikeMain::BONUS_ROUTE_HITS;
                main.StartRoutine(main.OpenBonusRoute());
            }
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        realtimeFactor = wall > 0.0 ? (Time::time() - gameStart) / wall : 0.0;
        tally = main.tally;
        player.Report(report);
    }
    DeviceClock::SetSource({});
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return tally;
}

void BM_StrikeReturn(benchmark::State& state) {
    const auto seed = static_cast<std::uint64_t>(state.range(0));
    const long long games = state.range(1);
    for (auto _ : state) {
        nlohmann::json report;
        double realtimeFactor = 0.0;
        const StrikeTally t = PlayByPhysics(seed, games, false, report, realtimeFactor);
        state.counters["return"] = t.returnPercent();
        state.counters["return_se"] = t.returnStandardError();
        state.counters["games"] = static_cast<double>(t.games);
        state.counters["clun_entries"] = static_cast<double>(t.clunEntries[0] + t.clunEntries[1]);
        state.counters["bonus_routes"] = static_cast<double>(t.bonusRoutes);
        state.counters["balls_timed_out"] = static_cast<double>(t.ballsTimedOut);
        state.counters["longest_game_s"] = t.longestGameSeconds;
        state.counters["realtime_factor"] = realtimeFactor;
        std::cout << report.dump() << std::endl;
    }
}

// The return measured the two-stage way: the board's stretches and the dishes' pockets are
// measured by physics (plain games, and games with the route opened at the start for the cups),
// then the rules are played over them in many fast games. `physics_return` is the plain games'
// own return, the check on the model; `return_se` adds the spread that comes from the measured
// samples' finite size (the model rebuilt over resampled measurements).
void BM_StrikeReturnModel(benchmark::State& state) {
    const auto seed = static_cast<std::uint64_t>(state.range(0));
    const long long plainGames = state.range(1);
    const long long openGames = state.range(2);
    const long long ruleGames = state.range(3);
    constexpr int kResamples = 20;
    for (auto _ : state) {
        nlohmann::json report;
        double realtimeFactor = 0.0;
        const StrikeTally plain = PlayByPhysics(seed, plainGames, false, report, realtimeFactor);
        const StrikeTally open = PlayByPhysics(seed + 1, openGames, true, report, realtimeFactor);
        std::vector<StrikeSegment> segments = plain.segments;
        segments.insert(segments.end(), open.segments.begin(), open.segments.end());
        StrikeReturnModel::PocketCounts pockets{};
        for (std::size_t d = 0; d < 2; ++d) {
            for (std::size_t k = 0; k < pockets[d].size(); ++k) pockets[d][k] = plain.pocketHits[d][k] + open.pocketHits[d][k];
        }
        const StrikeReturnModel::PocketKinds kinds = StrikeLayout{}.pocketOdds;
        const auto play = [ruleGames](const StrikeReturnModel& model, std::uint64_t ruleSeed, StrikeTally& out) {
            std::mt19937_64 rng(ruleSeed);
            for (long long g = 0; g < ruleGames; ++g) out.GameEnded(StrikeMain::BASIS_ODDS, model.PlayGame(rng), 0.0);
        };
        const StrikeReturnModel model(segments, pockets, kinds);
        StrikeTally rules;
        if (model.complete()) play(model, seed, rules);
        // The measurement's own uncertainty: rebuild the model over resampled stretches.
        std::mt19937_64 resampler(seed + 2);
        double sum = 0.0, squares = 0.0;
        for (int r = 0; r < kResamples && model.complete(); ++r) {
            std::vector<StrikeSegment> drawn(segments.size());
            std::uniform_int_distribution<std::size_t> pick(0, segments.size() - 1);
            for (StrikeSegment& s : drawn) s = segments[pick(resampler)];
            const StrikeReturnModel again(drawn, pockets, kinds);
            StrikeTally t;
            if (again.complete()) play(again, seed + 3 + static_cast<std::uint64_t>(r), t);
            sum += t.returnPercent();
            squares += t.returnPercent() * t.returnPercent();
        }
        const double mean = sum / kResamples;
        const double measurementVariance = std::max(0.0, (squares - kResamples * mean * mean) / (kResamples - 1));
        // What was measured, by kind of stretch: how many, their hits, and where they ended.
        std::map<std::string, std::array<long long, 7>> byKind;
        for (const StrikeSegment& s : segments) {
            auto& row = byKind[!s.routeOpen ? "shut" : s.fromLaunch ? "open_launch" : "open_rolling"];
            ++row[0];
            row[1] += s.hits;
            ++row[2 + static_cast<std::size_t>(s.end)];
        }
        nlohmann::json measured;
        measured["pocket_hits"] = pockets;
        measured["stretches_count_hits_out_timedout_redcup_bluecup_opened"] = byKind;
        std::cout << measured.dump() << std::endl;
        state.counters["return"] = rules.returnPercent();
        state.counters["return_se"] = std::sqrt(rules.returnStandardError() * rules.returnStandardError() + measurementVariance);
        state.counters["rules_se"] = rules.returnStandardError();
        state.counters["physics_return"] = plain.returnPercent();
        state.counters["physics_return_se"] = plain.returnStandardError();
        state.counters["segments"] = static_cast<double>(segments.size());
        state.counters["clun_entries"] = static_cast<double>(open.clunEntries[0] + open.clunEntries[1] +
                                                             plain.clunEntries[0] + plain.clunEntries[1]);
        state.counters["balls_timed_out"] = static_cast<double>(plain.ballsTimedOut);
        state.counters["longest_game_s"] = plain.longestGameSeconds;
    }
}
// Seed, games.
BENCHMARK(BM_StrikeReturn)->Args({1, 600})->Iterations(1)->Unit(benchmark::kSecond);
// Seed, plain physics games, physics games with the route open, rule games.
BENCHMARK(BM_StrikeReturnModel)->Args({1, 600, 300, 200000})->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace medal
