#include "FrontFixture.h"

#include <fstream>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "app/SceneRegistry.h"
#include "core/FadeManager.h"
#include "app/ResidentObject.h"
#include "frontend/OptionManager.h"
#include "frontend/TitleMain.h"
#include "platform/DeviceClock.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEventSystem.h"

namespace medal::testing {

namespace {
constexpr std::uint64_t kSeed = 20270103;
}

SaveFolder::SaveFolder() {
    std::random_device device;
    path_ = std::filesystem::path(::testing::TempDir()) / ("medal-front-" + std::to_string(device()));
    std::filesystem::create_directories(path_);
}

SaveFolder::~SaveFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void SaveFolder::Write(std::string_view name, std::string_view text) const {
    std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

std::string SaveFolder::Read(std::string_view name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool SaveFolder::Has(std::string_view name) const { return std::filesystem::exists(path_ / name); }

FrontFixture::FrontFixture(const std::filesystem::path& saveFolder, SceneType first, DaylyEvent::Week today) : day(today) {
    Random::Seed(kSeed);
    TitleMain::firstShowFlag = false;
    // The clock says `day` as the device would, and cannot tell while `day` is None.
    DeviceClock::SetSource([this]() -> std::optional<std::tm> {
        if (day == DaylyEvent::Week::None) return std::nullopt;
        std::tm local{};
        local.tm_wday = static_cast<int>(day);
        return local;
    });
    for (SceneEntry& entry : AppScenes()) engine_.scenes().Register(std::move(entry.info));
    CreateResidentObject(saveFolder);
    engine_.scenes().LoadScene(static_cast<int>(first));
    engine_.scenes().ApplyPendingLoad();
}

FrontFixture::~FrontFixture() { DeviceClock::SetSource({}); }

SceneType FrontFixture::activeScene() const { return FadeManager::I()->activeScene; }

void FrontFixture::StepFrames(int n) {
    for (int i = 0; i < n; ++i) engine_.RunFrame(kFrame);
}

void FrontFixture::StepSeconds(float seconds) { StepFrames(static_cast<int>(seconds / kFrame + 0.5f)); }

bool FrontFixture::StepUntil(const std::function<bool()>& done, float maxSeconds) {
    for (float t = 0.0f; t < maxSeconds; t += kFrame) {
        if (done()) return true;
        engine_.RunFrame(kFrame);
    }
    return done();
}

bool FrontFixture::Active(std::string_view path) {
    const GameObject* object = UiTestDriver::Find(path);
    return object && object->activeInHierarchy();
}

bool FrontFixture::Interactable(std::string_view path) {
    const GameObject* object = UiTestDriver::Find(path);
    const Selectable* control = object ? object->GetComponent<Selectable>() : nullptr;
    return control && object->activeInHierarchy() && control->IsInteractable();
}

bool FrontFixture::Press(std::string_view path) {
    GameObject* object = UiTestDriver::Find(path);
    Selectable* control = object ? object->GetComponent<Selectable>() : nullptr;
    const bool reachable =
        control && object->activeInHierarchy() && control->IsInteractable() &&
        UiEventSystem::Raycast(RectTransform::Placement(*object).canvasRect().center()).handler == control;
    const long long clicks = UiEventSystem::clickCount();
    const UiPressResult result = UiTestDriver::Press(engine_, path);
    // A button that closes its own window is forgotten by the driver as it goes; the click count
    // still shows that it was pressed.
    return result.clicked || (reachable && UiEventSystem::clickCount() == clicks + 1);
}

bool FrontFixture::PressWhenReady(std::string_view path, float maxSeconds) {
    const std::string p(path);
    return StepUntil([&p] { return Interactable(p); }, maxSeconds) && Press(path);
}

bool FrontFixture::ReachIdleTitle() {
    return PressWhenReady("DaylyEventWindow/CloseButton") && StepUntil([] { return Interactable("DaylyButton"); });
}

bool FrontFixture::ReachPusher() {
    if (!Press("PusherButton")) return false;
    return StepUntil([this] { return activeScene() == SceneType::Pusher && !FadeManager::I()->fadeFlag; });
}

bool FrontFixture::OpenMenu() {
    return PressWhenReady("Banner/MenuButton") && StepUntil([] { return Interactable("MenuWindow/CloseButton"); });
}

bool FrontFixture::OpenOptions() {
    return Press("MenuWindow/OptionButton") && StepUntil([] { return OptionManager::I()->optionFlag; });
}

}  // namespace medal::testing
