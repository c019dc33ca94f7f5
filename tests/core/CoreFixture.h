#pragma once
#include <filesystem>

#include "support/AppDriver.h"
#include "support/TempFolder.h"

namespace medal::testing {

// The app as it boots: the resident object on a save folder, the app's scenes, a fixed seed,
// stepped headless frame by frame at 30 frames a second.
class CoreFixture : public AppDriver {
public:
    explicit CoreFixture(const std::filesystem::path& saveFolder, SceneType first = SceneType::Start);

    SceneType activeScene() const;
    void LoseFocus() { engine().SendApplicationFocus(false); }

    // From a start with a stored name: waits out the start scene and the fade to the title.
    bool ReachTitle();
    // As ReachTitle, then closes the daily event window that opens there by itself, until the
    // title's buttons can be pressed.
    bool ReachIdleTitle();
    // From the title: presses the pusher button and waits until the pusher scene is active.
    bool ReachPusher();
};

}  // namespace medal::testing
