/*
 * Sounds a string by sending one noise burst round a delay line again and again, losing highs and
 * level on each pass. Construction fills the whole line from the caller's generator, so it
 * advances that generator by the line's length.
 */
#include "PluckString.h"

#include <algorithm>
#include <cmath>

namespace medal::soundgen {

PluckString::PluckString(double hz, double rate, float damping, Rng& rng)
    : period_(std::max(2.0, rate / hz)),
      line_(static_cast<std::size_t>(period_) + 3, 0.0f),
      blend_(0.15f + 0.55f * damping),
      loss_(0.9985f - 0.012f * damping) {
    for (float& v : line_) v = rng.Noise();
}

float PluckString::Next() {
    const std::size_t n = line_.size();
    // Read one period behind the write position, between samples for an exact pitch.
    const double readPos = static_cast<double>(write_) + static_cast<double>(n) - period_;
    const auto i0 = static_cast<std::size_t>(readPos) % n;
    const double frac = readPos - std::floor(readPos);
    const auto y = static_cast<float>(line_[i0] * (1.0 - frac) + line_[(i0 + 1) % n] * frac);
    const float filtered = (1.0f - blend_) * y + blend_ * last_;
    last_ = y;
    line_[write_] = filtered * loss_;
    write_ = (write_ + 1) % n;
    return y;
}

}  // namespace medal::soundgen
