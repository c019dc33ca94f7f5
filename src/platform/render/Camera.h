#pragma once
#include <cstdint>

#include "platform/Component.h"
#include "platform/Math.h"

namespace medal {

// Part of the design screen in normalised units: 0,0 bottom-left, 1,1 top-right.
struct ViewportRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 1.0f;
    float height = 1.0f;
};

struct Ray {
    Vec3 origin{0.0f};
    Vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
    Vec3 At(float distance) const { return origin + direction * distance; }
};

enum class CameraClear { SolidColor, DepthOnly };

// A perspective view from its transform, looking along forward with up up. The picture shows
// transform().right() on the right of the screen. Screen points are in design units (720 x 1280,
// origin bottom-left), the units of Input's pointer.
class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.05f;
    float farClipPlane = 60.0f;
    ViewportRect rect;
    int depth = 0;  // cameras draw in increasing depth, later ones on top
    CameraClear clearFlags = CameraClear::SolidColor;
    Color backgroundColor{0.02f, 0.015f, 0.04f, 1.0f};
    std::uint32_t cullingMask = 0xffffffffu;  // bit n set: objects on layer n are drawn

    bool Sees(int layer) const;
    // Width over height of the viewport on the design screen.
    float aspect() const;
    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;

    Ray ScreenPointToRay(const Vec2& designPoint) const;
    // x, y in design units; z the distance in front of the camera (negative behind it).
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    // The inverse: a design point at a distance in front of the camera.
    Vec3 ScreenToWorldPoint(const Vec3& designPointAndDistance) const;

private:
    Vec2 DesignToNdc(const Vec2& designPoint) const;
};

}  // namespace medal
