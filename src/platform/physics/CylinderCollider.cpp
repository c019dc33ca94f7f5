/*
 * Makes a Bullet cylinder along y, and derives its inertia from that shape's half extents, so
 * scale is already included.
 */
#include "platform/physics/CylinderCollider.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

namespace medal {

std::unique_ptr<btCollisionShape> CylinderCollider::MakeShape(const Vec3& scale, float) {
    // The shape has one radius, so the larger scale wins: x 2 and z 3 give three times the radius.
    float r = radius * std::max(scale.x, scale.z);
    return std::make_unique<btCylinderShape>(btVector3(r, height * 0.5f * scale.y, r));
}

btVector3 CylinderCollider::Inertia(float mass) {
    btVector3 half = static_cast<btCylinderShape&>(Shape()).getHalfExtentsWithMargin();
    float r2 = half.x() * half.x(), t = 2 * half.y();
    float across = mass * (3 * r2 + t * t) / 12.0f;
    return btVector3(across, mass * r2 * 0.5f, across);
}

}  // namespace medal
