#pragma once
#include <filesystem>

#include "support/AppDriver.h"
#include "support/TempFolder.h"

namespace medal::testing {

// The app with its front end as it runs, started on `first` (the title unless told) on a save
// folder, with a fixed seed and a fake clock that says `day`, stepped headless at 30 frames a
// second. Each fixture is a fresh run of the app: the daily window has not been shown yet.
class FrontFixture : public AppDriver {
public:
    explicit FrontFixture(const std::filesystem::path& saveFolder, SceneType first = SceneType::Title,
                          DaylyEvent::Week day = DaylyEvent::Week::Wednesday);

    SceneType activeScene() const;
    // The day the fake clock gives from now on.
    DaylyEvent::Week day = DaylyEvent::Week::Wednesday;

    // From the start of the run on the title: closes the daily window that opens by itself.
    bool ReachIdleTitle();
    // From the idle title: enters the pusher and waits until its fade has ended.
    bool ReachPusher();
    // In a game scene: opens the pause menu and waits until its buttons are alive.
    bool OpenMenu();
    // From the open menu: opens the options and waits until they are usable.
    bool OpenOptions();
};

}  // namespace medal::testing
