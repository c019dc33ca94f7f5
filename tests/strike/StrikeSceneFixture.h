#pragma once
#include <filesystem>
#include <functional>
#include <string_view>

#include "core/DaylyEvent.h"
#include "core/SaveLoad.h"
#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"

namespace medal {
class GameObject;
class StrikeMain;
class StrikeUI;
}  // namespace medal

namespace medal::test {

// The app started straight in the strike scene on a fresh save folder, with a fixed seed and a
// device clock that says `day`, stepped headless at 30 frames a second.
class StrikeSceneFixture {
public:
    static constexpr float kFrame = 1.0f / 30.0f;

    explicit StrikeSceneFixture(DaylyEvent::Week today = DaylyEvent::Week::Wednesday);
    ~StrikeSceneFixture();

    SaveLoad& save() { return *SaveLoad::I(); }
    StrikeMain& main();
    StrikeUI& ui();

    void Load();
    void StepFrames(int n);
    bool StepUntil(const std::function<bool()>& done, float maxSeconds = 60.0f);
    bool Press(std::string_view path);
    static bool Active(std::string_view path);
    // Starts a game with the start button and waits until it runs.
    void StartGame();
    // A ball of the scene's own kind, placed at `at` (world) and put in play.
    GameObject& AddBall(const Vec3& at);

    DaylyEvent::Week day;
    std::function<void()> beforeScene;

private:
    std::filesystem::path folder_;
    HeadlessBackend backend_;
    Engine engine_{backend_};
};

}  // namespace medal::test
