#pragma once
#include <vector>

#include "platform/physics/Collider.h"

class btTriangleIndexVertexArray;

namespace medal {

// A triangle mesh in the object's units, scaled with it. A moving body can only use it as its
// convex hull (`convex`); a static one collides with the triangles themselves.
class MeshCollider : public Collider {
public:
    MeshCollider();
    ~MeshCollider() override;

    std::vector<Vec3> vertices;
    std::vector<int> indices;  // three per triangle
    bool convex = false;

protected:
    std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale, float margin) override;

private:
    std::vector<float> scaled_;
    std::unique_ptr<btTriangleIndexVertexArray> mesh_;
};

}  // namespace medal
