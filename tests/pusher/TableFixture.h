#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/SaveLoad.h"
#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"
#include "platform/Scene.h"
#include "pusher/PusherMain.h"

namespace medal {
class Rigidbody;
}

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

private:
    std::filesystem::path path_;
};

// The app booted straight into the pusher table on a save folder, with a fixed seed, stepped
// headless at 30 frames a second: the real scene, its physics and its screen.
class TableFixture {
public:
    static constexpr float kFrame = 1.0f / 30.0f;

    // `laidOut`: steps until the saved table (or the fresh grid) is on the table.
    explicit TableFixture(const std::filesystem::path& saveFolder, bool laidOut = true);
    ~TableFixture();

    Engine& engine() { return engine_; }
    Scene& scene() { return *engine_.scenes().activeScene(); }
    SaveLoad& save() { return *SaveLoad::I(); }
    PusherData& pusherData() { return save().pusherData; }
    int& wallet() { return save().mydata.haveMedal; }
    PusherMain& main() { return Get<PusherMain>(); }

    template <class T>
    T& Get() {
        return *scene().FindObjectOfType<T>(true);
    }

    void StepFrames(int n);
    void StepSeconds(float seconds) { StepFrames(static_cast<int>(seconds / kFrame + 0.5f)); }
    // Steps until `done` holds; false when it still does not after `maxSeconds`.
    bool StepUntil(const std::function<bool()>& done, float maxSeconds = 10.0f);
    // Runs one physics step's worth of frames, however the frames fall on the steps.
    void StepPhysics(int steps);

    // Medals now on the table, in pool order.
    std::vector<Rigidbody*> ActiveMedals();
    // A medal at rest at `at`, taken from the pool as the table takes them.
    Rigidbody& PlaceMedal(const Vec3& at);
    // Takes every medal off the table without counting it anywhere: a quiet table for a test.
    void ClearTable();

private:
    HeadlessBackend backend_;
    Engine engine_{backend_};
};

}  // namespace medal::testing
