#pragma once
#include "Wave.h"

namespace medal::soundgen {

// A phase-accumulating oscillator. Saw, square and pulse edges are smoothed with PolyBLEP so that
// high notes at 22050 Hz do not fold back into audible aliasing.
class Oscillator {
public:
    explicit Oscillator(double phase = 0.0) : phase_(phase) {}

    // One sample at the given frequency; advances the phase. Noise and Pluck are not produced here.
    float Next(Wave wave, double hz, double rate, float pulseWidth = 0.25f);
    double phase() const { return phase_; }

private:
    double phase_;
};

}  // namespace medal::soundgen
