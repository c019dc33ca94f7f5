/*
 * Builds the title from the logo screen and one button, whose click starts the fade to the pusher
 * scene and plays a sound. SoundManager must already exist, since the music is stopped during
 * building.
 */
#include "core/TitleScene.h"

#include "core/FadeManager.h"
#include "core/LogoScreen.h"
#include "core/SoundManager.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiFactory.h"

namespace medal {

namespace {

struct TitleLayout {
    // The braces fill LogoScreenLayout by position, so a change in its member order changes what
    // these values mean.
    LogoScreenLayout screen{{0.08f, 0.03f, 0.14f, 1.0f}, {0.0f, 300.0f}, {680.0f, 220.0f}, 160.0f};
    Vec2 buttonPosition{0.0f, -200.0f};
    Vec2 buttonSize{460.0f, 120.0f};
    Color buttonColor{0.75f, 0.45f, 0.1f, 1.0f};
    float buttonFontSize = 44.0f;
    const char* buttonLabel = "メダルプッシャー";
};
constexpr TitleLayout kLayout;

}  // namespace

void BuildTitleScene(Scene& scene) {
    GameObject& canvas = BuildLogoScreen(scene, kLayout.screen);

    Button& pusher = UiFactory::CreateButton(canvas, "PusherButton",
                                             UiRectSpec::At(kLayout.buttonPosition, kLayout.buttonSize),
                                             kLayout.buttonColor, kLayout.buttonLabel, kLayout.buttonFontSize);
    // Looks the managers up at click time, so nothing is captured.
    pusher.onClick.AddListener([] {
        FadeManager::I()->StartFade(SceneType::Pusher, 0.0f, 3.0f, 1.0f, 1.0f);
        SoundManager::I()->SE_Play(SE_Code::ゲームスタート, 1.0f);
    });
    // The title has no music of its own.
    SoundManager::I()->BGM_Stop();
}

}  // namespace medal
