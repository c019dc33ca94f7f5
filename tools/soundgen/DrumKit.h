#pragma once
#include <vector>

#include "Drum.h"
#include "Rng.h"

namespace medal::soundgen {

// Synthesized percussion in the manner of the classic analogue drum machines: pitch-swept sines
// for drums, filtered noise for snares and shakers, clusters of detuned squares for metal.
class DrumKit {
public:
    explicit DrumKit(double rate) : rate_(rate) {}

    // One hit as a mono buffer from its onset; hz tunes the pitched drums (0 keeps their default).
    std::vector<float> Hit(Drum drum, float velocity, Rng& rng, float hz = 0.0f) const;

private:
    std::vector<float> Kick(Rng& rng) const;
    std::vector<float> Snare(Rng& rng) const;
    std::vector<float> Clap(Rng& rng) const;
    std::vector<float> Rim(Rng& rng) const;
    std::vector<float> Metal(Rng& rng, float decay, float highpass, float length, float brightness) const;
    std::vector<float> Tom(Rng& rng, float hz) const;
    std::vector<float> Timpani(Rng& rng, float hz) const;
    std::vector<float> Shaker(Rng& rng) const;
    std::vector<float> Cowbell() const;
    std::size_t Frames(float seconds) const { return static_cast<std::size_t>(seconds * rate_); }

    double rate_;
};

}  // namespace medal::soundgen
