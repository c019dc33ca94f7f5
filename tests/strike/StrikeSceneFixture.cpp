#include "StrikeSceneFixture.h"

#include <random>

#include <gtest/gtest.h>

#include "app/ResidentObject.h"
#include "app/SceneRegistry.h"
#include "core/SceneType.h"
#include "platform/DeviceClock.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiTestDriver.h"
#include "strike/StrikeClun.h"
#include "strike/StrikeGameRewardAd.h"
#include "strike/StrikeMain.h"
#include "strike/StrikeUI.h"

namespace medal::test {

StrikeSceneFixture::StrikeSceneFixture(DaylyEvent::Week today) : day(today) {
    std::random_device device;
    folder_ = std::filesystem::path(::testing::TempDir()) / ("medal-strike-" + std::to_string(device()));
    std::filesystem::create_directories(folder_);
    Random::Seed(20270103);
    StrikeGameRewardAd::ResetRewardCount();
    DeviceClock::SetSource([this]() -> std::optional<std::tm> {
        std::tm now{};
        now.tm_year = 127;
        now.tm_wday = static_cast<int>(day);
        now.tm_hour = 12;
        return now;
    });
    for (SceneEntry& entry : AppScenes()) engine_.scenes().Register(std::move(entry.info));
}

StrikeSceneFixture::~StrikeSceneFixture() {
    DeviceClock::SetSource({});
    StrikeGameRewardAd::ResetRewardCount();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void StrikeSceneFixture::Load() {
    CreateResidentObject(folder_);
    if (beforeScene) beforeScene();
    engine_.scenes().LoadScene(static_cast<int>(SceneType::Strike));
    engine_.scenes().ApplyPendingLoad();
    // The weekday is looked up on the title; a game started straight in the scene reads it now.
    DaylyEvent::I()->week = day;
    StepUntil([this] { return save().allLoadFlag; }, 5.0f);
    StepFrames(30);
}

StrikeMain& StrikeSceneFixture::main() { return *engine_.scenes().activeScene()->FindObjectOfType<StrikeMain>(); }
StrikeUI& StrikeSceneFixture::ui() { return *engine_.scenes().activeScene()->FindObjectOfType<StrikeUI>(); }

void StrikeSceneFixture::StepFrames(int n) {
    for (int i = 0; i < n; ++i) engine_.RunFrame(kFrame);
}

bool StrikeSceneFixture::StepUntil(const std::function<bool()>& done, float maxSeconds) {
    for (float t = 0.0f; t < maxSeconds; t += kFrame) {
        if (done()) return true;
        engine_.RunFrame(kFrame);
    }
    return done();
}

bool StrikeSceneFixture::Press(std::string_view path) {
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

bool StrikeSceneFixture::Active(std::string_view path) {
    const GameObject* object = UiTestDriver::Find(path);
    return object && object->activeInHierarchy();
}

void StrikeSceneFixture::StartGame() {
    ASSERT_TRUE(Press("StartButton"));
    ASSERT_TRUE(StepUntil([this] { return main().gameFlag; }, 2.0f));
}

GameObject& StrikeSceneFixture::AddBall(const Vec3& at) {
    StrikeMain& m = main();
    GameObject& ball = m.gameObject().scene().Instantiate(m.ballPrefab);
    ball.transform().SetPosition(at);
    ball.SetActive(true);
    m.useBallList.push_back(ObjectHandle(ball));
    return ball;
}

}  // namespace medal::test
