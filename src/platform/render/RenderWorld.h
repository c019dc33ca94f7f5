#pragma once
#include <vector>

namespace medal {

class SceneManager;
class Camera;
class Light;
class MeshRenderer;
class ParticleEmitter;
class UiDrawSource;

// What one frame draws, gathered from the resident and the active scene: only components that
// are enabled on active objects count.
class RenderWorld {
public:
    void Gather(const SceneManager& scenes);

    // In drawing order: increasing depth, creation order among equals.
    const std::vector<const Camera*>& cameras() const { return cameras_; }
    const Light* keyLight() const { return light_; }
    const std::vector<const MeshRenderer*>& renderers() const { return renderers_; }
    const std::vector<const ParticleEmitter*>& emitters() const { return emitters_; }
    const std::vector<UiDrawSource*>& uiSources() const { return uiSources_; }

private:
    std::vector<const Camera*> cameras_;
    const Light* light_ = nullptr;
    std::vector<const MeshRenderer*> renderers_;
    std::vector<const ParticleEmitter*> emitters_;
    std::vector<UiDrawSource*> uiSources_;
};

}  // namespace medal
