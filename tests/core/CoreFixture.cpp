/*
 * Walks the booted app from its start scene to the title and the pusher by pressing real buttons,
 * each step building on the one before and returning false if a wait or press fails.
 */
#include "CoreFixture.h"

#include "core/FadeManager.h"

namespace medal::testing {

CoreFixture::CoreFixture(const std::filesystem::path& saveFolder, SceneType first) : AppDriver(20260101, 30.0f) {
    Boot(saveFolder, first);
}

SceneType CoreFixture::activeScene() const { return FadeManager::I()->activeScene; }

bool CoreFixture::ReachTitle() {
    // The scene becomes active while the cover is still up, so the fade must end too.
    return StepUntil([this] { return activeScene() == SceneType::Title && !FadeManager::I()->fadeFlag; });
}

bool CoreFixture::ReachIdleTitle() {
    if (!ReachTitle()) return false;
    // The daily event window opens by itself on the first visit of a run.
    if (!StepUntil([] { return Interactable("DaylyEventWindow/CloseButton") || Interactable("PusherButton"); }, 5.0f)) return false;
    // The wait above ends on either button, so the window is closed only if it did open.
    if (Interactable("DaylyEventWindow/CloseButton") && !Press("DaylyEventWindow/CloseButton")) return false;
    return StepUntil([] { return Interactable("PusherButton"); }, 5.0f);
}

bool CoreFixture::ReachPusher() {
    if (!ReachIdleTitle() || !Press("PusherButton")) return false;
    return StepUntil([this] { return activeScene() == SceneType::Pusher && !FadeManager::I()->fadeFlag; });
}

}  // namespace medal::testing
