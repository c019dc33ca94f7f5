#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/render/Camera.h"

namespace medal {

// Letterboxes a scene camera to the portrait design: bars on the two sides where the screen is
// longer than the design's shape.
class CameraAspect : public Component {
public:
    Camera* targetCamera = nullptr;
    float width = 720.0f;
    float height = 1280.0f;

    // The viewport that shows a width x height design on a screen of `screen` pixels.
    static ViewportRect Fit(Vec2 screen, float width, float height);

    void Start() override;
};

}  // namespace medal
