#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/Transform.h"
#include "platform/ui/Letterbox.h"

namespace medal {

bool Camera::Sees(int layer) const {
    return layer >= 0 && layer < 32 && (cullingMask >> layer & 1u) != 0;
}

float Camera::aspect() const {
    return (rect.width * Letterbox::kDesignSize.x) / (rect.height * Letterbox::kDesignSize.y);
}

Mat4 Camera::viewMatrix() const {
    // Rows are the camera's right, up and backward axes. Right is taken as the transform says,
    // not as the cross product of forward and up, so the picture is the mirror of the usual
    // right-handed view and +x shows on the right when looking along +z.
    const Transform& t = transform();
    const Vec3 r = t.right(), u = t.up(), b = -t.forward(), p = t.position();
    Mat4 v(1.0f);
    v[0][0] = r.x; v[1][0] = r.y; v[2][0] = r.z;
    v[0][1] = u.x; v[1][1] = u.y; v[2][1] = u.z;
    v[0][2] = b.x; v[1][2] = b.y; v[2][2] = b.z;
    v[3][0] = -glm::dot(r, p);
    v[3][1] = -glm::dot(u, p);
    v[3][2] = -glm::dot(b, p);
    return v;
}

Mat4 Camera::projectionMatrix() const {
    return glm::perspective(fieldOfView * kDegToRad, aspect(), nearClipPlane, farClipPlane);
}

Vec2 Camera::DesignToNdc(const Vec2& p) const {
    const float u = (p.x / Letterbox::kDesignSize.x - rect.x) / rect.width;
    const float v = (p.y / Letterbox::kDesignSize.y - rect.y) / rect.height;
    return {u * 2.0f - 1.0f, v * 2.0f - 1.0f};
}

Ray Camera::ScreenPointToRay(const Vec2& designPoint) const {
    const Vec2 ndc = DesignToNdc(designPoint);
    const Vec4 far = glm::inverse(projectionMatrix() * viewMatrix()) * Vec4(ndc, 1.0f, 1.0f);
    // The ray starts at the eye, not on the near plane, so distances along it are from the camera.
    const Vec3 eye = transform().position();
    return {eye, glm::normalize(Vec3(far) / far.w - eye)};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Vec4 view = viewMatrix() * Vec4(world, 1.0f);
    const Vec4 clip = projectionMatrix() * view;
    const float w = clip.w != 0.0f ? clip.w : 1e-6f;
    const Vec2 ndc = Vec2(clip) / w;
    const float x = ((ndc.x + 1.0f) * 0.5f * rect.width + rect.x) * Letterbox::kDesignSize.x;
    const float y = ((ndc.y + 1.0f) * 0.5f * rect.height + rect.y) * Letterbox::kDesignSize.y;
    return {x, y, -view.z};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& p) const {
    const Ray ray = ScreenPointToRay(Vec2(p));
    // `p.z` is depth along forward, not along the slanted ray.
    const float along = glm::dot(ray.direction, transform().forward());
    return ray.At(p.z / along);
}

}  // namespace medal
