#pragma once
#include <filesystem>
#include <vector>

#include "platform/Scene.h"
#include "pusher/PusherMain.h"
#include "support/AppDriver.h"
#include "support/TempFolder.h"

namespace medal {
class Rigidbody;
}

namespace medal::testing {

// The app booted straight into the pusher table on a save folder, with a fixed seed, stepped
// headless at 30 frames a second: the real scene, its physics and its screen.
class TableFixture : public AppDriver {
public:
    // `laidOut`: steps until the saved table (or the fresh grid) is on the table.
    explicit TableFixture(const std::filesystem::path& saveFolder, bool laidOut = true);

    Scene& scene() { return *engine().scenes().activeScene(); }
    PusherData& pusherData() { return save().pusherData; }
    int& wallet() { return save().mydata.haveMedal; }
    PusherMain& main() { return Get<PusherMain>(); }

    template <class T>
    T& Get() {
        return *scene().FindObjectOfType<T>(true);
    }

    // Runs one physics step's worth of frames, however the frames fall on the steps.
    void StepPhysics(int steps);

    // Medals now on the table, in pool order.
    std::vector<Rigidbody*> ActiveMedals();
    // A medal at rest at `at`, taken from the pool as the table takes them.
    Rigidbody& PlaceMedal(const Vec3& at);
    // Takes every medal off the table without counting it anywhere: a quiet table for a test.
    void ClearTable();
};

}  // namespace medal::testing
