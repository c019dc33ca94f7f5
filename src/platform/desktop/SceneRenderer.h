#pragma once
#include <span>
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
    // `target` must have a depth buffer; it is cleared where no camera draws. `sceneScale` is the
    // share of the full picture size `target` has.
    void Draw(const RenderWorld& world, GlTarget& target, float sceneScale, GpuCache& cache, RenderStats& stats);

private:
    struct FrameLight;
    // Uniform locations, looked up once when the programs are built.
    struct LitUniforms {
        GLint viewProjection, shadowMatrix, uvTransform, eye, lightDirection, lightColor, sky, ground;
        GLint shadowStrength, shadowRadius, shadowBias, baseColor, emission, metallic, smoothness, relief;
        GLint hasTexture, hasEmissionTexture, emissionTexel;
    };
    struct ParticleUniforms {
        GLint viewProjection, cameraRight, cameraUp, cameraForward, soft;
    };
    void LocateUniforms();
    // `small`: the shadow map is halved, and the casters take their coarsest meshes.
    void DrawShadowMap(const RenderWorld& world, const Light& light, bool small, GpuCache& cache,
                       RenderStats& stats);
    void DrawCamera(const Camera& camera, const RenderWorld& world, const FrameLight& light,
                    GlTarget& target, GpuCache& cache, RenderStats& stats);
    // `base` is the byte offset of the pass's instances in the stream, `firstInstance` the index
    // of the first batch's first instance among them.
    void DrawBatches(std::span<const DrawBatch* const> batches, std::size_t base, std::size_t firstInstance,
                     GpuCache& cache, RenderStats& stats);
    void BindMaterial(const Material& material, GpuCache& cache);
    void DrawParticles(const RenderWorld& world, const Camera& camera, const Mat4& viewProjection,
                       GpuCache& cache, RenderStats& stats);
    // Writes the queue's instance matrices, opaque batches first, into the stream; returns where.
    std::size_t UploadInstances(const RenderQueue& queue, GpuCache& cache);

    RenderSettings settings_;
    GlProgram lit_;
    GlProgram depthOnly_;
    GlProgram particle_;
    LitUniforms litAt_{};
    GLint depthViewProjectionAt_ = -1;
    ParticleUniforms particleAt_{};
    GlTarget shadowMap_;
    Mat4 shadowMatrix_{1.0f};
    bool shadowReady_ = false;
    float reliefScale_ = 1.0f;
    RenderQueue viewQueue_;
    RenderQueue shadowQueue_;
    std::vector<float> instanceData_;
    GLuint particleVao_ = 0;
    GLuint particleCorners_ = 0;
    std::vector<float> particleData_;
};

}  // namespace medal
