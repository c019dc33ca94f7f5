/*
 * Builds a placeholder scene from one table of layout constants: a camera, a background, a message
 * and a single button. Building it also starts the scene's music. Nothing else happens until the
 * button is pushed, which saves, starts the fade to the title and plays the click sound.
 * SoundManager must exist when the scene is built, SaveLoad and FadeManager by the time of the
 * push.
 */
#include "core/PusherPendingScene.h"

#include "core/CameraAspect.h"
#include "core/FadeManager.h"
#include "core/SaveLoad.h"
#include "core/SoundManager.h"
#include "platform/Scene.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace medal {

namespace {

struct PendingLayout {
    Color background{0.03f, 0.08f, 0.1f, 1.0f};
    Vec2 messagePosition{0.0f, 120.0f};
    Vec2 messageSize{640.0f, 200.0f};
    float messageFontSize = 40.0f;
    const char* message = "メダルプッシャーは\n準備中です";
    Vec2 buttonPosition{0.0f, -220.0f};
    Vec2 buttonSize{400.0f, 110.0f};
    Color buttonColor{0.3f, 0.35f, 0.6f, 1.0f};
    float buttonFontSize = 40.0f;
    const char* buttonLabel = "タイトルへ";
};
constexpr PendingLayout kLayout;

}  // namespace

void BuildPusherPendingScene(Scene& scene) {
    GameObject& cameraObject = scene.CreateObject("Main Camera");
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.backgroundColor = kLayout.background;
    cameraObject.AddComponent<CameraAspect>().targetCamera = &camera;

    GameObject& canvas = UiFactory::CreateCanvas(scene, "Canvas").gameObject();
    UiFactory::CreateImage(canvas, "Background", UiRectSpec::Fill(), kLayout.background);
    UiFactory::CreateText(canvas, "Message", UiRectSpec::At(kLayout.messagePosition, kLayout.messageSize),
                          kLayout.message, kLayout.messageFontSize);
    Button& back = UiFactory::CreateButton(canvas, "TitleButton",
                                           UiRectSpec::At(kLayout.buttonPosition, kLayout.buttonSize),
                                           kLayout.buttonColor, kLayout.buttonLabel, kLayout.buttonFontSize);
    // Captures nothing and looks the singletons up at each push, so it holds no reference to this
    // function's locals.
    back.onClick.AddListener([] {
        // AllSave picks the scene's records by FadeManager's activeScene, which changes only once
        // the title has loaded.
        SaveLoad::I()->AllSave();
        // No waits, then one second to cover and one to uncover; a call during a running fade is
        // ignored.
        FadeManager::I()->StartFade(SceneType::Title, 0.0f, 0.0f, 1.0f, 1.0f);
        SoundManager::I()->SE_Play(SE_Code::ボタン, 1.0f);
    });
    // The game scene's own track, as the pusher game will play it.
    SoundManager::I()->BGM_Play(BGM_Code::プッシャー);
}

}  // namespace medal
