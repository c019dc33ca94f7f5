#pragma once
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Math.h"

namespace medal {

// One textured, tinted rectangle of the UI in design units (720 x 1280, origin bottom-left,
// y up). With no texture the quad is a flat colour; a 1-channel texture is used as coverage.
// uvMin is the texture coordinate at `min` and uvMax at `max`; v = 0 is the bottom of the Bitmap
// (its last row), so the defaults show an image upright.
struct UiQuad {
    Vec2 min{0.0f};
    Vec2 max{0.0f};
    Vec2 uvMin{0.0f};
    Vec2 uvMax{1.0f};
    Color color{1.0f};
    const Bitmap* texture = nullptr;
};

// What the canvas asks the renderer to draw this frame, back to front. Cleared and refilled every
// frame with its capacity kept, so a steady UI allocates nothing.
struct UiDrawList {
    std::vector<UiQuad> quads;
    void Clear() { quads.clear(); }
};

}  // namespace medal
