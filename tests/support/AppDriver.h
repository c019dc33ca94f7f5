#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "core/DaylyEvent.h"
#include "core/SaveLoad.h"
#include "core/SceneType.h"
#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"
#include "platform/ui/UiTestDriver.h"

namespace medal::testing {

// The app with its scenes registered, on a fixed seed, stepped headless at 30 frames a second and
// pressed as a finger would: what every fixture that plays through the real resident object shares.
class AppDriver {
public:
    static constexpr float kFrame = 1.0f / 30.0f;

    // `waitLimit`: how long StepUntil waits when the test does not say.
    AppDriver(std::uint64_t seed, float waitLimit);
    ~AppDriver();
    AppDriver(const AppDriver&) = delete;
    AppDriver& operator=(const AppDriver&) = delete;

    Engine& engine() { return engine_; }
    SaveLoad& save() { return *SaveLoad::I(); }

    void StepFrames(int n);
    void StepSeconds(float seconds) { StepFrames(static_cast<int>(seconds / kFrame + 0.5f)); }
    // Steps until `done` holds; false when it still does not after `maxSeconds`.
    bool StepUntil(const std::function<bool()>& done, std::optional<float> maxSeconds = std::nullopt);
    // Presses a control by path, as a finger would.
    UiPressResult Press(std::string_view path);
    // Waits for the control to come alive, then presses it.
    bool PressWhenReady(std::string_view path, std::optional<float> maxSeconds = std::nullopt);
    // Whether the object at `path` is shown; whether the control there is shown and usable now.
    static bool Active(std::string_view path);
    static bool Interactable(std::string_view path);

protected:
    // The device clock says `day` (read whenever the game asks) at noon, and cannot tell while it
    // is None.
    void FixWeekday(const DaylyEvent::Week& day);
    // Makes the resident object on `saveFolder`, runs `beforeScene` (to put test doubles in) and
    // starts `first`.
    void Boot(const std::filesystem::path& saveFolder, SceneType first, const std::function<void()>& beforeScene = {});

private:
    float waitLimit_;
    HeadlessBackend backend_;
    Engine engine_{backend_};
};

}  // namespace medal::testing
