#pragma once
#include <string>
#include <vector>

#include "platform/desktop/GlProgram.h"
#include "platform/desktop/GlTarget.h"
#include "platform/desktop/GpuCache.h"
#include "platform/desktop/RenderSettings.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/RenderStats.h"

namespace medal {

class Camera;
class Light;
class Material;
class RenderWorld;

// Draws the 3D part of a frame into a linear, brighter-than-white picture: the key light's shadow
// map first, then each camera in its viewport with opaque batches, blended batches and particles.
class SceneRenderer {
public:
    SceneRenderer() = default;
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    bool Init(const RenderSettings& settings, std::string& error);
    // `target` must have a depth buffer; it is cleared where no camera draws.
    void Draw(const RenderWorld& world, GlTarget& target, GpuCache& cache, RenderStats& stats);

private:
    struct FrameLight;
    void DrawShadowMap(const RenderWorld& world, const Light& light, GpuCache& cache,
                       RenderStats& stats);
    void DrawCamera(const Camera& camera, const RenderWorld& world, const FrameLight& light,
                    GlTarget& target, GpuCache& cache, RenderStats& stats);
    void DrawBatches(const std::vector<const DrawBatch*>& batches, std::size_t firstInstance,
                     GpuCache& cache, RenderStats& stats);
    void BindMaterial(const Material& material, GpuCache& cache);
    void DrawParticles(const RenderWorld& world, const Camera& camera, const Mat4& viewProjection,
                       RenderStats& stats);
    std::size_t UploadInstances(const RenderQueue& queue, GpuCache& cache);

    RenderSettings settings_;
    GlProgram lit_;
    GlProgram depthOnly_;
    GlProgram particle_;
    GlTarget shadowMap_;
    Mat4 shadowMatrix_{1.0f};
    bool shadowReady_ = false;
    RenderQueue viewQueue_;
    RenderQueue shadowQueue_;
    std::vector<float> instanceData_;
    GLuint particleVao_ = 0;
    GLuint particleCorners_ = 0;
    GLuint particleInstances_ = 0;
    std::size_t particleCapacity_ = 0;
    std::vector<float> particleData_;
};

}  // namespace medal
