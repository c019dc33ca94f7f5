/*
 * Builds a side game's help window in a closed state and moves it between closed and open. Opening
 * runs from ShowWindow through the show animation to ShowWindowCompleted, and closing from
 * CloseButtonPush through the close animation to CloseWindowCompleted. Build links these halves
 * through the animations' end callbacks, so input is enabled only after the window has finished
 * opening.
 */
#include "frontend/SubGameHelp.h"

#include "core/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/WindowAnimation.h"

namespace medal {

namespace {

// Layout of the help window, in design units.
struct HelpLayout {
    Color dimmer{0.0f, 0.0f, 0.0f, 0.6f};
    Color panel{0.1f, 0.12f, 0.24f, 0.97f};
    Vec2 windowSize{660.0f, 1060.0f};
    Vec2 titlePosition{0.0f, 470.0f};
    Vec2 titleSize{600.0f, 80.0f};
    float titleFontSize = 46.0f;
    Color titleColor{1.0f, 0.85f, 0.3f, 1.0f};
    Vec2 scrollPosition{0.0f, 10.0f};
    Vec2 scrollSize{620.0f, 820.0f};
    Vec2 closePosition{0.0f, -460.0f};
    Vec2 closeSize{300.0f, 80.0f};
    Color closeColor{0.45f, 0.45f, 0.5f, 1.0f};
};
// Read as centre offsets, the vertical positions fit together: the title spans 430 to 510, the
// scroll view -400 to 420 and the close button -500 to -420, inside a window reaching from -530 to
// 530. Changing one height means checking its neighbours.
constexpr HelpLayout kLayout;

}  // namespace

SubGameHelp& SubGameHelp::Build(GameObject& canvas, std::string_view title, float contentHeight) {
    const HelpLayout& L = kLayout;
    GameObject& root = UiFactory::CreateRect(canvas, "SubGameHelp", UiRectSpec::Fill()).gameObject();
    SubGameHelp& help = root.AddComponent<SubGameHelp>();
    Image& filter = UiFactory::CreateImage(root, "Filter", UiRectSpec::Fill(), L.dimmer);
    filter.SetEnabled(false);
    help.filterImage = &filter;
    GameObject& main = UiFactory::CreateImage(root, "MainWindow", UiRectSpec::At({0.0f, 0.0f}, L.windowSize), L.panel).gameObject();
    // Zero scale keeps the closed window out of sight although its object stays active.
    main.transform().localScale = Vec3{0.0f};
    WindowAnimation& animation = main.AddComponent<WindowAnimation>();
    // Help is read at the game's own pace, paused or not.
    animation.realTime = true;
    // The callbacks hold a reference to the help component, which sits on the parent of the
    // animated window.
    animation.Find(WindowAnimation::kShow)->onEnd = [&help] { help.ShowWindowCompleted(); };
    animation.Find(WindowAnimation::kClose)->onEnd = [&help] { help.CloseWindowCompleted(); };
    help.mainWindow = &animation;
    UiFactory::CreateText(main, "Title", UiRectSpec::At(L.titlePosition, L.titleSize), title, L.titleFontSize).color = L.titleColor;
    ScrollRect& scroll = UiFactory::CreateScrollView(main, "Scroll View", UiRectSpec::At(L.scrollPosition, L.scrollSize), contentHeight);
    scroll.SetEnabled(false);
    help.scrollRect = &scroll;
    Button& close = UiFactory::CreateButton(main, "CloseButton", UiRectSpec::At(L.closePosition, L.closeSize), L.closeColor, "閉じる", 34.0f);
    close.interactable = false;
    close.onClick.AddListener([&help] { help.CloseButtonPush(); });
    help.closeButton = &close;
    return help;
}

// Valid only after Build has set the scroll view.
RectTransform* SubGameHelp::content() const { return scrollRect->content; }

void SubGameHelp::ShowWindow() {
    filterImage->SetEnabled(true);
    mainWindow->Restart(WindowAnimation::kShow);
    SoundManager::I()->SE_Play(SE_Code::ボタン, 1.0f);
}

void SubGameHelp::ShowWindowCompleted() {
    scrollRect->SetEnabled(true);
    closeButton->interactable = true;
}

// Input goes off before the animation starts, so a second press cannot restart the closing. The
// dimmer stays until the animation ends.
void SubGameHelp::CloseButtonPush() {
    scrollRect->SetEnabled(false);
    closeButton->interactable = false;
    mainWindow->Restart(WindowAnimation::kClose);
    SoundManager::I()->SE_Play(SE_Code::ボタン, 1.0f);
}

void SubGameHelp::CloseWindowCompleted() { filterImage->SetEnabled(false); }

}  // namespace medal
