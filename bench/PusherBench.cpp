// One frame of the pusher game against the bare physics step of the same table, in one binary so
// that every ratio comes from one run:
//   Frame  the whole frame loop of the pusher scene: the director, shelf, hopper, drop zones and
//          checker, windmill, shooting, pools, physics and triggers, the screen
//   Bare   the same table's physics alone: the moves of the shelf and the windmill, the physics
//          step and its triggers. Nothing else in the frame touches a body, so both variants
//          play out the very same table, step for step.
// The table is one cabinet wide per 300 medals, so that more medals make a wider pile of the same
// depth, as in the physics bench; "buried" is 1200 medals heaped on the one-cabinet table, the
// load of a big jackpot payout. Each table is kept at its count: what falls off is shot back in
// from the launcher, as a player would. Counters per run; the summary prints the ratios.
// The counter's replacement operators pair malloc with free on purpose; inlined into the
// containers of this file the compiler still takes them for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <benchmark/benchmark.h>

#include "BulletAllocationCounter.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>

#include "app/ResidentObject.h"
#include "app/SceneRegistry.h"
#include "core/SaveLoad.h"
#include "core/SceneType.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/HeadlessBackend.h"
#include "platform/Random.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "pusher/ArrangeObject.h"
#include "pusher/ObjectPooling.h"
#include "pusher/Pusher.h"
#include "pusher/PusherLayout.h"
#include "pusher/PusherMain.h"
#include "pusher/PusherScene.h"
#include "pusher/Windmill.h"

namespace medal::bench {
namespace {

constexpr float kStep = 0.03f;        // one frame is one physics step of the table
constexpr float kSettleSeconds = 6.0f;
constexpr const PusherLayout& L = kPusherLayout;

constexpr int kMedalsPerCabinet = 300;

// The pusher scene booted headless on a throw-away save folder, `bays` cabinets wide, with
// `medals` on the table.
class PusherTable {
public:
    PusherTable(int medals, int bays)
        : folder_(std::filesystem::temp_directory_path() / ("medal-pusher-bench-" + std::to_string(medals))),
          medals_(medals) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        Random::Seed(7);
        layout_.halfWidth = kPusherLayout.halfWidth * static_cast<float>(bays);
        for (SceneEntry& entry : AppScenes()) {
            if (entry.info.index == static_cast<int>(SceneType::Pusher)) {
                entry.info.build = [this](Scene& scene) { BuildPusherSceneToLayout(scene, layout_); };
            }
            engine_.scenes().Register(std::move(entry.info));
        }
        // The resident managers the game boots with, the table's pools among them.
        CreateResidentObject(folder_);
        engine_.scenes().LoadScene(static_cast<int>(SceneType::Pusher));
        engine_.scenes().ApplyPendingLoad();
        while (!ArrangeObject::arrangeCompleted) engine_.RunFrame(kStep);
        Scene& scene = *engine_.scenes().activeScene();
        shelf_ = scene.FindObjectOfType<Pusher>();
        windmill_ = scene.FindObjectOfType<Windmill>();
        physics_ = &scene.physics();
        ObjectPooling& pool = *ObjectPooling::I();
        pool.HideMedal();
        // A packed heap over the open table, layer on layer.
        const int columns = 10 * bays, perLayer = columns * 8;
        for (int i = 0; i < medals; ++i) {
            const int layer = i / perLayer, cell = i % perLayer;
            pool.CreateMedal({-layout_.halfWidth + 0.04f + 0.091f * (cell % columns), L.tableTop + 0.0076f + 0.0152f * layer,
                              -0.36f + 0.085f * (cell / columns)},
                             kIdentityRotation);
        }
        for (float t = 0.0f; t < kSettleSeconds; t += kStep) Frame();
    }
    ~PusherTable() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    void Frame() {
        engine_.RunFrame(kStep);
        Refill();
    }
    void Bare() {
        shelf_->FixedUpdate();
        windmill_->FixedUpdate();
        physics_->Step(kStep);
        Refill();
    }
    int onTable() const { return ObjectPooling::I()->ActiveMedalCount(); }
    long long refills() const { return refills_; }

private:
    // Medals that left are shot back in from the launcher, spread across the table.
    void Refill() {
        ObjectPooling& pool = *ObjectPooling::I();
        std::uniform_real_distribution<float> x(-layout_.halfWidth + 0.1f, layout_.halfWidth - 0.1f), side(-0.6f, 0.6f);
        for (int missing = medals_ - pool.ActiveMedalCount(); missing > 0; --missing) {
            Rigidbody& medal = pool.CreateMedal({x(random_), L.launcher.y, L.launcher.z}, kIdentityRotation);
            medal.SetVelocity({side(random_), 2.0f, 2.75f});
            ++refills_;
        }
    }

    std::filesystem::path folder_;
    int medals_;
    PusherLayout layout_ = kPusherLayout;
    HeadlessBackend backend_;
    Engine engine_{backend_};
    std::mt19937 random_{11};
    Pusher* shelf_ = nullptr;
    Windmill* windmill_ = nullptr;
    PhysicsWorld* physics_ = nullptr;
    long long refills_ = 0;
};

struct Figures {
    double msPerStep = 0;
    double realtime = 0;
    double allocationsPerStep = 0;
    double quietAllocationsPerStep = 0;  // over steps where no medal left or came
    double onTable = 0;
    double refillsPerStep = 0;
};

std::map<std::string, Figures>& Results() {
    static std::map<std::string, Figures> results;
    return results;
}

template <bool kWholeFrame>
void Run(benchmark::State& state, const char* variant) {
    const int medals = static_cast<int>(state.range(0));
    const bool buried = state.range(1) != 0;
    PusherTable table(medals, buried ? 1 : std::max(1, medals / kMedalsPerCabinet));
    long long allocations = 0;
    long long quietAllocations = 0;
    int steps = 0;
    int quietSteps = 0;
    double wall = 0.0;
    for (auto _ : state) {
        const long long refillsBefore = table.refills();
        const long long allocationsBefore = Allocations();
        const auto start = std::chrono::steady_clock::now();
        if constexpr (kWholeFrame) {
            table.Frame();
        } else {
            table.Bare();
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const long long made = Allocations() - allocationsBefore;
        allocations += made;
        ++steps;
        // A steady step: nothing left the table or came onto it.
        if (table.refills() == refillsBefore) {
            quietAllocations += made;
            ++quietSteps;
        }
    }
    Figures f;
    f.msPerStep = 1000.0 * wall / steps;
    f.realtime = steps * kStep / wall;
    f.allocationsPerStep = static_cast<double>(allocations) / steps;
    f.quietAllocationsPerStep = quietSteps ? static_cast<double>(quietAllocations) / quietSteps : 0.0;
    f.onTable = table.onTable();
    f.refillsPerStep = static_cast<double>(table.refills()) / steps;
    const std::string name = std::string(variant) + "/" + std::to_string(medals) + (buried ? "buried" : "");
    // Repetitions keep their fastest run: the machine's other work only ever slows one down.
    auto [it, fresh] = Results().emplace(name, f);
    if (!fresh && f.msPerStep < it->second.msPerStep) it->second = f;
    state.counters["realtime_factor"] = f.realtime;
    state.counters["allocs_per_step"] = f.allocationsPerStep;
    state.counters["allocs_steady"] = f.quietAllocationsPerStep;
    state.counters["refills_per_step"] = f.refillsPerStep;
    state.counters["on_table"] = f.onTable;
}

void BM_Frame(benchmark::State& s) { Run<true>(s, "frame"); }
void BM_Bare(benchmark::State& s) { Run<false>(s, "bare"); }

// Arguments: medals, and 1 for the buried one-cabinet table.
BENCHMARK(BM_Frame)->Args({300, 0})->Args({1200, 0})->Args({1200, 1})->Iterations(300)->Repetitions(2)
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Bare)->Args({300, 0})->Args({1200, 0})->Args({1200, 1})->Iterations(300)->Repetitions(2)
    ->Unit(benchmark::kMillisecond)->UseRealTime();

void PrintSummary() {
    std::printf("\n%-18s %9s %9s %9s %9s %8s %8s\n", "variant/medals", "ms/step", "realtime", "allocs", "steady",
                "refills", "onTable");
    for (const auto& [name, f] : Results()) {
        std::printf("%-18s %9.3f %9.2f %9.2f %9.2f %8.2f %8.0f\n", name.c_str(), f.msPerStep, f.realtime,
                    f.allocationsPerStep, f.quietAllocationsPerStep, f.refillsPerStep, f.onTable);
    }
    auto ratio = [](const char* label, const char* a, const char* b) {
        auto& r = Results();
        if (r.count(a) && r.count(b)) std::printf("%-40s %6.2fx\n", label, r[a].msPerStep / r[b].msPerStep);
    };
    ratio("overhead: frame / bare physics, 300", "frame/300", "bare/300");
    ratio("overhead: frame / bare physics, 1200", "frame/1200", "bare/1200");
    ratio("growth: frame 1200 / 300 medals", "frame/1200", "frame/300");
    ratio("growth: bare 1200 / 300 medals", "bare/1200", "bare/300");
    ratio("overhead: frame / bare, 1200 buried", "frame/1200buried", "bare/1200buried");
    ratio("growth: frame 1200 buried / 300", "frame/1200buried", "frame/300");
}

}  // namespace
}  // namespace medal::bench

int main(int argc, char** argv) {
    medal::bench::CountBulletAllocations();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    medal::bench::PrintSummary();
    return 0;
}
