/*
 * Builds a Bullet sphere from the radius and the largest scale axis; the margin goes unused.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

namespace medal {

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(const Vec3& scale, float) {
    return std::make_unique<btSphereShape>(radius * std::max({scale.x, scale.y, scale.z}));
}

}  // namespace medal
