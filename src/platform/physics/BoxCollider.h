#pragma once
#include "platform/physics/Collider.h"

namespace medal {

// A box: full size along the object's axes, scaled with it.
class BoxCollider : public Collider {
public:
    Vec3 size{1.0f};

    btVector3 Inertia(float mass) override;

protected:
    std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale, float margin) override;
};

}  // namespace medal
