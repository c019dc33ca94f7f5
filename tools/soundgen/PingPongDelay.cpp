/*
 * Mixes the echoes of a mono signal into two outputs by feeding two delay lines into each other.
 * The lines and their shared position persist between calls, so a signal may arrive in consecutive
 * blocks.
 */
#include "PingPongDelay.h"

namespace medal::soundgen {

PingPongDelay::PingPongDelay(std::size_t delaySamples, float feedback)
    : left_(delaySamples < 1 ? 1 : delaySamples, 0.0f), right_(left_.size(), 0.0f), feedback_(feedback) {}

void PingPongDelay::Process(const std::vector<float>& in, std::vector<float>& outLeft,
                            std::vector<float>& outRight, float wet) {
    for (std::size_t i = 0; i < in.size(); ++i) {
        const float l = left_[pos_];
        const float r = right_[pos_];
        // Input enters on the left only and crosses over each time round: at feedback 0.5 an
        // impulse returns left at 1, right at 0.5, then left at 0.25.
        left_[pos_] = in[i] + feedback_ * r;
        right_[pos_] = feedback_ * l;
        pos_ = (pos_ + 1) % left_.size();
        outLeft[i] += wet * l;
        outRight[i] += wet * r;
    }
}

}  // namespace medal::soundgen
