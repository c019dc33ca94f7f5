/*
 * Advances the demo's animation by the frame's delta time, skipping targets that are null, with a
 * confetti burst at the start and after each countdown.
 */
#include "app/DemoShow.h"

#include <cmath>

#include "platform/Time.h"
#include "platform/Transform.h"

namespace medal {

void DemoShow::Start() {
    if (confetti) confetti->Emit(confettiPieces);
    untilConfetti_ = confettiEvery;
}

void DemoShow::Update() {
    const float dt = Time::deltaTime();
    // Multiplying on the right turns the ring about its own tilted y axis, not the parent's.
    if (ring) ring->localRotation = ring->localRotation * AngleAxis(ringDegreesPerSecond * dt, {0, 1, 0});
    if (rainbow) {
        float& v = rainbow->textureOffset.y;
        v += rainbowScrollPerSecond * dt;
        if (v > 1.0f) v -= 1.0f;
    }
    if (frameGlow) {
        hue_ = std::fmod(hue_ + glowHuePerSecond * dt, 1.0f);
        frameGlow->emissionColor = HsvToRgb(hue_, 1.0f, 1.0f);
    }
    untilConfetti_ -= dt;
    if (confetti && untilConfetti_ <= 0.0f) {
        confetti->Emit(confettiPieces);
        untilConfetti_ = confettiEvery;
    }
}

}  // namespace medal
