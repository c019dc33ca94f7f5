/*
 * Recolours a button's target graphic each frame: Update picks the frame's emission colour and
 * LitColor strips its brightness.
 */
#include "frontend/MenuButtonLight.h"

#include <algorithm>

#include "platform/render/Material.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace medal {

Color MenuButtonLight::LitColor(const Color& glow, const Color& fallback, bool pressable) {
    const float peak = std::max({glow.r, glow.g, glow.b});
    // Dividing by the largest channel keeps the ratios, so (0.2, 0.4, 0.1) becomes (0.5, 1, 0.25).
    const Vec3 hue = peak > 1e-4f ? Vec3(glow.r, glow.g, glow.b) / peak : Vec3(fallback);
    return Color(hue * (pressable ? 1.0f : UNLIT), 1.0f);
}

void MenuButtonLight::Update() {
    if (!button || !button->targetGraphic) return;
    const Color glow = frame ? frame->emissionColor : fallback;
    button->targetGraphic->color = LitColor(glow, fallback, button->IsInteractable());
}

}  // namespace medal
