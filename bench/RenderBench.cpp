// The desktop renderer drawing the demo cabinet at the portrait design size, 720 x 1280, with 300
// and with 1200 medals, in one run. Draw calls must not grow with the medals (they are instanced);
// frame time shows what the software rasteriser of a machine without GPU manages. Runs under any
// X display (Xvfb included) or, with none, SDL's off-screen driver.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "app/DemoScene.h"
#include "platform/Engine.h"
#include "platform/desktop/DesktopBackend.h"

namespace medal::bench {
namespace {

constexpr int kWarmupFrames = 10;  // uploads, glyph rasterising and shader compiles happen here

struct Figures {
    double msPerFrame = 0.0;
    int drawCalls = 0;
    int triangles = 0;
};

std::map<int, Figures>& Results() {
    static std::map<int, Figures> results;
    return results;
}

std::string& Renderer() {
    static std::string name;
    return name;
}

void BM_DemoFrame(benchmark::State& state) {
    const int medals = static_cast<int>(state.range(0));
    DesktopSettings settings;
    settings.windowWidth = 720;
    settings.windowHeight = 1280;
    settings.vsync = false;
    std::string error;
    auto backend = DesktopBackend::Create(settings, error);
    if (!backend) {
        state.SkipWithError(error.c_str());
        return;
    }
    Renderer() = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    Engine engine(*backend);
    engine.scenes().Register({100, "Demo", [medals](Scene& s) { BuildDemoScene(s, DemoOptions{medals, true}); }, 0.03f});
    engine.scenes().LoadScene(100);
    engine.scenes().ApplyPendingLoad();
    engine.targetFrameRate = 0;  // no frame-rate cap: the time measured is the frame's own
    auto frame = [&] {
        engine.RunFrame(1.0f / 30.0f);
        // Software GL may queue the work; finishing makes the time the frame's whole cost.
        glFinish();
    };
    for (int i = 0; i < kWarmupFrames; ++i) frame();
    const auto start = std::chrono::steady_clock::now();
    int frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const RenderStats& stats = backend->stats();
    Figures& f = Results()[medals];
    f.msPerFrame = frames ? ms / frames : 0.0;
    f.drawCalls = stats.drawCalls;
    f.triangles = stats.triangles;
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
    state.counters["instances"] = stats.instances;
}

BENCHMARK(BM_DemoFrame)->Arg(300)->Arg(1200)->Iterations(60)->Unit(benchmark::kMillisecond)->UseRealTime();

void PrintSummary() {
    auto& r = Results();
    if (!r.count(300) || !r.count(1200)) return;
    std::printf("\nrenderer: %s, 720 x 1280\n", Renderer().c_str());
    std::printf("%-8s %10s %11s %10s\n", "medals", "ms/frame", "draw calls", "triangles");
    for (const auto& [medals, f] : r) {
        std::printf("%-8d %10.1f %11d %10d\n", medals, f.msPerFrame, f.drawCalls, f.triangles);
    }
    std::printf("draw calls 1200 / 300 medals: %.2fx\n", static_cast<double>(r[1200].drawCalls) / r[300].drawCalls);
    std::printf("frame time 1200 / 300 medals: %.2fx\n", r[1200].msPerFrame / r[300].msPerFrame);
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
