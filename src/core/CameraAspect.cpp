#include "core/CameraAspect.h"

#include "platform/ui/Letterbox.h"

namespace medal {

ViewportRect CameraAspect::Fit(Vec2 screen, float width, float height) {
    const float r = (screen.x / screen.y) / (width / height);
    if (r >= 1.0f) return {(1.0f - 1.0f / r) * 0.5f, 0.0f, 1.0f / r, 1.0f};
    return {0.0f, (1.0f - r) * 0.5f, 1.0f, r};
}

void CameraAspect::Start() {
    // Cameras draw into the design area, which the backend has already letterboxed into the
    // window, so the screen a camera sees always has the design's shape.
    targetCamera->rect = Fit(Letterbox::kDesignSize, width, height);
}

}  // namespace medal
