/*
 * Builds the start screen: logo, loading line and a name window that stays closed until it is
 * needed. BuildNameWindow creates the controls, stores their pointers in SubscribeUserName and
 * routes their events back to it. BuildStartScene then hands that component to StartSetting, which
 * opens the window only if the stored user name is empty. FontManager must exist beforehand,
 * because the loading text asks it for a font.
 */
#include "core/StartScene.h"

#include "core/FontManager.h"
#include "core/LogoScreen.h"
#include "core/StartSetting.h"
#include "core/SubscribeUserName.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/WindowAnimation.h"

namespace medal {

namespace {

// Layout of the start screen and the name window, in design units.
struct StartLayout {
    LogoScreenLayout screen{{0.05f, 0.04f, 0.12f, 1.0f}, {0.0f, 400.0f}, {680.0f, 200.0f}, 120.0f};
    Vec2 loadingPosition{0.0f, -420.0f};
    Vec2 loadingSize{600.0f, 60.0f};
    float loadingFontSize = 34.0f;
    const char* loading = "Now Loading...";

    Vec2 windowSize{640.0f, 520.0f};
    Color windowColor{0.12f, 0.14f, 0.26f, 1.0f};
    Vec2 titlePosition{0.0f, 195.0f};
    Vec2 titleSize{600.0f, 70.0f};
    float titleFontSize = 40.0f;
    const char* title = "ユーザー名登録";
    Vec2 messagePosition{0.0f, 95.0f};
    Vec2 messageSize{600.0f, 110.0f};
    float messageFontSize = 28.0f;
    const char* message = "ランキングに表示する名前を\n入力してください";
    Vec2 inputPosition{0.0f, -25.0f};
    Vec2 inputSize{540.0f, 80.0f};
    Color inputColor{0.03f, 0.04f, 0.1f, 1.0f};  // light text on a dark field
    float inputFontSize = 36.0f;
    const char* placeholder = "名前を入力";
    int nameCharacterLimit = 10;  // characters; fits one line of the ranking board
    Vec2 buttonSize{230.0f, 86.0f};
    float buttonY = -170.0f;
    // Each button's inner edge is at 135 - 230 / 2 = 20 from the centre, which leaves a gap of 40
    // between the two.
    float buttonX = 135.0f;  // either side of the centre
    float buttonFontSize = 34.0f;
    Color okColor{0.2f, 0.6f, 0.3f, 1.0f};
    Color cancelColor{0.45f, 0.45f, 0.5f, 1.0f};
};
constexpr StartLayout kLayout;

SubscribeUserName& BuildNameWindow(GameObject& canvas) {
    GameObject& root = UiFactory::CreateRect(canvas, "SubscribeUserName", UiRectSpec::Fill()).gameObject();
    // The listeners below keep a reference to this component, which sits on the root of the
    // controls that call them.
    SubscribeUserName& window = root.AddComponent<SubscribeUserName>();
    Image& panel = UiFactory::CreateImage(root, "MainWindow", UiRectSpec::At({0.0f, 0.0f}, kLayout.windowSize),
                                          kLayout.windowColor);
    GameObject& main = panel.gameObject();
    // Zero scale keeps the panel out of sight while the records load, though its objects stay
    // active; the show animation opens it.
    main.transform().localScale = Vec3{0.0f};
    WindowAnimation& animation = main.AddComponent<WindowAnimation>();
    animation.Find(WindowAnimation::kShow)->onEnd = [&window] { window.ShowWindowCompleted(); };
    // Clears isSubscribe when the closing animation ends; without this StartSubscribe would keep
    // waiting and the title would not follow.
    animation.Find(WindowAnimation::kClose)->onEnd = [&window] { window.CloseWindowCompleted(); };
    window.mainWindow = &animation;

    UiFactory::CreateText(main, "Title", UiRectSpec::At(kLayout.titlePosition, kLayout.titleSize), kLayout.title,
                          kLayout.titleFontSize);
    UiFactory::CreateText(main, "Message", UiRectSpec::At(kLayout.messagePosition, kLayout.messageSize),
                          kLayout.message, kLayout.messageFontSize);
    InputField& input = UiFactory::CreateInputField(main, "InputField",
                                                    UiRectSpec::At(kLayout.inputPosition, kLayout.inputSize),
                                                    kLayout.inputColor, kLayout.inputFontSize, kLayout.placeholder);
    input.characterLimit = kLayout.nameCharacterLimit;
    // Off until the show animation has ended, when ShowWindowCompleted turns it on.
    input.interactable = false;
    // The new text is ignored here because TextChanged reads it from the field itself.
    input.onValueChanged.AddListener([&window](const std::string&) { window.TextChanged(); });
    window.inputField = &input;

    Button& ok = UiFactory::CreateButton(main, "OkButton", UiRectSpec::At({-kLayout.buttonX, kLayout.buttonY}, kLayout.buttonSize),
                                         kLayout.okColor, "OK", kLayout.buttonFontSize);
    // Unlike the cancel button, this one stays off after opening; TextChanged turns it on with the
    // first character and off when the field is emptied again.
    ok.interactable = false;
    ok.onClick.AddListener([&window] { window.OK_ButtonPush(); });
    window.okButton = &ok;
    Button& cancel = UiFactory::CreateButton(main, "CancelButton",
                                             UiRectSpec::At({kLayout.buttonX, kLayout.buttonY}, kLayout.buttonSize),
                                             kLayout.cancelColor, "キャンセル", kLayout.buttonFontSize);
    cancel.interactable = false;
    cancel.onClick.AddListener([&window] { window.CancelButtonPush(); });
    window.cancelButton = &cancel;
    return window;
}

}  // namespace

void BuildStartScene(Scene& scene) {
    GameObject& canvas = BuildLogoScreen(scene, kLayout.screen);
    UiFactory::CreateText(canvas, "Loading", UiRectSpec::At(kLayout.loadingPosition, kLayout.loadingSize),
                          kLayout.loading, kLayout.loadingFontSize,
                          FontManager::I()->GetFontAsset(FontManager::AssetType::Blacksmith));

    SubscribeUserName& nameWindow = BuildNameWindow(canvas);
    // The pointer is set right after the component is added; StartSetting reads it only after its
    // two-second wait and the loading of the records.
    scene.CreateObject("StartSetting").AddComponent<StartSetting>().subscribeUserName = &nameWindow;
}

}  // namespace medal
