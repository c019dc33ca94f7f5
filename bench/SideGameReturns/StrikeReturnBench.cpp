// The strike game's long-run return at the default bet level, measured in two stages. First the
// board is measured by physics on the real scene, as `--headless --scene Strike --autoplay` plays
// it (the scripted player presses START game after game from a wallet that never runs dry): the
// stretches of each ball's roll and the pockets of each dish. The rare paths are measured from
// where they start, so that enough of them are seen: games whose route opens under a rolling ball
// after a few hits (the stretches played with the route open, from the opening and from the
// launcher after a clun, a time-out or an extra ball), and balls dropped straight into each dish.
// Then the rules are played over what was measured in many fast games, which reach each kind of
// stretch as often as a game does. The plain games' own return is the check on the model.
// Monday's extra ball and the rewarded ball are left out (a Wednesday, no video watched).
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <numeric>
#include <random>

#include <nlohmann/json.hpp>

#include "app/ResidentObject.h"
#include "app/SceneRegistry.h"
#include "core/DaylyEvent.h"
#include "core/SaveLoad.h"
#include "core/SceneType.h"
#include "platform/DeviceClock.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/HeadlessBackend.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleEmitter.h"
#include "strike/StrikeAutoplayer.h"
#include "strike/StrikeClun.h"
#include "strike/StrikeClunTrigger.h"
#include "strike/StrikeMain.h"
#include "strike/StrikeReturnModel.h"
#include "strike/StrikeTally.h"

namespace medal {
namespace {

constexpr float kFrame = 1.0f / 30.0f;  // the headless run's frame
constexpr int kWallet = 5000000;        // enough for every stake of the run at bet level 1
constexpr int kDefaultWorkers = 4;      // measuring processes at once: the machine is shared
constexpr long long kGamesPerJob = 150;
constexpr long long kDropsPerJob = 1000;
constexpr int kResamples = 40;
// Hits before the route opens under the ball, in games measured from there: past the start's
// invincibility, among the bumpers, as a ball is when a whole game's hits open the route.
constexpr std::array<int, 4> kHitsBeforeOpening{10, 15, 20, 25};
constexpr double kDropGiveUpSeconds = 40.0;  // the clun's own rule for a ball that lies still
constexpr double kDishTurnSeconds = 7.2;     // one turn of a dish at its slowest, 50 degrees a second

// How a measuring game is played: as a player plays it; with the route opening under the ball
// after a few hits; or only until the route opens (the ball is then taken off and the game ends),
// for the route's chance of opening, the one figure whole games see least often.
enum class Start { Plain, RouteOpensUnderBall, UntilTheRouteOpens };

nlohmann::json ToJson(const StrikeTally& t) {
    nlohmann::json segments = nlohmann::json::array();
    for (const StrikeSegment& s : t.segments) segments.push_back({s.routeOpen, s.fromLaunch, s.hits, static_cast<int>(s.end)});
    return {{"games", t.games},           {"stake", t.stakeTotal},        {"win", t.winTotal},
            {"sum", t.returnSum},         {"squares", t.returnSquares},   {"entries", t.clunEntries},
            {"routes", t.bonusRoutes},    {"timed_out", t.ballsTimedOut}, {"longest", t.longestGameSeconds},
            {"pockets", t.pocketHits},    {"segments", segments}};
}

void AddJson(const nlohmann::json& j, StrikeTally& t) {
    t.games += j["games"].get<long long>();
    t.stakeTotal += j["stake"].get<long long>();
    t.winTotal += j["win"].get<long long>();
    t.returnSum += j["sum"].get<double>();
    t.returnSquares += j["squares"].get<double>();
    t.bonusRoutes += j["routes"].get<long long>();
    t.ballsTimedOut += j["timed_out"].get<long long>();
    t.longestGameSeconds = std::max(t.longestGameSeconds, j["longest"].get<double>());
    for (std::size_t d = 0; d < 2; ++d) {
        t.clunEntries[d] += j["entries"][d].get<long long>();
        for (std::size_t k = 0; k < kStrikePockets; ++k) t.pocketHits[d][k] += j["pockets"][d][k].get<long long>();
    }
    for (const nlohmann::json& s : j["segments"]) {
        t.segments.push_back({s[0].get<bool>(), s[1].get<bool>(), s[2].get<int>(), static_cast<StrikeSegment::End>(s[3].get<int>())});
    }
}

// The strike scene loaded headless on a Wednesday with a full wallet, for one measuring job.
class StrikeRun {
public:
    explicit StrikeRun(std::uint64_t seed)
        : folder_(std::filesystem::temp_directory_path() / ("medal-strike-return-" + std::to_string(std::random_device{}()))),
          engine_(backend_),
          seed_(seed) {
        std::filesystem::create_directories(folder_);
        DeviceClock::SetSource([]() -> std::optional<std::tm> {
            std::tm now{};
            now.tm_year = 127;
            now.tm_wday = static_cast<int>(Week::Wednesday);
            now.tm_hour = 12;
            return now;
        });
        Random::Seed(seed);
        for (SceneEntry& entry : AppScenes()) engine_.scenes().Register(std::move(entry.info));
        CreateResidentObject(folder_);
        engine_.scenes().LoadScene(static_cast<int>(SceneType::Strike));
        engine_.scenes().ApplyPendingLoad();
        DaylyEvent::I()->week = Week::Wednesday;
        while (!SaveLoad::I()->allLoadFlag) engine_.RunFrame(kFrame);
        SaveLoad::I()->wallet.SetBalance(WalletReason::TopUp, kWallet);
        main_ = engine_.scenes().activeScene()->FindObjectOfType<StrikeMain>();
    }
    ~StrikeRun() {
        DeviceClock::SetSource({});
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // Plays `games` games by physics from the given start.
    const StrikeTally& PlayGames(long long games, Start start) {
        StrikeAutoplayer player;
        StrikeMain& main = *main_;
        bool running = false;
        while (main.tally.games < games) {
            player.Frame();
            engine_.RunFrame(kFrame);
            const bool started = main.gameFlag && !running;
            running = main.gameFlag;
            if (start == Start::UntilTheRouteOpens && main.gameFlag && main.bumperHitCount >= StrikeMain::BONUS_ROUTE_HITS) {
                main.stockBallCount = 0;
                for (ObjectHandle& ball : main.useBallList) {
                    if (GameObject* object = ball.get()) object->scene().Destroy(*object);
                }
            }
            if (!started) continue;
            // The game has just started: its first ball leaves the launcher a second later.
            if (start == Start::RouteOpensUnderBall) {
                const auto k = static_cast<std::size_t>(main.tally.games) % kHitsBeforeOpening.size();
                main.bumperHitCount = StrikeMain::BONUS_ROUTE_HITS - kHitsBeforeOpening[k];
            }
        }
        return main.tally;
    }

    // Drops `drops` balls into each dish, from where a ball stands in the cup, and counts the
    // pockets they fall into. Only the pocket is wanted: its outcome is not played.
    const StrikeTally& DropIntoDishes(long long drops) {
        StrikeMain& main = *main_;
        Scene& scene = *engine_.scenes().activeScene();
        // A ball falls in at any turn of the dish, as it does after its wait in the cup.
        std::mt19937_64 rng(seed_);
        std::uniform_real_distribution<double> turnWait(0.0, kDishTurnSeconds);
        for (StrikeClun* clun : {main.strikeRedClun, main.strikeBlueClun}) {
            const auto& counts = main.tally.pocketHits[static_cast<std::size_t>(clun->bonusType)];
            const auto landed = [&counts] { return std::accumulate(counts.begin(), counts.end(), 0LL); };
            const Vec3 from = clun->switchEffect->transform().position();
            for (long long i = 0; i < drops; ++i) {
                for (const double until = Time::time() + turnWait(rng); Time::time() < until;) engine_.RunFrame(kFrame);
                GameObject& ball = scene.Instantiate(main.ballPrefab);
                ball.transform().SetPosition(from);
                ball.SetActive(true);
                Rigidbody& body = *ball.GetComponent<Rigidbody>();
                body.SetLayer(clun->clunLayer);
                clun->useLotteryBallBody = ObjectHandle(ball);
                const long long before = landed();
                double since = Time::time();
                while (landed() == before) {
                    engine_.RunFrame(kFrame);
                    if (Time::time() - since > kDropGiveUpSeconds) {
                        body.SetVelocity(Vec3{0.0f});
                        body.SetAngularVelocity(Vec3{0.0f});
                        ball.transform().SetPosition(from);
                        since = Time::time();
                    }
                }
                clun->StopAllRoutines();
                clun->useLotteryBallBody = {};
                for (StrikeClunTrigger* pocket : clun->clunTriggers) pocket->triggerFlag = true;
                scene.Destroy(ball);
                engine_.RunFrame(kFrame);
            }
        }
        return main.tally;
    }

private:
    std::filesystem::path folder_;
    HeadlessBackend backend_;
    Engine engine_;
    StrikeMain* main_ = nullptr;
    std::uint64_t seed_;
};

// One measuring job: run in a process of its own, it hands back what its scene tallied.
struct Job {
    std::string kind;
    std::function<nlohmann::json()> run;
};

// MEDAL_BENCH_WORKERS=N lets a quiet machine measure with more processes.
int Workers() {
    const char* asked = std::getenv("MEDAL_BENCH_WORKERS");
    const int n = asked ? std::atoi(asked) : 0;
    return n > 0 ? n : kDefaultWorkers;
}

// Runs the jobs, at most Workers() at once, each in a child process (the scene's managers are one
// per process), and gathers each kind's tallies.
std::map<std::string, StrikeTally> RunJobs(const std::vector<Job>& jobs) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("medal-strike-jobs-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    const auto out = [&folder](std::size_t i) { return folder / (std::to_string(i) + ".json"); };
    std::size_t next = 0;
    int running = 0;
    const int workers = Workers();
    while (next < jobs.size() || running > 0) {
        if (next < jobs.size() && running < workers) {
            std::cout.flush();
            const pid_t child = fork();
            if (child == 0) {
                std::ofstream(out(next)) << jobs[next].run().dump();
                std::_Exit(0);
            }
            ++next;
            ++running;
            continue;
        }
        int status = 0;
        if (wait(&status) > 0) --running;
    }
    std::map<std::string, StrikeTally> tallies;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        std::ifstream in(out(i));
        nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
        if (!j.is_discarded()) AddJson(j, tallies[jobs[i].kind]);
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return tallies;
}

void AddGameJobs(std::vector<Job>& jobs, const std::string& kind, Start start, std::uint64_t seed, long long games) {
    for (long long from = 0; from < games; from += kGamesPerJob) {
        const long long n = std::min(kGamesPerJob, games - from);
        const std::uint64_t jobSeed = seed + static_cast<std::uint64_t>(from);
        jobs.push_back({kind, [=] { return ToJson(StrikeRun(jobSeed).PlayGames(n, start)); }});
    }
}

// The stretches of one kind of measuring game that the model takes: the plain games give all of
// theirs, the others those with the route in the state they were set up to measure.
void TakeSegments(const StrikeTally& t, Start start, std::vector<StrikeSegment>& into) {
    for (const StrikeSegment& s : t.segments) {
        if (start == Start::Plain || s.routeOpen == (start == Start::RouteOpensUnderBall)) into.push_back(s);
    }
}

nlohmann::json Summary(const std::vector<StrikeSegment>& segments) {
    // count, hits, then where they ended (out, timed out, red cup, blue cup, route opened)
    std::map<std::string, std::array<long long, 7>> byKind;
    for (const StrikeSegment& s : segments) {
        auto& row = byKind[!s.routeOpen ? "shut" : s.fromLaunch ? "open_launch" : "open_rolling"];
        ++row[0];
        row[1] += s.hits;
        ++row[2 + static_cast<std::size_t>(s.end)];
    }
    return byKind;
}

void BM_StrikeReturn(benchmark::State& state) {
    const auto seed = static_cast<std::uint64_t>(state.range(0));
    const long long plainGames = state.range(1);
    const long long shutGames = state.range(2);
    const long long openingGames = state.range(3);
    const long long drops = state.range(4);
    const long long ruleGames = state.range(5);
    for (auto _ : state) {
        std::vector<Job> jobs;
        AddGameJobs(jobs, "plain", Start::Plain, seed, plainGames);
        AddGameJobs(jobs, "shut", Start::UntilTheRouteOpens, seed + 100000, shutGames);
        AddGameJobs(jobs, "opening", Start::RouteOpensUnderBall, seed + 200000, openingGames);
        for (long long from = 0; from < drops; from += kDropsPerJob) {
            const long long n = std::min(kDropsPerJob, drops - from);
            const std::uint64_t jobSeed = seed + 300000 + static_cast<std::uint64_t>(from);
            jobs.push_back({"drops", [=] { return ToJson(StrikeRun(jobSeed).DropIntoDishes(n)); }});
        }
        std::map<std::string, StrikeTally> measured = RunJobs(jobs);
        // MEDAL_STRIKE_MEASURED names a file for what was measured, to study the board further.
        if (const char* keep = std::getenv("MEDAL_STRIKE_MEASURED")) {
            nlohmann::json all;
            for (const auto& [kind, t] : measured) all[kind] = ToJson(t);
            std::ofstream(keep) << all.dump();
        }
        const StrikeTally& plain = measured["plain"];
        std::vector<StrikeSegment> segments;
        TakeSegments(plain, Start::Plain, segments);
        TakeSegments(measured["shut"], Start::UntilTheRouteOpens, segments);
        TakeSegments(measured["opening"], Start::RouteOpensUnderBall, segments);
        StrikeReturnModel::PocketCounts pockets{};
        for (const auto& [kind, t] : measured) {
            for (std::size_t d = 0; d < 2; ++d) {
                for (std::size_t k = 0; k < kStrikePockets; ++k) pockets[d][k] += t.pocketHits[d][k];
            }
        }
        const StrikeReturnModel model(segments, pockets, StrikeLayout{}.pocketOdds);
        const auto play = [ruleGames](const StrikeReturnModel& m, std::uint64_t ruleSeed) {
            StrikeTally out;
            std::mt19937_64 rng(ruleSeed);
            for (long long g = 0; g < ruleGames && m.complete(); ++g) out.GameEnded(StrikeMain::BASIS_ODDS, m.PlayGame(rng), 0.0);
            return out;
        };
        const StrikeTally rules = play(model, seed);
        // The measurement's own uncertainty: the model rebuilt over resampled measurements.
        std::mt19937_64 resampler(seed + 2);
        double sum = 0.0, squares = 0.0;
        for (int r = 0; r < kResamples; ++r) {
            const double again = play(model.Resampled(resampler), seed + 3 + static_cast<std::uint64_t>(r)).returnPercent();
            sum += again;
            squares += again * again;
        }
        const double mean = sum / kResamples;
        // Each resampled model's return carries the rule games' own spread as well: taken out.
        const double measurementVariance = std::max(
            0.0, (squares - kResamples * mean * mean) / (kResamples - 1) - rules.returnStandardError() * rules.returnStandardError());
        nlohmann::json printed;
        for (const auto& [kind, t] : measured) {
            printed[kind] = {{"stretches_count_hits_out_timedout_redcup_bluecup_opened", Summary(t.segments)},
                             {"pocket_hits", t.pocketHits},
                             {"games", t.games},
                             {"return", t.returnPercent()},
                             {"longest_game_s", t.longestGameSeconds}};
        }
        std::cout << printed.dump() << std::endl;
        const double se = std::sqrt(rules.returnStandardError() * rules.returnStandardError() + measurementVariance);
        state.counters["return"] = rules.returnPercent();
        state.counters["return_se"] = se;
        state.counters["rules_se"] = rules.returnStandardError();
        state.counters["measurement_se"] = std::sqrt(measurementVariance);
        state.counters["physics_return"] = plain.returnPercent();
        state.counters["physics_return_se"] = plain.returnStandardError();
        // How far the model lies from the plain games, in their joint standard errors.
        const double jointSe = std::hypot(se, plain.returnStandardError());
        state.counters["physics_gap_in_se"] = jointSe > 0.0 ? (rules.returnPercent() - plain.returnPercent()) / jointSe : 0.0;
        state.counters["physics_games"] = static_cast<double>(plain.games);
        state.counters["segments"] = static_cast<double>(segments.size());
        state.counters["pocket_samples"] = static_cast<double>(std::accumulate(pockets[0].begin(), pockets[0].end(), 0LL) +
                                                           std::accumulate(pockets[1].begin(), pockets[1].end(), 0LL));
        state.counters["bonus_routes"] = static_cast<double>(plain.bonusRoutes);
        state.counters["balls_timed_out"] = static_cast<double>(plain.ballsTimedOut);
        state.counters["longest_game_s"] = plain.longestGameSeconds;
    }
}
// Seed; plain physics games; games played until the route opens; games whose route opens under
// the ball; balls dropped into each dish; rule games.
BENCHMARK(BM_StrikeReturn)->Args({1, 1200, 10000, 16000, 14000, 200000})->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace medal
