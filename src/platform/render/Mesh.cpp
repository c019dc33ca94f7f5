/*
 * Gives each mesh an id from a process-wide counter and, on Changed, raises its version and refits
 * its bounding sphere.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace medal {

namespace {
std::atomic<std::uint64_t> nextMeshId{1};
}

Mesh::Mesh(std::string meshName) : name(std::move(meshName)), id_(nextMeshId++) {}

void Mesh::Changed() {
    ++version_;
    if (vertices.empty()) {
        boundsCentre_ = Vec3(0.0f);
        boundsRadius_ = 0.0f;
        return;
    }
    Vec3 lo = vertices.front().position;
    Vec3 hi = lo;
    for (const MeshVertex& v : vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    // The middle of the bounding box: the sphere around it holds every vertex but need not be the
    // smallest.
    boundsCentre_ = (lo + hi) * 0.5f;
    float r2 = 0.0f;
    for (const MeshVertex& v : vertices) {
        const Vec3 d = v.position - boundsCentre_;
        r2 = std::max(r2, glm::dot(d, d));
    }
    boundsRadius_ = std::sqrt(r2);
}

}  // namespace medal
