#pragma once
#include <vector>

#include "platform/physics/Collider.h"

namespace medal {

// The convex hull of a set of points in the object's units, scaled with it.
class ConvexCollider : public Collider {
public:
    std::vector<Vec3> points;

    static std::unique_ptr<btCollisionShape> Hull(const std::vector<Vec3>& points, const Vec3& scale, float margin);

protected:
    std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale, float margin) override;
};

}  // namespace medal
