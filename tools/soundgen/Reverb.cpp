/*
 * Turns a mono send into a stereo tail by running each sample through two separate filter banks
 * that differ only in their delay lengths. The lines keep their contents between calls, so the
 * tail carries on into the next block. Output is added to what the buffers already hold.
 */
#include "Reverb.h"

namespace medal::soundgen {

namespace {

// Delay lengths in samples at 44.1 kHz: mutually prime so that the echoes never line up into a
// pitched ring.
constexpr int kCombLengths[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int kAllPassLengths[] = {556, 441, 341, 225};
constexpr int kStereoSpread = 23;
constexpr float kInputGain = 0.015f;
constexpr float kAllPassFeedback = 0.5f;

// Keeps the delay times the same at other rates: 1116 samples become 558 at 22050 Hz. The minimum
// of 1 keeps the position's modulo valid.
std::size_t Scaled(int samplesAt44k, double rate) {
    const auto n = static_cast<std::size_t>(samplesAt44k * rate / 44100.0);
    return n < 1 ? 1 : n;
}

}  // namespace

// Room size 0..1 maps to a feedback of 0.7..0.98; staying below 1 is what makes the tail die away.
Reverb::Reverb(double rate, float roomSize, float damping)
    : feedback_(0.7f + 0.28f * roomSize), damping_(damping * 0.4f) {
    for (int offset : {0, kStereoSpread}) {
        Side& side = offset == 0 ? left_ : right_;
        for (int n : kCombLengths) side.combs.push_back({std::vector<float>(Scaled(n + offset, rate), 0.0f)});
        for (int n : kAllPassLengths)
            side.allPasses.push_back({std::vector<float>(Scaled(n + offset, rate), 0.0f)});
    }
}

float Reverb::Run(Side& side, float x) {
    float sum = 0.0f;
    for (Comb& c : side.combs) {
        const float y = c.line[c.pos];
        // A one-pole low-pass inside the loop, so highs fade faster with every round, while the
        // sum takes the undamped y.
        c.store = y * (1.0f - damping_) + c.store * damping_;
        c.line[c.pos] = x + c.store * feedback_;
        c.pos = (c.pos + 1) % c.line.size();
        sum += y;
    }
    for (AllPass& a : side.allPasses) {
        const float buffered = a.line[a.pos];
        a.line[a.pos] = sum + buffered * kAllPassFeedback;
        a.pos = (a.pos + 1) % a.line.size();
        // Each all-pass takes the previous one's output; it smears the echoes in time.
        sum = buffered - sum;
    }
    return sum;
}

void Reverb::Process(const std::vector<float>& in, std::vector<float>& outLeft, std::vector<float>& outRight,
                     float wet) {
    for (std::size_t i = 0; i < in.size(); ++i) {
        const float x = in[i] * kInputGain;
        outLeft[i] += wet * Run(left_, x);
        outRight[i] += wet * Run(right_, x);
    }
}

}  // namespace medal::soundgen
