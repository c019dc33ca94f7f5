/*
 * Builds the shared pieces of the front end's windows, with colours and sizes from kWindowLook.
 * Buttons and windows come out switched off, and the caller has to enable or open them.
 */
#include "frontend/WindowBuild.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace medal {

Text& WindowLabel(GameObject& parent, const char* name, const UiRectSpec& rect, std::string_view text, float size,
                  TextAnchor alignment) {
    Text& label = UiFactory::CreateText(parent, name, rect, text, size, nullptr, alignment);
    label.color = kWindowLook.labelColor;
    return label;
}

Button& WaitingButton(GameObject& parent, const char* name, const UiRectSpec& rect, const Color& color, const char* label,
                      float fontSize) {
    Button& button = UiFactory::CreateButton(parent, name, rect, color, label, fontSize);
    button.interactable = false;
    return button;
}

GameObject& ClosedWindow(GameObject& canvas, const char* name, Vec2 size) {
    GameObject& window = UiFactory::CreateImage(canvas, name, UiRectSpec::At({0.0f, 0.0f}, size), kWindowLook.panel).gameObject();
    // Scale and active state are both set, matching the state WindowTween::Open starts from.
    window.transform().localScale = Vec3{0.0f};
    window.SetActive(false);
    return window;
}

ConfirmButtons BuildConfirmButtons(GameObject& window, Vec2 windowSize, const char* okName, const char* okLabel) {
    const WindowLook& L = kWindowLook;
    // Measured from the window's centre: a height of 400 gives -200 + 70 = -130, which leaves 30
    // between an 80 high button and the edge.
    const float y = -windowSize.y * 0.5f + L.confirmButtonLift;
    // The order follows ConfirmButtons: ok first, on the left, then cancel. At x = -130 and 130,
    // widths of 220 leave a gap of 40.
    return {WaitingButton(window, okName, UiRectSpec::At({-L.confirmButtonX, y}, L.confirmButtonSize), L.okColor, okLabel,
                          L.confirmFontSize),
            WaitingButton(window, "CancelButton", UiRectSpec::At({L.confirmButtonX, y}, L.confirmButtonSize), L.cancelColor,
                          "キャンセル", L.confirmFontSize)};
}

}  // namespace medal
