#include "CoreFixture.h"

#include <fstream>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "app/SceneRegistry.h"
#include "core/FadeManager.h"
#include "app/ResidentObject.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEventSystem.h"

namespace medal::testing {

namespace {
constexpr std::uint64_t kSeed = 20260101;
}

TempFolder::TempFolder() {
    std::random_device device;
    path_ = std::filesystem::path(::testing::TempDir()) / ("medal-core-" + std::to_string(device()));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(path_, ignored);
}

void TempFolder::Write(std::string_view name, std::string_view bytes) const {
    std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TempFolder::Read(std::string_view name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool TempFolder::Has(std::string_view name) const { return std::filesystem::exists(path_ / name); }

CoreFixture::CoreFixture(const std::filesystem::path& saveFolder, SceneType first) {
    Random::Seed(kSeed);
    for (SceneEntry& entry : AppScenes()) engine_.scenes().Register(std::move(entry.info));
    CreateResidentObject(saveFolder);
    engine_.scenes().LoadScene(static_cast<int>(first));
    engine_.scenes().ApplyPendingLoad();
}

CoreFixture::~CoreFixture() = default;

SceneType CoreFixture::activeScene() const { return FadeManager::I()->activeScene; }

void CoreFixture::StepFrames(int n) {
    for (int i = 0; i < n; ++i) engine_.RunFrame(kFrame);
}

void CoreFixture::StepSeconds(float seconds) { StepFrames(static_cast<int>(seconds / kFrame + 0.5f)); }

bool CoreFixture::StepUntil(const std::function<bool()>& done, float maxSeconds) {
    for (float t = 0.0f; t < maxSeconds; t += kFrame) {
        if (done()) return true;
        engine_.RunFrame(kFrame);
    }
    return done();
}

UiPressResult CoreFixture::Press(std::string_view path) {
    GameObject* object = UiTestDriver::Find(path);
    Selectable* control = object ? object->GetComponent<Selectable>() : nullptr;
    const bool reachable =
        control && object->activeInHierarchy() && control->IsInteractable() &&
        UiEventSystem::Raycast(RectTransform::Placement(*object).canvasRect().center()).handler == control;
    const long long clicks = UiEventSystem::clickCount();
    UiPressResult result = UiTestDriver::Press(engine_, path);
    // The driver asks which control took the last click, and a button that closes its own window
    // is forgotten there as it goes; the click count still shows that it was pressed.
    if (!result.clicked && reachable && UiEventSystem::clickCount() == clicks + 1) result = {true, {}};
    return result;
}

bool CoreFixture::ReachTitle() {
    return StepUntil([this] { return activeScene() == SceneType::Title && !FadeManager::I()->fadeFlag; });
}

bool CoreFixture::ReachIdleTitle() {
    if (!ReachTitle()) return false;
    const auto ready = [](std::string_view path) {
        const GameObject* o = UiTestDriver::Find(path);
        const Selectable* s = o ? o->GetComponent<Selectable>() : nullptr;
        return s && o->activeInHierarchy() && s->IsInteractable();
    };
    // The daily event window opens by itself on the first visit of a run.
    if (!StepUntil([&] { return ready("DaylyEventWindow/CloseButton") || ready("PusherButton"); }, 5.0f)) return false;
    if (ready("DaylyEventWindow/CloseButton") && !Press("DaylyEventWindow/CloseButton").clicked) return false;
    return StepUntil([&] { return ready("PusherButton"); }, 5.0f);
}

bool CoreFixture::ReachPusher() {
    if (!ReachIdleTitle() || !Press("PusherButton").clicked) return false;
    return StepUntil([this] { return activeScene() == SceneType::Pusher && !FadeManager::I()->fadeFlag; });
}

}  // namespace medal::testing
