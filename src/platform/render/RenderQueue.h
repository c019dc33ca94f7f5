#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace medal {

class MeshRenderer;

struct DrawInstance {
    Mat4 model{1.0f};
    float distance = 0.0f;  // from the eye to the object's bounds centre, metres
};

// Everything drawn with one mesh and one material: a single instanced draw call.
struct DrawBatch {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;  // none in a shadow queue
    std::vector<DrawInstance> instances;
    float distance = 0.0f;  // nearest instance for opaque batches, farthest for blended ones
};

// Sorts what one view sees into instanced batches: culled against the view's frustum, the
// low-detail mesh chosen by distance, opaque batches and their instances front to back (a software
// rasteriser then skips hidden pixels early), blended ones back to front. Buffers are kept from
// frame to frame, so a steady scene allocates nothing.
class RenderQueue {
public:
    // Renderers on layers outside `layerMask` are left out.
    void BuildForView(const Mat4& viewProjection, const Vec3& eye, std::uint32_t layerMask,
                      const std::vector<const MeshRenderer*>& renderers);
    // Shadow casters of opaque materials, with their low-detail mesh, or with the last of the
    // low-detail chain when `coarsest` (a halved shadow map); no materials.
    void BuildForShadow(const Mat4& lightViewProjection, const std::vector<const MeshRenderer*>& renderers,
                        bool coarsest = false);

    const std::vector<const DrawBatch*>& opaque() const { return opaque_; }
    const std::vector<const DrawBatch*>& blended() const { return blended_; }

private:
    struct Key {
        std::uint64_t mesh;
        const Material* material;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return std::hash<std::uint64_t>()(k.mesh) ^ (std::hash<const void*>()(k.material) << 1);
        }
    };

    void Begin();
    void Add(const Mesh& mesh, const Material* material, const Mat4& model, float distance);
    void Finish();

    std::vector<DrawBatch> batches_;
    std::unordered_map<Key, std::size_t, KeyHash> index_;
    std::vector<const DrawBatch*> opaque_;
    std::vector<const DrawBatch*> blended_;
};

}  // namespace medal
