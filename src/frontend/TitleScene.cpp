/*
 * Builds the title screen's object tree in one pass and hands it to TitleMain, which drives it
 * from then on. BuildTitleScene makes the canvas and the TitleMain component first, then the glow,
 * the buttons and last the two windows, storing pointers in TitleMain's fields and tying clicks to
 * its methods. The listeners hold a reference to that component, so it must live as long as the
 * buttons can be pressed. The title's own buttons start without taking presses and both windows
 * start closed, so nothing responds until TitleMain enables or opens it.
 */
#include "frontend/TitleScene.h"

#include <array>

#include "core/LogoScreen.h"
#include "core/WeekdayBonus.h"
#include "frontend/TitleMain.h"
#include "frontend/WindowBuild.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace medal {

namespace {

// Layout of the title, in design units (720 x 1280, origin at the centre).
struct TitleLayout {
    LogoScreenLayout screen{{0.08f, 0.03f, 0.14f, 1.0f}, {0.0f, 380.0f}, {680.0f, 220.0f}, 150.0f};
    Color glowColor{0.5f, 0.5f, 0.5f, 0.0f};
    // The four buttons land at y = 110, -20, -150 and -280; at 110 high and 130 apart they leave
    // gaps of 20.
    float gameButtonTop = 110.0f;
    float gameButtonStep = 130.0f;
    Vec2 gameButtonSize{500.0f, 110.0f};
    float gameButtonFontSize = 42.0f;
    // The three small buttons share this y and stand at x = -225, 0 and 225; at 210 wide they
    // leave gaps of 15.
    float smallButtonY = -470.0f;
    float smallButtonX = 225.0f;
    Vec2 smallButtonSize{210.0f, 80.0f};
    float smallButtonFontSize = 28.0f;

    // The daily event window: seven rows 100 units apart, Sunday at y = 375.
    Vec2 daylySize{680.0f, 1080.0f};
    float daylyTitleY = 470.0f;
    // Rows must stay lower than TitleMain::ROW_STEP: 90 against 100 leaves a gap of 10. The
    // cursor, at 96, frames a row a little without reaching the next one.
    Vec2 rowSize{600.0f, 90.0f};
    Color rowColor{0.06f, 0.07f, 0.16f, 1.0f};
    Vec2 cursorSize{640.0f, 96.0f};
    Color cursorColor{1.0f, 0.85f, 0.3f, 0.35f};
    float daylyCloseY = -440.0f;
    Vec2 errorSize{620.0f, 360.0f};

    // The medal reset window.
    Vec2 resetSize{600.0f, 400.0f};
};
constexpr TitleLayout kLayout;

// One row of the button table. The two member pointers let a single loop decide which TitleMain
// field receives the button and which method its click calls, with no branch per game.
struct GameButton {
    const char* name;
    const char* label;
    Color color;
    Button* TitleMain::*field;
    void (TitleMain::*push)();
};
// The order here is the order on screen, first entry on top. A fifth entry would land at y = 110 -
// 4 * 130 = -410 and run into the small buttons at -470, so the layout has to change with the
// table.
const std::array<GameButton, 4> kGames{{
    {"PusherButton", "メダルプッシャー", {0.75f, 0.45f, 0.1f, 1.0f}, &TitleMain::pusherButton, &TitleMain::PusherButtonPush},
    {"StrikeButton", "ストライク", {0.2f, 0.5f, 0.75f, 1.0f}, &TitleMain::strikeButton, &TitleMain::StrikeButtonPush},
    {"OvercomeButton", "オーバーカム", {0.55f, 0.25f, 0.7f, 1.0f}, &TitleMain::overcomeButton, &TitleMain::OvercomeButtonPush},
    {"VideoSlotButton", "ビデオスロット", {0.7f, 0.2f, 0.3f, 1.0f}, &TitleMain::videoSlotButton, &TitleMain::VideoSlotButtonPush},
}};

// The title's windows carry their own dimmer: while one is open nothing behind it can be pressed.
GameObject& DimmedWindow(GameObject& canvas, const char* name, Vec2 size) {
    GameObject& window = ClosedWindow(canvas, name, size);
    // The filter is a child of the window, so it appears, scales and vanishes with it. Being three
    // times the design size, 2160 x 3840, it covers the 720 x 1280 screen as soon as the window
    // has grown to a third of full scale.
    UiFactory::CreateImage(window, "Filter", UiRectSpec::At({0.0f, 0.0f}, {720.0f * 3.0f, 1280.0f * 3.0f}), kWindowLook.dimmer);
    return window;
}

void BuildDaylyWindow(GameObject& canvas, TitleMain& title) {
    const TitleLayout& L = kLayout;
    const WindowLook& W = kWindowLook;
    GameObject& window = DimmedWindow(canvas, "DaylyEventWindow", L.daylySize);
    title.daylyEventWindowRectTF = &window;
    // A second panel is needed although ClosedWindow already made one: the filter lies across the
    // whole window, its own image included. This one comes after the filter and gives the contents
    // an undimmed ground.
    UiFactory::CreateImage(window, "Panel", UiRectSpec::Fill(), W.panel);
    WindowLabel(window, "Title", UiRectSpec::At({0.0f, L.daylyTitleY}, {600.0f, 80.0f}), "デイリーイベント", 46.0f).color = W.gold;
    for (int day = 0; day < WEEK_DAYS; ++day) {
        // Taken from TitleMain's constants, not from the layout, so that the rows and the cursor
        // moved over them agree: day 0 is at 375, day 3 at 75, day 6 at -225.
        const float y = TitleMain::CURSOR_TOP - TitleMain::ROW_STEP * static_cast<float>(day);
        GameObject& row = UiFactory::CreateImage(window, "Row (" + std::to_string(day) + ")", UiRectSpec::At({0.0f, y}, L.rowSize),
                                                 L.rowColor)
                              .gameObject();
        // The cast relies on Week numbering the days from 0 in the order the rows are shown, with
        // Sunday first.
        WindowLabel(row, "Text", UiRectSpec::Fill(12.0f), WeekdayBonus::RowText(static_cast<Week>(day)), 22.0f,
                    TextAnchor::MiddleLeft);
    }
    Image& cursor = UiFactory::CreateImage(window, "CursorImage", UiRectSpec::At({0.0f, TitleMain::CURSOR_TOP}, L.cursorSize),
                                           L.cursorColor);
    // The cursor lies over a row, so it must not catch pointer hits. It starts disabled, because
    // at this point it merely stands on Sunday's row and marks no real day yet.
    cursor.raycastTarget = false;
    cursor.SetEnabled(false);
    title.cursorImage = &cursor;

    GameObject& error = UiFactory::CreateImage(window, "ErrorDaylyEvent", UiRectSpec::At({0.0f, 40.0f}, L.errorSize), L.rowColor)
                            .gameObject();
    WindowLabel(error, "Message", UiRectSpec::At({0.0f, 60.0f}, {560.0f, 160.0f}),
                "曜日を取得できませんでした。\n通信環境を確認してください。", 30.0f);
    // Unlike the other buttons this one is not a WaitingButton: TitleMain has no field for it and
    // so could not enable it later. The inactive error panel around it keeps it out of reach until
    // it is needed.
    Button& retry = UiFactory::CreateButton(error, "RetryButton", UiRectSpec::At({0.0f, -100.0f}, W.confirmButtonSize), W.okColor,
                                            "リトライ", 34.0f);
    retry.onClick.AddListener([&title] { title.RetryButtonPush(); });
    // The panel has its own active state inside the window, so opening the window does not bring
    // up the error.
    error.SetActive(false);
    title.errorDaylyEventRectTF = &error;

    // Made a child of the window and not of the error panel, and placed well below that panel
    // (which ends at y = -140), so the window can be closed whether or not the day was fetched.
    Button& close =
        WaitingButton(window, "CloseButton", UiRectSpec::At({0.0f, L.daylyCloseY}, W.closeSize), W.cancelColor, "閉じる", 34.0f);
    close.onClick.AddListener([&title] { title.CloseButtonPush(); });
    title.closeButton = &close;
}

void BuildResetWindow(GameObject& canvas, TitleMain& title) {
    const TitleLayout& L = kLayout;
    GameObject& window = DimmedWindow(canvas, "ResetMedalWindow", L.resetSize);
    title.resetMedalRectTF = &window;
    UiFactory::CreateImage(window, "Panel", UiRectSpec::Fill(), kWindowLook.panel);
    // The 500 in this message is typed out; a change to TitleMain::RESET_MEDALS has to be repeated
    // here.
    WindowLabel(window, "Message", UiRectSpec::At({0.0f, 60.0f}, {540.0f, 200.0f}),
                "所持メダルを500枚にリセットしますか?\n<color=#FFD84C>※記録と実績はそのまま残ります</color>", 30.0f);
    // Pass the size the window was built with, since the buttons' height is worked out from it:
    // 400 high puts them at y = -130.
    const ConfirmButtons buttons = BuildConfirmButtons(window, L.resetSize, "InitButton", "リセット");
    // The struct is a local, but its members are references, so these are the addresses of the
    // buttons themselves and stay valid after this function returns.
    title.initButton = &buttons.ok;
    title.initButton->onClick.AddListener([&title] { title.InitButtonPush(); });
    title.cancelButton = &buttons.cancel;
    title.cancelButton->onClick.AddListener([&title] { title.CancelButtonPush(); });
}

}  // namespace

void BuildTitleScene(Scene& scene) {
    const TitleLayout& L = kLayout;
    GameObject& canvas = BuildLogoScreen(scene, L.screen);
    // Created before any widget because each builder below writes into its fields and captures it
    // in listeners.
    TitleMain& title = scene.CreateObject("TitleMain").AddComponent<TitleMain>();

    // The glow is the logo drawn once more over itself, swelling and fading.
    const Text& logo = *canvas.Find("Logo")->GetComponent<Text>();
    // Size and font come from the finished logo, and position and words from the same layout, so
    // the echo matches it exactly. This relies on BuildLogoScreen having made a child called
    // "Logo" with a Text on it; the lookup above is not checked.
    Text& glow = UiFactory::CreateText(canvas, "TitleGlowImage", UiRectSpec::At(L.screen.logoPosition, L.screen.logoSize),
                                       L.screen.logo, logo.fontSize, logo.font);
    glow.look = logo.look;
    // Alpha is 0, so the echo is invisible until TitleMain animates it.
    glow.color = L.glowColor;
    title.titleGlowImage = &glow;

    for (std::size_t i = 0; i < kGames.size(); ++i) {
        const GameButton& g = kGames[i];
        const float y = L.gameButtonTop - L.gameButtonStep * static_cast<float>(i);
        Button& b =
            WaitingButton(canvas, g.name, UiRectSpec::At({0.0f, y}, L.gameButtonSize), g.color, g.label, L.gameButtonFontSize);
        // The member pointer is copied into the listener, which then needs nothing from the loop
        // or its table when the click comes.
        b.onClick.AddListener([&title, push = g.push] { (title.*push)(); });
        title.*(g.field) = &b;
    }
    struct SmallButton {
        const char* name;
        const char* label;
        float x;
        Button* TitleMain::*field;
        void (TitleMain::*push)();
    };
    const std::array<SmallButton, 3> small{{
        {"DaylyButton", "デイリー", -L.smallButtonX, &TitleMain::daylyButton, &TitleMain::DaylyEventButtonPush},
        {"ResetButton", "メダルリセット", 0.0f, &TitleMain::resetButton, &TitleMain::ResetMedalButtonPush},
        {"PolicyButton", "プライバシー", L.smallButtonX, &TitleMain::policyButton, &TitleMain::PolicyButtonPush},
    }};
    for (const SmallButton& s : small) {
        Button& b = WaitingButton(canvas, s.name, UiRectSpec::At({s.x, L.smallButtonY}, L.smallButtonSize), kWindowLook.button,
                                  s.label, L.smallButtonFontSize);
        // Here the copy is essential: `small` is a local array and is gone by the time a button
        // can be pressed.
        b.onClick.AddListener([&title, push = s.push] { (title.*push)(); });
        title.*(s.field) = &b;
    }
    // The windows come last, after the widgets that their dimmers have to cover.
    BuildDaylyWindow(canvas, title);
    BuildResetWindow(canvas, title);
}

}  // namespace medal
