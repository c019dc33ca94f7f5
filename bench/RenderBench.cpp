// The desktop renderer drawing the real pusher table, at the game's render size of 576 x 1024,
// with 300 medals and with a 1,040-medal pile, in one run. Only drawing is timed: between two
// timed frames the table's physics takes one untimed step (the shelf strokes, the pile moves), so
// each frame draws a new pose. Runs under SDL's off-screen driver when no display is set (or any
// X display, Xvfb included). Counters per medal count:
//   frame_ms_median, frame_ms_p99   drawn frame, from reading events to the finished picture
//   draw_calls, triangles, instances of the last frame (shadow pass included)
//   allocs_per_frame                our heap allocations per frame (operator new)
//   driver_allocs_per_frame         the rest of the process's mallocs per frame: the GL driver's
//   render_scale                    height of the scene picture against the full 1024
// Run it again as `LP_NUM_THREADS=2 taskset -c 0,1 bench_RenderBench` for the two-core figures.
// The counters' replacement operators pair malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "AllocationCounter.h"
#include "DriverAllocationCounter.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "app/ResidentObject.h"
#include "app/SceneRegistry.h"
#include "core/SceneType.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "platform/desktop/DesktopBackend.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "pusher/ArrangeObject.h"
#include "pusher/ObjectPooling.h"
#include "pusher/Pusher.h"
#include "pusher/PusherLayout.h"
#include "pusher/Windmill.h"

namespace medal::bench {
namespace {

constexpr int kWindowWidth = 720;  // the design size; the game renders it at 576 x 1024
constexpr int kWindowHeight = 1280;
constexpr int kRenderWidth = 576;
constexpr int kRenderHeight = 1024;
constexpr int kFrameRate = 30;      // the option's default: the budget the renderer holds
constexpr float kStep = 0.03f;
constexpr float kSettleSeconds = 4.0f;
constexpr int kWarmupFrames = 40;   // uploads, glyphs, shader compiles, and the scale settling
constexpr const PusherLayout& L = kPusherLayout;

struct Figures {
    double median = 0.0;
    double p99 = 0.0;
    RenderStats stats;
    double allocs = 0.0;
    double driverAllocs = 0.0;
    double scale = 0.0;
};

std::map<int, Figures>& Results() {
    static std::map<int, Figures> results;
    return results;
}

std::string& Renderer() {
    static std::string name;
    return name;
}

// The pusher scene in a window of the design size, with `medals` on the table: a packed heap
// dropped over the open table and left to settle, kept at its count by shooting back in what
// falls off.
class DrawnTable {
public:
    DrawnTable(DesktopBackend& backend, int medals)
        : folder_(std::filesystem::temp_directory_path() / ("medal-render-bench-" + std::to_string(medals))),
          backend_(backend),
          engine_(backend),
          medals_(medals) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        Random::Seed(7);
        for (SceneEntry& entry : AppScenes()) engine_.scenes().Register(std::move(entry.info));
        CreateResidentObject(folder_);
        engine_.scenes().LoadScene(static_cast<int>(SceneType::Pusher));
        engine_.scenes().ApplyPendingLoad();
        engine_.targetFrameRate = 0;  // settling runs as fast as it can
        backend_.PollEvents();        // the window's size, which the render size is a share of
        Screen::SetResolution(kRenderWidth, kRenderHeight);
        while (!ArrangeObject::arrangeCompleted) engine_.RunFrame(kStep);
        Scene& scene = *engine_.scenes().activeScene();
        shelf_ = scene.FindObjectOfType<Pusher>();
        windmill_ = scene.FindObjectOfType<Windmill>();
        physics_ = &scene.physics();
        ObjectPooling& pool = *ObjectPooling::I();
        pool.HideMedal();
        const int columns = 10, perLayer = columns * 8;
        for (int i = 0; i < medals; ++i) {
            const int layer = i / perLayer, cell = i % perLayer;
            pool.CreateMedal({-L.halfWidth + 0.04f + 0.091f * (cell % columns), L.tableTop + 0.0076f + 0.0152f * layer,
                              -0.36f + 0.085f * (cell / columns)},
                             kIdentityRotation);
        }
        for (float t = 0.0f; t < kSettleSeconds; t += kStep) engine_.RunFrame(kStep);
    }
    ~DrawnTable() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // One physics step of the table, not timed.
    void Step() {
        shelf_->FixedUpdate();
        windmill_->FixedUpdate();
        physics_->Step(kStep);
        ObjectPooling& pool = *ObjectPooling::I();
        std::uniform_real_distribution<float> x(-L.halfWidth + 0.1f, L.halfWidth - 0.1f), side(-0.6f, 0.6f);
        for (int missing = medals_ - pool.ActiveMedalCount(); missing > 0; --missing) {
            Rigidbody& medal = pool.CreateMedal({x(random_), L.launcher.y, L.launcher.z}, kIdentityRotation);
            medal.SetVelocity({side(random_), 2.0f, 2.75f});
        }
    }
    // One drawn frame, finished; returns its milliseconds. The frame-rate wait that follows is not
    // part of it.
    double Draw() {
        const auto start = std::chrono::steady_clock::now();
        backend_.PollEvents();
        backend_.Render(engine_.scenes());
        glFinish();  // software GL may queue the work: finishing makes the time the frame's cost
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        backend_.EndFrame(kFrameRate);
        return ms;
    }
    int onTable() const { return ObjectPooling::I()->ActiveMedalCount(); }

private:
    std::filesystem::path folder_;
    DesktopBackend& backend_;
    Engine engine_;
    int medals_;
    std::mt19937 random_{11};
    Pusher* shelf_ = nullptr;
    Windmill* windmill_ = nullptr;
    PhysicsWorld* physics_ = nullptr;
};

double Percentile(std::vector<double> v, double share) {
    std::sort(v.begin(), v.end());
    const auto at = static_cast<std::size_t>(std::min<double>(v.size() - 1, share * static_cast<double>(v.size())));
    return v[at];
}

void BM_PusherTableFrame(benchmark::State& state) {
    const int medals = static_cast<int>(state.range(0));
    DesktopSettings settings;
    settings.windowWidth = kWindowWidth;
    settings.windowHeight = kWindowHeight;
    settings.vsync = false;
    std::string error;
    auto backend = DesktopBackend::Create(settings, error);
    if (!backend) {
        state.SkipWithError(error.c_str());
        return;
    }
    Renderer() = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    DrawnTable table(*backend, medals);
    for (int i = 0; i < kWarmupFrames; ++i) {
        table.Step();
        table.Draw();
    }
    std::vector<double> times;
    long long ours = 0, all = 0;
    for (auto _ : state) {
        table.Step();
        const long long oursBefore = Allocations(), allBefore = Mallocs();
        const double ms = table.Draw();
        ours += Allocations() - oursBefore;
        all += Mallocs() - allBefore;
        times.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
    }
    Figures& f = Results()[medals];
    const double frames = static_cast<double>(times.size());
    f.median = Percentile(times, 0.5);
    f.p99 = Percentile(times, 0.99);
    f.stats = backend->stats();
    f.allocs = static_cast<double>(ours) / frames;
    f.driverAllocs = static_cast<double>(all - ours) / frames;
    f.scale = static_cast<double>(f.stats.sceneHeight) / kRenderHeight;
    state.counters["frame_ms_median"] = f.median;
    state.counters["frame_ms_p99"] = f.p99;
    state.counters["draw_calls"] = f.stats.drawCalls;
    state.counters["triangles"] = f.stats.triangles;
    state.counters["instances"] = f.stats.instances;
    state.counters["allocs_per_frame"] = f.allocs;
    state.counters["driver_allocs_per_frame"] = f.driverAllocs;
    state.counters["render_scale"] = f.scale;
    state.counters["on_table"] = table.onTable();
}

BENCHMARK(BM_PusherTableFrame)
    ->ArgName("medals")
    ->Arg(300)
    ->Arg(1040)
    ->Iterations(150)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

void PrintSummary() {
    auto& r = Results();
    if (!r.count(300) || !r.count(1040)) return;
    std::printf("\nrenderer: %s, %d x %d\n", Renderer().c_str(), kRenderWidth, kRenderHeight);
    std::printf("%-7s %8s %8s %6s %9s %9s %8s %10s %6s\n", "medals", "median", "p99", "draws", "triangles",
                "instances", "allocs", "driver", "scale");
    for (const auto& [medals, f] : r) {
        std::printf("%-7d %8.1f %8.1f %6d %9d %9d %8.1f %10.1f %6.2f\n", medals, f.median, f.p99, f.stats.drawCalls,
                    f.stats.triangles, f.stats.instances, f.allocs, f.driverAllocs, f.scale);
    }
    std::printf("draw calls 1040 / 300 medals: %.2fx\n",
                static_cast<double>(r[1040].stats.drawCalls) / r[300].stats.drawCalls);
}

}  // namespace
}  // namespace medal::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    medal::bench::PrintSummary();
    return 0;
}
