#pragma once
#include <cstddef>
#include <vector>

#include "Rng.h"

namespace medal::soundgen {

// A plucked string: a delay loop one period long, excited by a burst of noise and damped by an
// averaging filter, so the tone starts bright and mellows as it rings.
class PluckString {
public:
    // damping 0 rings bright and long, 1 dull and short.
    PluckString(double hz, double rate, float damping, Rng& rng);

    float Next();

private:
    double period_;
    std::vector<float> line_;
    std::size_t write_ = 0;
    float blend_;
    float loss_;
    float last_ = 0.0f;
};

}  // namespace medal::soundgen
