#include "core/FadeManager.h"

#include <algorithm>

#include "core/SaveLoad.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace medal {

namespace {
// A stored game speed far beyond any the options offer would make one frame simulate minutes of
// physics; it is held to this many times normal speed.
constexpr float kMaxGameSpeed = 10.0f;
}  // namespace

void FadeManager::Start() {
    mainCanvas->SetEnabled(true);
    SceneManager& scenes = Engine::current().scenes();
    scenes.activeSceneChanged.push_back([this](int prev, int next) { OnActiveSceneChanged(prev, next); });
    const Scene* active = scenes.activeScene();
    activeScene = active ? static_cast<SceneType>(active->index()) : SceneType::Null;
}

void FadeManager::OnActiveSceneChanged(int, int) { changeFlag = true; }

void FadeManager::StartFade(SceneType toScene, float inWait, float outWait, float inTime, float outTime) {
    if (fadeFlag) return;
    fadeFlag = true;
    fadeImage->raycastTarget = true;
    StartRoutine(Fade(toScene, inWait, outWait, inTime, outTime));
}

Routine<> FadeManager::Fade(SceneType toScene, float inWait, float outWait, float inTime, float outTime) {
    co_await Wait(inWait);
    co_await FadeCover(1.0f, inTime);
    co_await Wait(outWait);
    if (toScene != SceneType::Null) co_await LoadScene(toScene);
    co_await FadeCover(0.0f, outTime);
    fadeFlag = false;
    fadeImage->raycastTarget = false;
}

Routine<> FadeManager::FadeCover(float alpha, float seconds) {
    Image* cover = fadeImage;
    // Real time, so that a fade out of a paused game still ends.
    const Tween tween = TweenManager::I()
                            .ToAlpha(
                                cover, [cover] { return cover->color; },
                                [cover](const Color& c) { cover->color = c; }, alpha, seconds)
                            .SetUpdate(true)
                            .SetTarget(cover);
    co_await WaitWhile([tween] { return tween.IsPlaying(); });
    // A tween killed from outside leaves the cover where it stopped; the fade still ends as asked.
    cover->color.a = alpha;
}

Routine<> FadeManager::LoadScene(SceneType toScene) {
    SceneManager& scenes = Engine::current().scenes();
    // A scene this build does not have would never become active and leave the screen covered
    // for good; the fade uncovers the scene the player is in instead.
    if (!scenes.Info(static_cast<int>(toScene))) co_return;
    if (showMenuBanner) showMenuBanner(toScene != SceneType::Title);
    scenes.LoadScene(static_cast<int>(toScene));
    co_await WaitUntil([this] { return changeFlag; });
    co_await EndOfFrame();
    changeFlag = false;
    activeScene = toScene;
    Time::SetTimeScale(std::clamp(SaveLoad::I()->optionData.gameSpeed, 0.0f, kMaxGameSpeed));
}

}  // namespace medal
