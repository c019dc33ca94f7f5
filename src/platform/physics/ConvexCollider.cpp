/*
 * Builds a Bullet convex hull from a point list, scaling each point before it is added rather than
 * scaling the finished shape.
 */
#include "platform/physics/ConvexCollider.h"

#include <btBulletCollisionCommon.h>

#include "platform/physics/PhysicsConvert.h"

namespace medal {

std::unique_ptr<btCollisionShape> ConvexCollider::MakeShape(const Vec3& scale, float margin) {
    return Hull(points, scale, margin);
}

std::unique_ptr<btCollisionShape> ConvexCollider::Hull(const std::vector<Vec3>& points, const Vec3& scale,
                                                       float margin) {
    auto hull = std::make_unique<btConvexHullShape>();
    // Passing false skips the bounds update per point; recalcLocalAabb below then does it once.
    for (const Vec3& p : points) hull->addPoint(ToBullet(p * scale), false);
    hull->recalcLocalAabb();
    hull->setMargin(margin);
    return hull;
}

}  // namespace medal
