#pragma once
#include "platform/ui/UiRect.h"

namespace medal {

// Where one UI object sits on its canvas: its rectangle in its own units (around its pivot) and the
// mapping of those units to canvas units (design units, origin bottom-left), which carries the
// scales of the object and all its parents.
struct UiPlacement {
    Vec2 origin{0.0f};  // canvas position of the pivot
    Vec2 scale{1.0f};
    UiRect local{};

    Vec2 ToCanvas(Vec2 p) const { return origin + scale * p; }
    // Negative scales (mirrored objects) still give a proper rectangle.
    UiRect canvasRect() const {
        const Vec2 a = ToCanvas(local.min);
        const Vec2 b = ToCanvas(local.max);
        return {glm::min(a, b), glm::max(a, b)};
    }
};

}  // namespace medal
