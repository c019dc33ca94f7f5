#pragma once
#include "platform/physics/Collider.h"

namespace medal {

// A flat cylinder along the object's up axis: the medal. Contacts with other medals, boxes,
// spheres and meshes use the exact medal geometry of the physics layer.
class CylinderCollider : public Collider {
public:
    float radius = 0.045f;
    float height = 0.015f;  // full thickness

    // A solid disc's own moments: the shape's estimate adds the margin twice, so a small disc
    // would barely turn.
    btVector3 Inertia(float mass) override;

protected:
    std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale, float margin) override;
};

}  // namespace medal
