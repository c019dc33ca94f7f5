/*
 * Boots the app for the front-end tests and walks it to the places where they start. The helpers
 * build on each other in the order title, pusher, menu, options, and each returns false as soon as
 * a step is not reached in time, so callers should assert the result.
 */
#include "FrontFixture.h"

#include "core/FadeManager.h"
#include "frontend/OptionManager.h"
#include "frontend/TitleMain.h"

namespace medal::testing {

FrontFixture::FrontFixture(const std::filesystem::path& saveFolder, SceneType first, DaylyEvent::Week today)
    : AppDriver(20270103, 30.0f), day(today) {
    // A static flag that survives from the previous fixture in the process, so it is cleared
    // before Boot runs the title.
    TitleMain::firstShowFlag = false;
    FixWeekday(day);
    Boot(saveFolder, first);
}

SceneType FrontFixture::activeScene() const { return FadeManager::I()->activeScene; }

bool FrontFixture::ReachIdleTitle() {
    return PressWhenReady("DaylyEventWindow/CloseButton", 5.0f) && StepUntil([] { return Interactable("DaylyButton"); });
}

bool FrontFixture::ReachPusher() {
    if (!Press("PusherButton")) return false;
    // The new scene becomes active while the fade is still running, so both conditions are needed.
    return StepUntil([this] { return activeScene() == SceneType::Pusher && !FadeManager::I()->fadeFlag; });
}

bool FrontFixture::OpenMenu() {
    return PressWhenReady("Banner/MenuButton", 5.0f) && StepUntil([] { return Interactable("MenuWindow/CloseButton"); });
}

bool FrontFixture::OpenOptions() {
    return Press("MenuWindow/OptionButton") && StepUntil([] { return OptionManager::I()->optionFlag; });
}

}  // namespace medal::testing
