#pragma once
#include <filesystem>
#include <functional>
#include <string_view>

#include "core/DaylyEvent.h"
#include "core/SaveLoad.h"
#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"

namespace medal {
class VS_Main;
}

namespace medal::test {

// The app started straight in the video slot on a fresh save folder, with a fixed seed and a
// device clock that says `day`, stepped headless at 30 frames a second.
class SlotSceneFixture {
public:
    static constexpr float kFrame = 1.0f / 30.0f;

    explicit SlotSceneFixture(DaylyEvent::Week today = DaylyEvent::Week::Wednesday);
    ~SlotSceneFixture();

    SaveLoad& save() { return *SaveLoad::I(); }
    VS_Main& main();
    const std::filesystem::path& folder() const { return folder_; }

    // Writes a save file before the scene is loaded (call before Load).
    void WriteFile(std::string_view name, std::string_view text) const;
    // Loads the scene and waits until it stands.
    void Load();
    void StepFrames(int n);
    bool StepUntil(const std::function<bool()>& done, float maxSeconds = 60.0f);
    // Presses a control by path, as a finger would; true when the press reached it.
    bool Press(std::string_view path);
    static bool Active(std::string_view path);
    static bool Interactable(std::string_view path);
    // The window is closed: the app quits.
    void Quit() { engine_.SendApplicationQuit(); }
    // Waits for the control to come alive, then presses it.
    bool PressWhenReady(std::string_view path, float maxSeconds = 10.0f);


    DaylyEvent::Week day;
    // Runs once the resident managers exist, before the scene starts: to put test doubles in.
    std::function<void()> beforeScene;

private:
    std::filesystem::path folder_;
    HeadlessBackend backend_;
    Engine engine_{backend_};
};

}  // namespace medal::test
