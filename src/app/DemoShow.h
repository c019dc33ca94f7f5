#pragma once
#include <memory>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Component.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleEmitter.h"

namespace medal {

// Keeps the demo cabinet alive: turns the ring, scrolls its rainbow, cycles the frame's glow and
// throws confetti now and then. Owns the demo's textures, which its materials borrow.
class DemoShow : public Component {
public:
    std::vector<std::unique_ptr<Bitmap>> textures;
    Transform* ring = nullptr;
    std::shared_ptr<Material> rainbow;
    std::shared_ptr<Material> frameGlow;
    ParticleEmitter* confetti = nullptr;
    float ringDegreesPerSecond = 40.0f;
    float rainbowScrollPerSecond = 0.5f;  // texture heights per second
    float glowHuePerSecond = 0.05f;
    float confettiEvery = 3.0f;            // seconds
    int confettiPieces = 90;

    void Start() override;
    void Update() override;

private:
    float hue_ = 0.85f;
    float untilConfetti_ = 0.0f;
};

}  // namespace medal
