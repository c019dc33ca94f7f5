#include "Oscillator.h"

#include <cmath>

namespace medal::soundgen {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// Band-limited step correction around a discontinuity at phase 0; dt is the phase step.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Wrap(double t) { return t - std::floor(t); }

double Organ(double phase) {
    // Drawbars 8', 4', 2 2/3', 2': the bright, hollow stack of a combo organ.
    static constexpr double kHarmonics[] = {1.0, 2.0, 3.0, 4.0, 6.0};
    static constexpr double kWeights[] = {1.0, 0.6, 0.45, 0.3, 0.15};
    double v = 0.0;
    for (int i = 0; i < 5; ++i) v += kWeights[i] * std::sin(kTwoPi * kHarmonics[i] * phase);
    return v * 0.4;
}

}  // namespace

float Oscillator::Next(Wave wave, double hz, double rate, float pulseWidth) {
    const double dt = hz / rate;
    const double t = phase_;
    double v = 0.0;
    switch (wave) {
        case Wave::Sine: v = std::sin(kTwoPi * t); break;
        case Wave::Triangle: v = 4.0 * std::fabs(t - 0.5) - 1.0; break;
        case Wave::Saw: v = 2.0 * t - 1.0 - PolyBlep(t, dt); break;
        case Wave::Square:
            v = (t < 0.5 ? 1.0 : -1.0) + PolyBlep(t, dt) - PolyBlep(Wrap(t + 0.5), dt);
            break;
        case Wave::Pulse: {
            const double w = pulseWidth;
            v = (t < w ? 1.0 : -1.0) + PolyBlep(t, dt) - PolyBlep(Wrap(t + 1.0 - w), dt);
            v -= 2.0 * w - 1.0;  // a narrow pulse carries a DC offset; centre it
            break;
        }
        case Wave::Organ: v = Organ(t); break;
        case Wave::Noise:
        case Wave::Pluck: v = 0.0; break;
    }
    phase_ = Wrap(t + dt);
    return static_cast<float>(v);
}

}  // namespace medal::soundgen
