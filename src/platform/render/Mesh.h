#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace medal {

struct MeshVertex {
    Vec3 position{0.0f};
    Vec3 normal{0.0f, 1.0f, 0.0f};
    Vec2 uv{0.0f};
};

// Triangle geometry on the CPU, shared by every renderer that shows it. The GL side uploads it once
// per `version` and keys its buffers by `id`, so two meshes never share GPU data by accident even
// when one reuses the other's address.
class Mesh {
public:
    explicit Mesh(std::string name);
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    std::string name;
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;  // three per triangle, counter-clockwise seen from outside
    // A cheaper stand-in drawn when the object is farther than `lowDetailDistance` from the
    // camera: software rasterisers pay per triangle, and a far medal shows no rim anyway. Its own
    // stand-in, if any, is never drawn by a camera: only cheap shadows use the end of the chain.
    std::shared_ptr<const Mesh> lowDetail;
    float lowDetailDistance = 0.0f;  // metres from the camera

    std::uint64_t id() const { return id_; }
    std::uint32_t version() const { return version_; }
    std::size_t triangleCount() const { return indices.size() / 3; }
    // Centre and radius of a sphere holding every vertex, for culling and sorting.
    Vec3 boundsCentre() const { return boundsCentre_; }
    float boundsRadius() const { return boundsRadius_; }

    // Call after editing vertices or indices: refreshes the bounds and asks for a new upload.
    void Changed();

private:
    std::uint64_t id_;
    std::uint32_t version_ = 0;
    Vec3 boundsCentre_{0.0f};
    float boundsRadius_ = 0.0f;
};

}  // namespace medal
