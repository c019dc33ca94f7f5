// One steady frame of the engine layer with no physics and no drawing: per-frame hooks on many
// objects, timed routines waiting on game time, real time, conditions and the next frame, and
// looping tweens. Reports the cost per frame and the heap allocations per frame (the target is 0).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/HeadlessBackend.h"
#include "platform/tween/TweenManager.h"

namespace medal {
namespace {

class Ticker : public Component {
public:
    int ticks = 0;
    const WaitSeconds pause{0.1f};
    void Update() override { ++ticks; }
    Routine<> Loop() {
        for (;;) {
            co_await pause;
            co_await WaitRealtime(0.05f);
            co_await WaitUntil([this] { return ticks % 3 == 0; });
            co_await NextFrame();
        }
    }
};

void BM_EngineFrame(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    HeadlessBackend backend;
    Engine engine(backend);
    engine.scenes().Register({0, "Bench",
                              [objects](Scene& scene) {
                                  for (int i = 0; i < objects; ++i)
                                      scene.CreateObject("Ticker").AddComponent<Ticker>();
                              },
                              0.03f});
    engine.scenes().LoadScene(0);
    engine.scenes().ApplyPendingLoad();
    Scene& scene = *engine.scenes().activeScene();
    int n = 0;
    for (const auto& o : scene.objects()) {
        Ticker* t = o->GetComponent<Ticker>();
        if (n % 4 == 0) t->StartRoutine(t->Loop());
        if (n % 8 == 0) {
            TweenManager::I().Scale(o->transform(), 1.5f, 0.4f).SetLoops(-1, LoopType::Yoyo);
        }
        ++n;
    }
    constexpr float kFrame = 1.0f / 60.0f;
    for (int i = 0; i < 120; ++i) engine.RunFrame(kFrame);  // past every first allocation

    const long long before = bench::Allocations();
    long long frames = 0;
    for (auto _ : state) {
        engine.RunFrame(kFrame);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(frames);
    state.counters["objects"] = objects;
}

BENCHMARK(BM_EngineFrame)->Arg(300)->Arg(1200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace medal

BENCHMARK_MAIN();
