/*
 * Builds the Bullet shape of a mesh: a convex hull of the vertices, or a triangle tree over a
 * scaled copy that the collider owns.
 */
#include "platform/physics/MeshCollider.h"

#include <btBulletCollisionCommon.h>

#include "platform/physics/ConvexCollider.h"

namespace medal {

MeshCollider::MeshCollider() = default;

MeshCollider::~MeshCollider() = default;

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(const Vec3& scale, float margin) {
    if (convex) return ConvexCollider::Hull(vertices, scale, margin);
    // Refilling scaled_ and replacing mesh_ takes away what an earlier triangle shape reads, so
    // that shape must no longer be in use.
    scaled_.clear();
    for (const Vec3& v : vertices) {
        Vec3 s = v * scale;
        scaled_.insert(scaled_.end(), {s.x, s.y, s.z});
    }
    // Bullet reads the triangles from these arrays for as long as the shape lives.
    mesh_ = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(indices.size() / 3), indices.data(), 3 * static_cast<int>(sizeof(int)),
        static_cast<int>(vertices.size()), scaled_.data(), 3 * static_cast<int>(sizeof(float)));
    return std::make_unique<btBvhTriangleMeshShape>(mesh_.get(), true);
}

}  // namespace medal
