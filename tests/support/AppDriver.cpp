/*
 * Runs the app headless for tests: construction seeds the random numbers and registers the scenes,
 * Boot enters the first scene, and the stepping calls advance the engine by fixed frames. Waits
 * are therefore counted in frames, not real time. The seed and the clock source are static, so two
 * drivers alive at once would overwrite each other's.
 */
#include "support/AppDriver.h"

#include <string>

#include "app/ResidentObject.h"
#include "app/SceneRegistry.h"
#include "platform/DeviceClock.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEventSystem.h"

namespace medal::testing {

AppDriver::AppDriver(std::uint64_t seed, float waitLimit) : waitLimit_(waitLimit) {
    Random::Seed(seed);
    for (SceneEntry& entry : AppScenes()) engine_.scenes().Register(std::move(entry.info));
}

// The clock source is static and would otherwise outlive the driver, still holding a reference to
// a day that is gone.
AppDriver::~AppDriver() { DeviceClock::SetSource({}); }

void AppDriver::FixWeekday(const DaylyEvent::Week& day) {
    DeviceClock::SetSource([&day]() -> std::optional<std::tm> {
        if (day == DaylyEvent::Week::None) return std::nullopt;
        std::tm now{};
        // Years count from 1900, so 127 is 2027.
        now.tm_year = 127;
        now.tm_wday = static_cast<int>(day);
        now.tm_hour = 12;
        return now;
    });
}

void AppDriver::Boot(const std::filesystem::path& saveFolder, SceneType first, const std::function<void()>& beforeScene) {
    CreateResidentObject(saveFolder);
    if (beforeScene) beforeScene();
    engine_.scenes().LoadScene(static_cast<int>(first));
    engine_.scenes().ApplyPendingLoad();
}

void AppDriver::StepFrames(int n) {
    for (int i = 0; i < n; ++i) engine_.RunFrame(kFrame);
}

bool AppDriver::StepUntil(const std::function<bool()>& done, std::optional<float> maxSeconds) {
    const float limit = maxSeconds.value_or(waitLimit_);
    // The condition is tested before each frame and once more after the last, so a limit of 0 runs
    // no frame but can still succeed.
    for (float t = 0.0f; t < limit; t += kFrame) {
        if (done()) return true;
        engine_.RunFrame(kFrame);
    }
    return done();
}

UiPressResult AppDriver::Press(std::string_view path) {
    GameObject* object = UiTestDriver::Find(path);
    Selectable* control = object ? object->GetComponent<Selectable>() : nullptr;
    // Judged before the press, since the press may hide or destroy the control.
    const bool reachable =
        control && object->activeInHierarchy() && control->IsInteractable() &&
        UiEventSystem::Raycast(RectTransform::Placement(*object).canvasRect().center()).handler == control;
    const long long clicks = UiEventSystem::clickCount();
    UiPressResult result = UiTestDriver::Press(engine_, path);
    // The driver asks which control took the last click, and a button that closes its own window
    // (or hides itself) is forgotten there as it goes; the click count still shows the press.
    if (!result.clicked && reachable && UiEventSystem::clickCount() == clicks + 1) result = {true, {}};
    return result;
}

bool AppDriver::PressWhenReady(std::string_view path, std::optional<float> maxSeconds) {
    const std::string p(path);
    // A wait that times out skips the press.
    return StepUntil([&p] { return Interactable(p); }, maxSeconds) && Press(p).clicked;
}

bool AppDriver::Active(std::string_view path) { return UiTestDriver::Shown(path); }

bool AppDriver::Interactable(std::string_view path) { return UiTestDriver::Usable(path); }

}  // namespace medal::testing
