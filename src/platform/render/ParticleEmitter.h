#pragma once
#include <random>
#include <vector>

#include "platform/Component.h"
#include "platform/render/Material.h"

namespace medal {

// How the particles of one emitter look and move. Distances in metres, times in seconds.
struct ParticleSettings {
    float rate = 0.0f;           // particles per second while `emitting`
    int maxParticles = 256;      // the oldest give way to new ones beyond this
    float lifetime = 0.8f;
    float lifetimeSpread = 0.3f;  // each particle lives lifetime * (1 +- spread)
    float speed = 2.0f;
    float speedSpread = 0.4f;     // each starts at speed * (1 +- spread)
    float coneAngle = 35.0f;      // degrees around the emitter's forward; 180 sprays every way
    Vec3 gravity{0.0f, -9.81f, 0.0f};
    float drag = 0.5f;            // share of the velocity lost per second
    float startSize = 0.02f;
    float endSize = 0.0f;
    float aspect = 1.0f;          // width over height of each quad
    float spin = 0.0f;            // largest tumbling rate, degrees per second
    bool stretchWithSpeed = false;  // sparks: a streak along the motion
    bool randomHue = false;       // confetti: each piece its own bright colour
    Color startColor{4.0f, 2.4f, 0.8f, 1.0f};  // above 1 glows
    Color endColor{1.5f, 0.3f, 0.05f, 0.0f};
    BlendMode blend = BlendMode::Additive;
};

struct Particle {
    Vec3 position{0.0f};
    Vec3 velocity{0.0f};
    Color tint{1.0f};  // multiplies the settings' colour; a random hue for confetti
    float age = 0.0f;
    float life = 1.0f;
    float angle = 0.0f;  // degrees
    float spinRate = 0.0f;

    float progress() const { return age / life; }
};

// Sparks, confetti and the like: particles simulated on the CPU in game time (so a paused game
// freezes them) and drawn as camera-facing quads in one instanced call per emitter.
class ParticleEmitter : public Component {
public:
    ParticleSettings settings;
    bool emitting = false;

    static ParticleSettings Sparks();
    static ParticleSettings Confetti();

    // Releases `count` particles at once from the emitter's position.
    void Emit(int count);
    const std::vector<Particle>& particles() const { return particles_; }

    Color ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;

    void Update() override;
    // Advances by `dt` seconds; Update calls it with the frame's game time.
    void Simulate(float dt);

private:
    float Spread(float value, float spread);

    std::vector<Particle> particles_;
    float pending_ = 0.0f;  // fractional particles owed by `rate`
    // Its own generator: showing effects must not shift the game's random draws.
    std::minstd_rand random_{12345u};
};

}  // namespace medal
