#pragma once
#include <filesystem>
#include <functional>
#include <string_view>

#include "support/AppDriver.h"
#include "support/TempFolder.h"

namespace medal {
class GameObject;
class StrikeMain;
class StrikeUI;
}  // namespace medal

namespace medal::test {

// The app started straight in the strike scene on a fresh save folder, with a fixed seed and a
// device clock that says `day`, stepped headless at 30 frames a second.
class StrikeSceneFixture : public testing::AppDriver {
public:
    explicit StrikeSceneFixture(DaylyEvent::Week today = DaylyEvent::Week::Wednesday);
    ~StrikeSceneFixture();

    StrikeMain& main();
    StrikeUI& ui();

    void Load();
    // Starts a game with the start button and waits until it runs.
    void StartGame();
    // A ball of the scene's own kind, placed at `at` (world) and put in play.
    GameObject& AddBall(const Vec3& at);

    DaylyEvent::Week day;
    std::function<void()> beforeScene;

private:
    testing::TempFolder folder_;
};

}  // namespace medal::test
