#pragma once
#include <string_view>

#include "platform/Math.h"
#include "platform/text/TextAnchor.h"

namespace medal {

class Button;
class GameObject;
class Text;
struct UiRectSpec;

// The one look of the front end's windows, on the title and in the resident menu alike.
struct WindowLook {
    Color panel{0.1f, 0.12f, 0.24f, 0.97f};
    Color dimmer{0.0f, 0.0f, 0.0f, 0.6f};
    Color labelColor{0.85f, 0.88f, 1.0f, 1.0f};
    Color gold{1.0f, 0.85f, 0.3f, 1.0f};
    Color button{0.22f, 0.32f, 0.6f, 1.0f};
    Color okColor{0.2f, 0.6f, 0.3f, 1.0f};
    Color cancelColor{0.45f, 0.45f, 0.5f, 1.0f};
    Vec2 closeSize{300.0f, 80.0f};
    Vec2 confirmButtonSize{220.0f, 80.0f};
    float confirmButtonX = 130.0f;    // the OK and cancel buttons stand this far either side of the middle
    float confirmButtonLift = 70.0f;  // above the window's lower edge
    float confirmFontSize = 34.0f;
};
inline constexpr WindowLook kWindowLook{};

// Words in the windows' colour.
Text& WindowLabel(GameObject& parent, const char* name, const UiRectSpec& rect, std::string_view text, float size,
                  TextAnchor alignment = TextAnchor::MiddleCenter);

// A button that takes no press until its window or screen has finished opening.
Button& WaitingButton(GameObject& parent, const char* name, const UiRectSpec& rect, const Color& color, const char* label,
                      float fontSize);

// A window's panel, closed: inactive at scale 0 until its opening tween.
GameObject& ClosedWindow(GameObject& canvas, const char* name, Vec2 size);

// The confirming and the cancelling button along the lower edge of a window of `windowSize`.
struct ConfirmButtons {
    Button& ok;
    Button& cancel;
};
ConfirmButtons BuildConfirmButtons(GameObject& window, Vec2 windowSize, const char* okName, const char* okLabel);

}  // namespace medal
