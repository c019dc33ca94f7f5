#include "platform/physics/BoxCollider.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "platform/physics/PhysicsConvert.h"

namespace medal {

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(const Vec3& scale, float margin) {
    Vec3 half = size * scale * 0.5f;
    auto box = std::make_unique<btBoxShape>(ToBullet(half));
    // Keeps the box's outer size; Bullet's 0.04 would not fit inside a thin box.
    box->setMargin(std::min({margin, half.x, half.y, half.z}));
    return box;
}

btVector3 BoxCollider::Inertia(float mass) {
    btVector3 e = static_cast<btBoxShape&>(Shape()).getHalfExtentsWithMargin() * 2;
    return btVector3(e.y() * e.y() + e.z() * e.z(), e.x() * e.x() + e.z() * e.z(), e.x() * e.x() + e.y() * e.y()) *
           (mass / 12.0f);
}

}  // namespace medal
