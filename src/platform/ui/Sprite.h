#pragma once
#include "platform/Bitmap.h"
#include "platform/Math.h"

namespace medal {

// A picture for an Image: a texture and the part of it to show (v = 0 at the bottom, as UiQuad).
struct Sprite {
    const Bitmap* texture = nullptr;
    Vec2 uvMin{0.0f};
    Vec2 uvMax{1.0f};
};

}  // namespace medal
