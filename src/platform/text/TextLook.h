#pragma once
#include "platform/Math.h"

namespace medal {

// A prepared look for texts of one kind (the jackpot titles, the chance banners): a tint over the
// text's own colours, an outline and a soft glow behind it. Widths are design units; 0 turns the
// layer off. Texts that share a look change together when it changes.
struct TextLook {
    Color faceColor{1.0f};
    Color outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    float outlineWidth = 0.0f;
    Color glowColor{1.0f, 1.0f, 1.0f, 0.0f};
    float glowWidth = 0.0f;

    bool operator==(const TextLook&) const = default;
};

}  // namespace medal
