#pragma once
#include <filesystem>
#include <functional>
#include <string_view>

#include "support/AppDriver.h"
#include "support/TempFolder.h"

namespace medal {
class VS_Main;
}

namespace medal::test {

// The app started straight in the video slot on a fresh save folder, with a fixed seed and a
// device clock that says `day`, stepped headless at 30 frames a second.
class SlotSceneFixture : public testing::AppDriver {
public:
    explicit SlotSceneFixture(DaylyEvent::Week today = DaylyEvent::Week::Wednesday);
    ~SlotSceneFixture();

    VS_Main& main();
    const std::filesystem::path& folder() const { return folder_.path(); }

    // Writes a save file before the scene is loaded (call before Load).
    void WriteFile(std::string_view name, std::string_view text) const;
    // Loads the scene and waits until it stands.
    void Load();
    // The window is closed: the app quits.
    void Quit() { engine().SendApplicationQuit(); }

    DaylyEvent::Week day;
    // Runs once the resident managers exist, before the scene starts: to put test doubles in.
    std::function<void()> beforeScene;

private:
    testing::TempFolder folder_;
};

}  // namespace medal::test
