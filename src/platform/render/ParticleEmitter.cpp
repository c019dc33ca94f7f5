/*
 * Moves and recycles the particles of one emitter. Each Update hands the frame's game time to
 * Simulate, which ages and moves the living particles, drops the expired ones and then emits what
 * `rate` owes; Emit can also be called directly for a burst. Both work on particles_, while
 * ColorOf and SizeOf derive a particle's look from its progress without changing it.
 */
#include "platform/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "platform/Time.h"
#include "platform/Transform.h"

namespace medal {

ParticleSettings ParticleEmitter::Sparks() {
    ParticleSettings s;
    s.lifetime = 0.6f;
    s.speed = 2.5f;
    s.coneAngle = 40.0f;
    s.startSize = 0.012f;
    s.endSize = 0.004f;
    s.aspect = 0.35f;
    s.stretchWithSpeed = true;
    return s;
}

ParticleSettings ParticleEmitter::Confetti() {
    ParticleSettings s;
    s.lifetime = 2.5f;
    s.speed = 3.0f;
    s.coneAngle = 30.0f;
    s.gravity = {0.0f, -3.0f, 0.0f};
    // Drag against gravity levels the fall off at about 3.0 / 1.6 = 1.9 m/s, so pieces drift down
    // instead of speeding up.
    s.drag = 1.6f;
    s.startSize = 0.03f;
    s.endSize = 0.03f;
    s.aspect = 0.6f;
    s.spin = 540.0f;
    s.randomHue = true;
    s.startColor = {1.0f, 1.0f, 1.0f, 1.0f};
    s.endColor = {1.0f, 1.0f, 1.0f, 0.0f};
    s.blend = BlendMode::Transparent;
    return s;
}

float ParticleEmitter::Spread(float value, float spread) {
    std::uniform_real_distribution<float> d(-spread, spread);
    return value * (1.0f + d(random_));
}

void ParticleEmitter::Emit(int count) {
    const Transform& t = transform();
    const Vec3 origin = t.position();
    const Quat rotation = t.rotation();
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const float cosCone = std::cos(std::clamp(settings.coneAngle, 0.0f, 180.0f) * kDegToRad);
    for (int i = 0; i < count; ++i) {
        // Uniform over the cap of the cone around forward (+z).
        const float z = 1.0f - unit(random_) * (1.0f - cosCone);
        const float around = unit(random_) * 6.2831855f;
        const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
        const Vec3 dir = rotation * Vec3(r * std::cos(around), r * std::sin(around), z);
        Particle p;
        p.position = origin;
        p.velocity = dir * Spread(settings.speed, settings.speedSpread);
        // The floor keeps life above zero even with a spread over 1, since progress() divides by
        // it.
        p.life = std::max(0.05f, Spread(settings.lifetime, settings.lifetimeSpread));
        p.angle = unit(random_) * 360.0f;
        p.spinRate = (unit(random_) * 2.0f - 1.0f) * settings.spin;
        if (settings.randomHue) p.tint = HsvToRgb(unit(random_), 0.85f, 1.0f);
        // At least one slot, so the search below has a particle to replace. It picks the one
        // furthest through its own life, not the one with the most seconds behind it.
        if (static_cast<int>(particles_.size()) < std::max(1, settings.maxParticles)) {
            particles_.push_back(p);
        } else {
            *std::max_element(particles_.begin(), particles_.end(),
                              [](const Particle& a, const Particle& b) {
                                  return a.progress() < b.progress();
                              }) = p;
        }
    }
}

void ParticleEmitter::Update() { Simulate(Time::deltaTime()); }

void ParticleEmitter::Simulate(float dt) {
    if (dt <= 0.0f) return;
    // Clamped so that a long step stops a particle rather than reversing it: drag 1.6 over 1 s
    // would give -0.6.
    const float keep = std::max(0.0f, 1.0f - settings.drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = (p.velocity + settings.gravity * dt) * keep;
        p.position += p.velocity * dt;
        p.angle += p.spinRate * dt;
    }
    // Expired particles go before emission, so their slots are free for the new ones.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    if (emitting && settings.rate > 0.0f) {
        pending_ += settings.rate * dt;
        // Rate 30 at 0.05 s owes 1.5: one is emitted and 0.5 carries over, so the next step emits
        // two.
        const int whole = static_cast<int>(pending_);
        pending_ -= static_cast<float>(whole);
        Emit(whole);
    }
}

Color ParticleEmitter::ColorOf(const Particle& p) const {
    const float t = std::clamp(p.progress(), 0.0f, 1.0f);
    return glm::mix(settings.startColor, settings.endColor, t) * p.tint;
}

float ParticleEmitter::SizeOf(const Particle& p) const {
    return glm::mix(settings.startSize, settings.endSize, std::clamp(p.progress(), 0.0f, 1.0f));
}

}  // namespace medal
