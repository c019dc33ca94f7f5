#include "platform/render/RenderQueue.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/render/MeshRenderer.h"

namespace medal {

namespace {

// The six planes of a view volume, inward normals, read off the view-projection matrix.
class Frustum {
public:
    explicit Frustum(const Mat4& m) {
        // GLM stores columns, so the transpose makes t[i] row i of the matrix. Each plane is then
        // one clip condition, such as -w <= x for t[3] + t[0].
        const glm::mat4 t = glm::transpose(m);
        planes_ = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
        // With a unit normal, the plane equation gives a true distance that can be compared with a
        // radius.
        for (Vec4& p : planes_) p /= glm::length(Vec3(p));
    }
    bool Touches(const Vec3& centre, float radius) const {
        for (const Vec4& p : planes_) {
            if (glm::dot(Vec3(p), centre) + p.w < -radius) return false;
        }
        return true;
    }

private:
    std::array<Vec4, 6> planes_;
};

// Length of the longest transformed axis, so the bounding sphere still covers a mesh scaled
// unevenly: scale (1, 2, 1) gives 2.
float LargestScale(const Mat4& m) {
    return std::sqrt(std::max({glm::dot(Vec3(m[0]), Vec3(m[0])), glm::dot(Vec3(m[1]), Vec3(m[1])),
                               glm::dot(Vec3(m[2]), Vec3(m[2]))}));
}

// No material counts as opaque, which puts shadow batches in the opaque list.
bool Blended(const Material* m) { return m && m->blend != BlendMode::Opaque; }

}  // namespace

void RenderQueue::Begin() {
    for (DrawBatch& b : batches_) b.instances.clear();
}

void RenderQueue::Add(const Mesh& mesh, const Material* material, const Mat4& model, float distance) {
    const Key key{mesh.id(), material};
    auto [it, added] = index_.try_emplace(key, batches_.size());
    // Batches are not removed, so the positions held in index_ stay valid as the vector grows.
    if (added) batches_.emplace_back();
    DrawBatch& b = batches_[it->second];
    b.mesh = &mesh;
    b.material = material;
    b.instances.push_back({model, distance});
}

void RenderQueue::Finish() {
    opaque_.clear();
    blended_.clear();
    for (DrawBatch& b : batches_) {
        // Skipped before the material is read: a batch left from an earlier build may point to one
        // that no longer exists.
        if (b.instances.empty()) continue;
        const bool blended = Blended(b.material);
        std::sort(b.instances.begin(), b.instances.end(),
                  [blended](const DrawInstance& x, const DrawInstance& y) {
                      return blended ? x.distance > y.distance : x.distance < y.distance;
                  });
        b.distance = b.instances.front().distance;
        (blended ? blended_ : opaque_).push_back(&b);
    }
    std::sort(opaque_.begin(), opaque_.end(),
              [](const DrawBatch* x, const DrawBatch* y) { return x->distance < y->distance; });
    std::sort(blended_.begin(), blended_.end(),
              [](const DrawBatch* x, const DrawBatch* y) { return x->distance > y->distance; });
}

void RenderQueue::BuildForView(const Mat4& viewProjection, const Vec3& eye, std::uint32_t layerMask,
                               const std::vector<const MeshRenderer*>& renderers) {
    Begin();
    const Frustum frustum(viewProjection);
    for (const MeshRenderer* r : renderers) {
        if (!r->mesh || !r->material) continue;
        const int layer = r->gameObject().layer;
        // The range test comes first because shifting a 32-bit mask by a negative amount or by 32
        // and more is undefined. Layer 3 needs mask bit 8.
        if (layer < 0 || layer >= 32 || (layerMask >> layer & 1u) == 0) continue;
        const Mat4 model = r->gameObject().transform().localToWorld();
        const Vec3 centre = Vec3(model * Vec4(r->mesh->boundsCentre(), 1.0f));
        if (!frustum.Touches(centre, r->mesh->boundsRadius() * LargestScale(model))) continue;
        const float distance = glm::length(centre - eye);
        const Mesh* mesh = r->mesh.get();
        // Swapped only after culling and measuring, which use the full mesh's bounds.
        if (mesh->lowDetail && distance > mesh->lowDetailDistance) mesh = mesh->lowDetail.get();
        Add(*mesh, r->material.get(), model, distance);
    }
    Finish();
}

void RenderQueue::BuildForShadow(const Mat4& lightViewProjection, const std::vector<const MeshRenderer*>& renderers,
                                 bool coarsest) {
    Begin();
    const Frustum frustum(lightViewProjection);
    for (const MeshRenderer* r : renderers) {
        if (!r->mesh || !r->castShadows || !r->material || Blended(r->material.get())) continue;
        const Mat4 model = r->gameObject().transform().localToWorld();
        const Vec3 centre = Vec3(model * Vec4(r->mesh->boundsCentre(), 1.0f));
        if (!frustum.Touches(centre, r->mesh->boundsRadius() * LargestScale(model))) continue;
        const Mesh* mesh = r->mesh->lowDetail ? r->mesh->lowDetail.get() : r->mesh.get();
        while (coarsest && mesh->lowDetail) mesh = mesh->lowDetail.get();
        Add(*mesh, nullptr, model, 0.0f);
    }
    Finish();
}

}  // namespace medal
