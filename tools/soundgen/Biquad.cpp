/*
 * Derives the filter coefficients that Process applies to each sample. Set leaves the stored input
 * and output history alone, so retuning in mid-signal continues from the current state.
 */
#include "Biquad.h"

#include <algorithm>
#include <cmath>

namespace medal::soundgen {

void Biquad::Set(FilterKind kind, double hz, double q, double rate) {
    // Unity b0 with the rest zero makes the output equal the input.
    if (kind == FilterKind::None) {
        b0_ = 1.0;
        b1_ = b2_ = a1_ = a2_ = 0.0;
        return;
    }
    // Keep the corner inside the band where the bilinear transform stays stable and sensible.
    hz = std::clamp(hz, 10.0, rate * 0.45);
    const double w = 6.283185307179586 * hz / rate;
    const double cw = std::cos(w);
    // The floor on q keeps the division finite when q is zero or negative.
    const double alpha = std::sin(w) / (2.0 * std::max(q, 0.1));
    const double a0 = 1.0 + alpha;
    double b0 = 0.0, b1 = 0.0, b2 = 0.0;
    switch (kind) {
        case FilterKind::Lowpass:
            b0 = (1.0 - cw) / 2.0;
            b1 = 1.0 - cw;
            b2 = b0;
            break;
        case FilterKind::Highpass:
            b0 = (1.0 + cw) / 2.0;
            b1 = -(1.0 + cw);
            b2 = b0;
            break;
        case FilterKind::Bandpass:  // constant 0 dB peak gain
            b0 = alpha;
            b1 = 0.0;
            b2 = -alpha;
            break;
        case FilterKind::None: break;
    }
    // Dividing by a0 here spares Process a division per sample.
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = -2.0 * cw / a0;
    a2_ = (1.0 - alpha) / a0;
}

}  // namespace medal::soundgen
