#pragma once
#include "platform/physics/Collider.h"

namespace medal {

// A ball: radius in the object's units, scaled by its largest scale axis.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

protected:
    std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale, float margin) override;
};

}  // namespace medal
