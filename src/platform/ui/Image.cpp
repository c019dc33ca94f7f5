/*
 * Turns an image into one quad, cut along one axis when a fill method is set; an empty fill adds
 * no quad.
 */
#include "platform/ui/Image.h"

#include <algorithm>

namespace medal {

void Image::Emit(const UiPlacement& placement, const UiDrawContext& context) {
    const UiRect rect = placement.canvasRect();
    UiQuad q{rect.min, rect.max, sprite.uvMin, sprite.uvMax, color * stateTint, sprite.texture};
    if (fillMethod != FillMethod::None) {
        const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
        if (amount <= 0.0f) return;
        const float length = rect.max[axis] - rect.min[axis];
        const float uvLength = sprite.uvMax[axis] - sprite.uvMin[axis];
        // Position and texture coordinates are cut by the same fraction, so the sprite is
        // uncovered rather than squeezed. For x from 100 to 300 and an amount of 0.25, the quad
        // spans 100 to 150, or 250 to 300 from the end.
        if (fillFromEnd) {
            q.min[axis] = rect.max[axis] - length * amount;
            q.uvMin[axis] = sprite.uvMax[axis] - uvLength * amount;
        } else {
            q.max[axis] = rect.min[axis] + length * amount;
            q.uvMax[axis] = sprite.uvMin[axis] + uvLength * amount;
        }
    }
    context.Add(q);
}

}  // namespace medal
