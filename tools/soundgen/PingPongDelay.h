#pragma once
#include <cstddef>
#include <vector>

namespace medal::soundgen {

// Echoes that bounce between the left and the right side, each one `feedback` times the last.
class PingPongDelay {
public:
    PingPongDelay(std::size_t delaySamples, float feedback);

    // Adds the echoes of `in` into outLeft/outRight at `wet` level.
    void Process(const std::vector<float>& in, std::vector<float>& outLeft, std::vector<float>& outRight,
                 float wet);

private:
    std::vector<float> left_, right_;
    std::size_t pos_ = 0;
    float feedback_;
};

}  // namespace medal::soundgen
