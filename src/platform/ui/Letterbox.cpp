/*
 * Fits a design area into a window at one uniform scale and converts points between the two. Fit
 * computes the fields and the other methods only read them, so a resized window needs a new Fit.
 */
#include "platform/ui/Letterbox.h"

#include <algorithm>

namespace medal {

Letterbox Letterbox::Fit(Vec2 windowPixels, Vec2 designSize) {
    Letterbox box;
    box.designSize = designSize;
    // A minimised window reports 0 x 0; keep a usable mapping rather than dividing by zero.
    box.windowSize = glm::max(windowPixels, Vec2{1.0f});
    // The smaller ratio makes both axes fit: a 1080 x 1280 window gives min(1.5, 1.0) = 1.0,
    // leaving 180-pixel bars left and right.
    box.scale = std::min(box.windowSize.x / designSize.x, box.windowSize.y / designSize.y);
    box.viewportSize = designSize * box.scale;
    box.viewportMin = (box.windowSize - box.viewportSize) * 0.5f;
    return box;
}

Vec2 Letterbox::WindowToDesign(Vec2 windowPixel) const {
    const Vec2 fromBottomLeft{windowPixel.x, windowSize.y - windowPixel.y};
    return (fromBottomLeft - viewportMin) / scale;
}

Vec2 Letterbox::DesignToWindow(Vec2 design) const {
    const Vec2 fromBottomLeft = viewportMin + design * scale;
    return Vec2{fromBottomLeft.x, windowSize.y - fromBottomLeft.y};
}

bool Letterbox::InDesign(Vec2 design) const {
    return design.x >= 0.0f && design.y >= 0.0f && design.x <= designSize.x &&
           design.y <= designSize.y;
}

Vec4 Letterbox::NormalizedViewport() const {
    return Vec4{viewportMin / windowSize, viewportSize / windowSize};
}

}  // namespace medal
