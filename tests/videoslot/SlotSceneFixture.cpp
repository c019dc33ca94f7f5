#include "SlotSceneFixture.h"

#include <fstream>
#include <random>

#include <gtest/gtest.h>

#include "app/ResidentObject.h"
#include "app/SceneRegistry.h"
#include "core/SceneType.h"
#include "platform/DeviceClock.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiTestDriver.h"
#include "videoslot/VS_Main.h"
#include "videoslot/VS_RewardAd.h"

namespace medal::test {

SlotSceneFixture::SlotSceneFixture(DaylyEvent::Week today) : day(today) {
    std::random_device device;
    folder_ = std::filesystem::path(::testing::TempDir()) / ("medal-slot-" + std::to_string(device()));
    std::filesystem::create_directories(folder_);
    Random::Seed(20270103);
    VS_RewardAd::ResetRewardCount();
    DeviceClock::SetSource([this]() -> std::optional<std::tm> {
        std::tm now{};
        now.tm_year = 127;
        now.tm_wday = static_cast<int>(day);
        now.tm_hour = 12;
        return now;
    });
    for (SceneEntry& entry : AppScenes()) engine_.scenes().Register(std::move(entry.info));
}

SlotSceneFixture::~SlotSceneFixture() {
    DeviceClock::SetSource({});
    VS_RewardAd::ResetRewardCount();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void SlotSceneFixture::WriteFile(std::string_view name, std::string_view text) const {
    std::ofstream out(folder_ / name, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

void SlotSceneFixture::Load() {
    CreateResidentObject(folder_);
    if (beforeScene) beforeScene();
    engine_.scenes().LoadScene(static_cast<int>(SceneType::VideoSlot));
    engine_.scenes().ApplyPendingLoad();
    // The weekday is looked up on the title; a game started straight in the scene reads it now.
    DaylyEvent::I()->week = day;
    StepUntil([this] { return save().allLoadFlag && !main().gameFlag; }, 5.0f);
    StepFrames(30);
}

VS_Main& SlotSceneFixture::main() { return *engine_.scenes().activeScene()->FindObjectOfType<VS_Main>(); }

void SlotSceneFixture::StepFrames(int n) {
    for (int i = 0; i < n; ++i) engine_.RunFrame(kFrame);
}

bool SlotSceneFixture::StepUntil(const std::function<bool()>& done, float maxSeconds) {
    for (float t = 0.0f; t < maxSeconds; t += kFrame) {
        if (done()) return true;
        engine_.RunFrame(kFrame);
    }
    return done();
}

bool SlotSceneFixture::Press(std::string_view path) {
    GameObject* object = UiTestDriver::Find(path);
    Selectable* control = object ? object->GetComponent<Selectable>() : nullptr;
    const bool reachable =
        control && object->activeInHierarchy() && control->IsInteractable() &&
        UiEventSystem::Raycast(RectTransform::Placement(*object).canvasRect().center()).handler == control;
    const long long clicks = UiEventSystem::clickCount();
    const UiPressResult result = UiTestDriver::Press(engine_, path);
    // A button that hides itself (the start button hides with the bet controls) is forgotten by
    // the driver as it goes; the click count still shows that it was pressed.
    return result.clicked || (reachable && UiEventSystem::clickCount() == clicks + 1);
}

bool SlotSceneFixture::Interactable(std::string_view path) {
    const GameObject* object = UiTestDriver::Find(path);
    const Selectable* control = object ? object->GetComponent<Selectable>() : nullptr;
    return control && object->activeInHierarchy() && control->IsInteractable();
}

bool SlotSceneFixture::PressWhenReady(std::string_view path, float maxSeconds) {
    return StepUntil([path] { return Interactable(path); }, maxSeconds) && Press(path);
}

bool SlotSceneFixture::Active(std::string_view path) {
    const GameObject* object = UiTestDriver::Find(path);
    return object && object->activeInHierarchy();
}

}  // namespace medal::test
