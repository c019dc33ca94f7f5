#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "core/SaveLoad.h"
#include "core/SceneType.h"
#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"
#include "platform/ui/UiTestDriver.h"

namespace medal::testing {

// A fresh folder under the test temp directory, removed again at the end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Writes raw bytes to a file of the folder, as a damaged save would be left behind.
    void Write(std::string_view name, std::string_view bytes) const;
    std::string Read(std::string_view name) const;
    bool Has(std::string_view name) const;

private:
    std::filesystem::path path_;
};

// The app as it boots: the resident object on a save folder, the app's scenes, a fixed seed,
// stepped headless frame by frame at 30 frames a second.
class CoreFixture {
public:
    static constexpr float kFrame = 1.0f / 30.0f;

    explicit CoreFixture(const std::filesystem::path& saveFolder, SceneType first = SceneType::Start);
    ~CoreFixture();

    Engine& engine() { return engine_; }
    SaveLoad& save() { return *SaveLoad::I(); }
    SceneType activeScene() const;

    void StepFrames(int n);
    void StepSeconds(float seconds);
    // Steps until `done` holds; false when it still does not after `maxSeconds`.
    bool StepUntil(const std::function<bool()>& done, float maxSeconds = 30.0f);
    // Presses a control by path, as a finger would.
    UiPressResult Press(std::string_view path);
    void LoseFocus() { engine_.SendApplicationFocus(false); }

    // From a start with a stored name: waits out the start scene and the fade to the title.
    bool ReachTitle();
    // As ReachTitle, then closes the daily event window that opens there by itself, until the
    // title's buttons can be pressed.
    bool ReachIdleTitle();
    // From the title: presses the pusher button and waits until the pusher scene is active.
    bool ReachPusher();

private:
    HeadlessBackend backend_;
    Engine engine_{backend_};
};

}  // namespace medal::testing
