#pragma once
#include "platform/Bitmap.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace medal {

class Button;
class Material;

// Lights the banner's MENU button as the cabinet's other arcade buttons are lit: a pill-shaped dome
// glowing in the hue of the table frame's glow (the option colour, or whatever colour cycle a game
// has set on the frame), full while it can be pressed and dimmed while the menu it opens is up.
class MenuButtonLight : public Component {
public:
    static constexpr float UNLIT = 0.55f;  // of its lit brightness, while it cannot be pressed

    Button* button = nullptr;
    const Material* frame = nullptr;  // the table frame's glow, whose hue the button takes
    Color fallback{1.0f};              // its colour while the frame glows no colour at all
    Bitmap picture;                    // the button's face; its image shows it

    void Update() override;

    // The button's colour for a frame glowing `glow`: the glow's hue and saturation at full
    // brightness however bright the glow is set, times UNLIT when it cannot be pressed.
    static Color LitColor(const Color& glow, const Color& fallback, bool pressable);
};

}  // namespace medal
