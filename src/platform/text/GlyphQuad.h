#pragma once
#include "platform/Math.h"

namespace medal {

// One rectangle of a laid-out text, relative to the bottom-left of its box, in design units.
// Texture coordinates follow UiQuad: v = 0 is the bottom of the atlas.
struct GlyphQuad {
    Vec2 min{0.0f};
    Vec2 max{0.0f};
    Vec2 uvMin{0.0f};
    Vec2 uvMax{0.0f};
    Color color{1.0f};
    int charIndex = 0;  // which character (line breaks not counted) this quad draws, for effects
};

}  // namespace medal
