#include "core/StartSetting.h"

#include <algorithm>

#include "core/FadeManager.h"
#include "core/SaveLoad.h"
#include "core/SubscribeUserName.h"
#include "platform/Engine.h"
#include "platform/Screen.h"

namespace medal {

namespace {
// Frames per second until the stored options set their own.
constexpr int kStartFrameRate = 30;
// Seconds the start screen shows at least, also when the records load at once.
constexpr float kStartWait = 2.0f;
// Tallest picture rendered, in pixels; taller screens are drawn smaller and scaled up.
constexpr float kMaxRenderHeight = 1024.0f;
}  // namespace

void StartSetting::Start() { StartRoutine(Setting()); }

void StartSetting::ApplyRenderResolution() {
    if (Screen::height() <= 0) return;
    const float s = std::min(kMaxRenderHeight / static_cast<float>(Screen::height()), 1.0f);
    Screen::SetResolution(static_cast<int>(s * static_cast<float>(Screen::width())),
                          static_cast<int>(s * static_cast<float>(Screen::height())));
}

Routine<> StartSetting::Setting() {
    Engine::current().targetFrameRate = kStartFrameRate;
    ApplyRenderResolution();
    co_await Wait(kStartWait);
    SaveLoad* save = SaveLoad::I();
    co_await WaitUntil([save] { return save->allLoadFlag; });
    if (save->mydata.userName.empty()) co_await subscribeUserName->StartSubscribe();
    FadeManager::I()->StartFade(SceneType::Title, 0.0f, 0.0f, 1.0f, 1.0f);
}

}  // namespace medal
