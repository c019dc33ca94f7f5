#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "core/DaylyEvent.h"
#include "core/SaveLoad.h"
#include "core/SceneType.h"
#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"
#include "platform/ui/UiTestDriver.h"

namespace medal::testing {

// A fresh save folder under the test temp directory, removed again at the end.
class SaveFolder {
public:
    SaveFolder();
    ~SaveFolder();
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    void Write(std::string_view name, std::string_view text) const;
    std::string Read(std::string_view name) const;
    bool Has(std::string_view name) const;

private:
    std::filesystem::path path_;
};

// The app with its front end as it runs, started on `first` (the title unless told) on a save
// folder, with a fixed seed and a fake clock that says `day`, stepped headless at 30 frames a
// second. Each fixture is a fresh run of the app: the daily window has not been shown yet.
class FrontFixture {
public:
    static constexpr float kFrame = 1.0f / 30.0f;

    explicit FrontFixture(const std::filesystem::path& saveFolder, SceneType first = SceneType::Title,
                          DaylyEvent::Week day = DaylyEvent::Week::Wednesday);
    ~FrontFixture();

    Engine& engine() { return engine_; }
    SaveLoad& save() { return *SaveLoad::I(); }
    SceneType activeScene() const;
    // The day the fake clock gives from now on.
    DaylyEvent::Week day = DaylyEvent::Week::Wednesday;

    void StepFrames(int n);
    void StepSeconds(float seconds);
    bool StepUntil(const std::function<bool()>& done, float maxSeconds = 30.0f);
    // Presses a control by path, as a finger would; true when the press reached it.
    bool Press(std::string_view path);
    // Whether the control at `path` is shown and usable now.
    static bool Interactable(std::string_view path);
    static bool Active(std::string_view path);
    // Waits for the control to come alive, then presses it.
    bool PressWhenReady(std::string_view path, float maxSeconds = 5.0f);

    // From the start of the run on the title: closes the daily window that opens by itself.
    bool ReachIdleTitle();
    // From the idle title: enters the pusher and waits until its fade has ended.
    bool ReachPusher();
    // In a game scene: opens the pause menu and waits until its buttons are alive.
    bool OpenMenu();
    // From the open menu: opens the options and waits until they are usable.
    bool OpenOptions();

private:
    HeadlessBackend backend_;
    Engine engine_{backend_};
};

}  // namespace medal::testing
