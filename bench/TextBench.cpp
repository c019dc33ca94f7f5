// Text that changes every frame: the medal counter rewritten with new digits each frame, laid out
// and drawn into its canvas's draw list. Counts heap allocations in the steady state (the target is
// none) and sets the cost of a changing counter against a text that stays the same and against
// laying the same text out into a freshly cleared atlas (the cost the atlas saves).
#include <benchmark/benchmark.h>

#include <array>
#include <map>
#include <string>
#include <cstdio>
#include <vector>

#include "AllocationCounter.h"
#include "platform/Scene.h"
#include "platform/text/FontLibrary.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace medal::bench {
namespace {

constexpr int kDigits = 9;  // the menu banner's medal count

// A canvas like the menu banner: a counter, a label and a revenue text over a bar.
class Banner {
public:
    Banner() : canvas_(UiFactory::CreateCanvas(scene_, "Banner")) {
        const Font& display = FontLibrary::I().Get("Bebas Neue");
        UiFactory::CreateImage(canvas_.gameObject(), "Bar", UiRectSpec::Pinned({0.5f, 1}, {0, 0}, {720, 90}), Color{0, 0, 0, 0.6f});
        counter_ = &UiFactory::CreateText(canvas_.gameObject(), "HaveMedal", UiRectSpec::Pinned({0, 1}, {20, -10}, {300, 70}), "", 56, &display);
        UiFactory::CreateText(canvas_.gameObject(), "Label", UiRectSpec::Pinned({0, 1}, {330, -10}, {120, 70}), "枚", 40);
        UiFactory::CreateText(canvas_.gameObject(), "Revenue", UiRectSpec::Pinned({1, 1}, {-20, -10}, {250, 70}), "<color=yellow>+1234</color>", 48, &display);
        scene_.BirthPending();
    }

    // Writes `value` as nine padded digits through one buffer, as the digit writer does.
    void ShowCount(int value) {
        for (int i = kDigits - 1; i >= 0; --i, value /= 10) cells_[i] = '0' + value % 10;
        counter_->SetCharacters(cells_);
    }
    void Draw() { benchmark::DoNotOptimize(canvas_.drawList().quads.data()); }

private:
    Scene scene_{0, "Bench"};
    Canvas& canvas_;
    Text* counter_ = nullptr;
    std::array<int, kDigits> cells_{};
};

void CounterChangingEveryFrame(benchmark::State& state) {
    Banner banner;
    // Every digit once, so all glyphs are in the atlas and every buffer has its size.
    for (int i = 0; i < 10; ++i) {
        banner.ShowCount(111111111 * i);
        banner.Draw();
    }
    int value = 123456789;
    const long long before = Allocations();
    for (auto _ : state) {
        banner.ShowCount(value++);
        banner.Draw();
    }
    const long long allocations = Allocations() - before;
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    if (allocations != 0) state.SkipWithError("a changing counter allocated in the steady state");
}

void CounterStaying(benchmark::State& state) {
    Banner banner;
    banner.ShowCount(300);
    banner.Draw();
    for (auto _ : state) {
        banner.ShowCount(300);
        banner.Draw();
    }
}

void CounterIntoAClearedAtlas(benchmark::State& state) {
    Banner banner;
    int value = 123456789;
    for (auto _ : state) {
        FontLibrary::I().atlas().Clear();
        banner.ShowCount(value++);
        banner.Draw();
    }
}

BENCHMARK(CounterChangingEveryFrame);
BENCHMARK(CounterStaying);
BENCHMARK(CounterIntoAClearedAtlas);

// Prints the ratios the run is about.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) times_[r.benchmark_name()] = r.GetAdjustedCPUTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const double changing = times_["CounterChangingEveryFrame"];
        const double staying = times_["CounterStaying"];
        const double cold = times_["CounterIntoAClearedAtlas"];
        if (changing > 0 && staying > 0 && cold > 0)
            std::printf("changing counter / unchanged counter: %.2f\n"
                        "counter into a cleared atlas / changing counter: %.1f\n",
                        changing / staying, cold / changing);
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace
}  // namespace medal::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    medal::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
