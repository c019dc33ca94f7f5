#include "Envelope.h"

#include <algorithm>
#include <cmath>

namespace medal::soundgen {

namespace {
// An exponential segment covers about 99 % of its way in its nominal time.
constexpr float kTimeConstants = 4.6f;
}

Envelope::Envelope(float attack, float decay, float sustain, float release, float gate)
    : attack_(std::max(attack, 0.0005f)),
      decay_(std::max(decay, 0.001f)),
      sustain_(sustain),
      release_(std::max(release, 0.002f)),
      gate_(std::max(gate, 0.0f)) {}

float Envelope::Held(float t) const {
    if (t < attack_) return t / attack_;
    const float d = (t - attack_) / decay_;
    return sustain_ + (1.0f - sustain_) * std::exp(-kTimeConstants * d);
}

float Envelope::Level(float t) const {
    if (t < 0.0f) return 0.0f;
    if (t < gate_) return Held(t);
    const float r = (t - gate_) / release_;
    if (r >= 1.0f) return 0.0f;
    // Exponential fall, bent to land on zero at the end of the release.
    return Held(gate_) * std::exp(-kTimeConstants * r) * (1.0f - r);
}

}  // namespace medal::soundgen
