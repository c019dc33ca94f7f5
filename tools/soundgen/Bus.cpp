/*
 * Holds the mixing and finishing arithmetic for a stereo buffer. Voices and other buses are summed
 * in through MixInto, and the remaining steps then reshape both channels in place. The two
 * channels always have equal length, so the size of the left one serves for both.
 */
#include "Bus.h"

#include <algorithm>
#include <cmath>

namespace medal::soundgen {

Bus::Bus(double rate, std::size_t frames) : rate_(rate), left_(frames, 0.0f), right_(frames, 0.0f) {}

std::size_t Bus::FrameAt(double seconds) const {
    // Negative times land on frame 0.
    return static_cast<std::size_t>(std::llround(std::max(seconds, 0.0) * rate_));
}

void MixInto(std::vector<float>& dst, const std::vector<float>& src, std::size_t at, float gain) {
    // Without this return, the unsigned subtraction below would wrap around for a start past the
    // end.
    if (at >= dst.size()) return;
    const std::size_t n = std::min(src.size(), dst.size() - at);
    for (std::size_t i = 0; i < n; ++i) dst[at + i] += gain * src[i];
}

void Bus::Add(const std::vector<float>& mono, std::size_t atFrame, float gain, float pan) {
    // Maps pan -1, 0, +1 to 0, 45 and 90 degrees. At the centre both gains come to 1; hard left
    // gives about 1.414 and 0.
    const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * 0.25 * 3.141592653589793;
    // Equal-power law scaled so that a centred voice keeps its level on each side.
    const auto l = static_cast<float>(std::cos(angle) * std::sqrt(2.0));
    const auto r = static_cast<float>(std::sin(angle) * std::sqrt(2.0));
    MixInto(left_, mono, atFrame, gain * l);
    MixInto(right_, mono, atFrame, gain * r);
}

void Bus::AddBus(const Bus& other, float gain) {
    MixInto(left_, other.left_, 0, gain);
    MixInto(right_, other.right_, 0, gain);
}

void Bus::WrapInto(std::size_t loopFrames) {
    // The modulo lets a tail longer than the loop fold over several times: with 100 loop frames,
    // frame 250 lands on 50. loopFrames must not be zero while the buffer holds frames.
    for (std::size_t i = loopFrames; i < left_.size(); ++i) {
        left_[i % loopFrames] += left_[i];
        right_[i % loopFrames] += right_[i];
    }
    // A buffer shorter than the loop is padded with silence instead.
    left_.resize(loopFrames);
    right_.resize(loopFrames);
}

void Bus::Scale(float gain) {
    for (float& v : left_) v *= gain;
    for (float& v : right_) v *= gain;
}

void Bus::SoftLimit(float knee, float ceiling) {
    // The knee must lie below the ceiling. The curve leaves the knee at slope 1 and flattens
    // towards the ceiling: with 0.8 and 1.0, an input of 1.0 becomes about 0.952.
    const float room = ceiling - knee;
    auto limit = [&](float v) {
        const float a = std::fabs(v);
        if (a <= knee) return v;
        return std::copysign(knee + room * std::tanh((a - knee) / room), v);
    };
    for (float& v : left_) v = limit(v);
    for (float& v : right_) v = limit(v);
}

void Bus::FadeOut(double seconds) {
    const std::size_t n = std::min(FrameAt(seconds), left_.size());
    const std::size_t start = left_.size() - n;
    // Counting from i + 1 brings the last frame to zero gain: four frames get about 0.85, 0.5,
    // 0.15 and 0.
    for (std::size_t i = 0; i < n; ++i) {
        // Raised cosine: no corner where the fade begins.
        const double x = static_cast<double>(i + 1) / n;
        const auto g = static_cast<float>(0.5 + 0.5 * std::cos(3.141592653589793 * x));
        left_[start + i] *= g;
        right_[start + i] *= g;
    }
}

void Bus::FadeIn(double seconds) {
    const std::size_t n = std::min(FrameAt(seconds), left_.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Runs from 0 to (n - 1) / n, so the first untouched frame continues the ramp at 1.
        const auto g = static_cast<float>(static_cast<double>(i) / n);
        left_[i] *= g;
        right_[i] *= g;
    }
}

float Bus::Peak() const {
    float peak = 0.0f;
    for (float v : left_) peak = std::max(peak, std::fabs(v));
    for (float v : right_) peak = std::max(peak, std::fabs(v));
    return peak;
}

double Bus::Rms() const {
    if (left_.empty()) return 0.0;
    double sum = 0.0;
    for (float v : left_) sum += static_cast<double>(v) * v;
    for (float v : right_) sum += static_cast<double>(v) * v;
    // Averages over both channels' samples, hence twice the frame count.
    return std::sqrt(sum / (2.0 * static_cast<double>(left_.size())));
}

}  // namespace medal::soundgen
