/*
 * Builds the resident object: a root with one child per manager, plus a canvas holding the
 * corrupt-file window and the fade cover. The returned prefab only stores the recipe; the objects
 * come into being when its function runs on a scene. The managers are made first, because the
 * canvas parts are then wired into SaveLoad and FadeManager through plain pointers. Those pointers
 * stay valid because the canvas hangs under the same root as the managers, which SaveLoad keeps
 * across scene loads.
 */
#include "core/SingletonTemplate.h"

#include "core/DaylyEvent.h"
#include "core/FadeManager.h"
#include "core/FontManager.h"
#include "core/MaterialManager.h"
#include "core/PrefabManager.h"
#include "core/SaveLoad.h"
#include "core/SoundManager.h"
#include "core/TimeManager.h"
#include "platform/Scene.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace medal {

namespace {

// Layout of the resident canvas, in design units.
struct ResidentLayout {
    int canvasOrder = 1000;  // above every scene's canvas: the cover hides all of them
    Color coverColor{0.0f, 0.0f, 0.0f, 0.0f};  // black, clear until a fade starts
    Color dimmer{0.0f, 0.0f, 0.0f, 0.6f};  // behind the corrupt-file window
    Vec2 panelSize{640.0f, 620.0f};
    Color panelColor{0.1f, 0.12f, 0.22f, 1.0f};
    Vec2 messagePosition{0.0f, 70.0f};
    Vec2 messageSize{580.0f, 400.0f};
    float messageFontSize = 30.0f;
    Vec2 buttonSize{250.0f, 90.0f};
    float buttonY = -225.0f;
    // The start button sits at -145 and the close button at +145; 290 between them less a width of
    // 250 leaves a gap of 40.
    float buttonX = 145.0f;  // either side of the centre
    float buttonFontSize = 34.0f;
    Color startColor{0.2f, 0.6f, 0.3f, 1.0f};
    Color closeColor{0.55f, 0.2f, 0.2f, 1.0f};
    const char* startLabel = "スタート";
    const char* closeLabel = "終了";
};
constexpr ResidentLayout kLayout;

GameObject& Child(GameObject& parent, const char* name) {
    return parent.scene().CreateObject(name, &parent.transform());
}

void BuildErrorWindow(GameObject& canvas, SaveLoad& save) {
    // The dimmer is the window's root, so switching this one object on or off takes the panel,
    // message and buttons with it.
    Image& dimmer = UiFactory::CreateImage(canvas, "ErrorWindow", UiRectSpec::Fill(), kLayout.dimmer);
    GameObject& window = dimmer.gameObject();
    Image& panel = UiFactory::CreateImage(window, "Panel", UiRectSpec::At({0.0f, 0.0f}, kLayout.panelSize),
                                          kLayout.panelColor);
    // Left empty here; ShowError writes the message for the damaged record before it opens the
    // window.
    save.errorText = &UiFactory::CreateText(panel.gameObject(), "ErrorText",
                                            UiRectSpec::At(kLayout.messagePosition, kLayout.messageSize), "",
                                            kLayout.messageFontSize);
    Button& start = UiFactory::CreateButton(panel.gameObject(), "StartButton",
                                            UiRectSpec::At({-kLayout.buttonX, kLayout.buttonY}, kLayout.buttonSize),
                                            kLayout.startColor, kLayout.startLabel, kLayout.buttonFontSize);
    // Capturing `save` by reference is sound because the button and SaveLoad live under the same
    // root.
    start.onClick.AddListener([&save] { save.StartButtonPush(); });
    Button& close = UiFactory::CreateButton(panel.gameObject(), "CloseButton",
                                            UiRectSpec::At({kLayout.buttonX, kLayout.buttonY}, kLayout.buttonSize),
                                            kLayout.closeColor, kLayout.closeLabel, kLayout.buttonFontSize);
    close.onClick.AddListener([&save] { save.CloseButtonPush(); });
    window.SetActive(false);
    // LoadFile reads this window's active state to hold back the next record, and ShowError opens
    // it, both without a null check, so it must be set before loading runs.
    save.errorWindowRectTF = &window;
}

// Music and effects get separate sources, so looping applies to the music alone.
void BuildSound(GameObject& object, SoundManager& sound) {
    AudioSource& bgm = Child(object, "BGM").AddComponent<AudioSource>();
    bgm.music = true;
    bgm.loop = true;
    sound.bgmSource = &bgm;
    sound.seSource = &Child(object, "SE").AddComponent<AudioSource>();
}

}  // namespace

Prefab SingletonTemplate(const std::filesystem::path& saveFolder) {
    // The folder is captured by value, since the prefab can outlive the caller's argument.
    return Prefab{"Singleton", [saveFolder](Scene& scene) -> GameObject& {
                      GameObject& root = scene.CreateObject("Singleton");
                      SaveLoad& save = Child(root, "SaveLoad").AddComponent<SaveLoad>(saveFolder);
                      FadeManager& fade = Child(root, "FadeManager").AddComponent<FadeManager>();
                      GameObject& soundObject = Child(root, "SoundManager");
                      BuildSound(soundObject, soundObject.AddComponent<SoundManager>());
                      Child(root, "MaterialManager").AddComponent<MaterialManager>();
                      Child(root, "FontManager").AddComponent<FontManager>();
                      Child(root, "TimeManager").AddComponent<TimeManager>();
                      Child(root, "PrefabManager").AddComponent<PrefabManager>();
                      Child(root, "DaylyEvent").AddComponent<DaylyEvent>();

                      Canvas& canvas = UiFactory::CreateCanvas(scene, "MainCanvas", kLayout.canvasOrder);
                      // Under the root, the canvas survives scene changes together with the
                      // managers that point into it.
                      canvas.gameObject().transform().SetParent(&root.transform(), false);
                      // Shown from the first scene on, by the fade manager.
                      canvas.SetEnabled(false);
                      // FadeManager::Start enables the canvas through this pointer unchecked, so
                      // it must be set by then.
                      fade.mainCanvas = &canvas;
                      BuildErrorWindow(canvas.gameObject(), save);
                      Image& cover = UiFactory::CreateImage(canvas.gameObject(), "FadeImage", UiRectSpec::Fill(),
                                                            kLayout.coverColor);
                      // Even fully clear, a full-screen image that took touches would block the
                      // controls beneath it; StartFade turns this on and the end of the fade turns
                      // it off again.
                      cover.raycastTarget = false;
                      fade.fadeImage = &cover;
                      return root;
                  }};
}

}  // namespace medal
