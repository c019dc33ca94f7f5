/*
 * Synthesises each drum hit as a buffer of samples built from sines, square waves and filtered
 * noise under decaying envelopes. Hit chooses the recipe, passes on a tuning where the drum takes
 * one, and applies the velocity last. Filters, oscillators and phases are local to each call, so
 * hits share no state except the caller's generator, whose draws make noisy drums differ from hit
 * to hit.
 */
#include "DrumKit.h"

#include <cmath>

#include "Biquad.h"
#include "Oscillator.h"

namespace medal::soundgen {

namespace {
constexpr double kTwoPi = 6.283185307179586;
// The six inharmonic square tones (Hz) whose clash makes a cymbal or hi-hat sound metallic.
constexpr float kMetalTones[] = {205.3f, 304.4f, 369.6f, 522.7f, 540.0f, 800.0f};
}  // namespace

std::vector<float> DrumKit::Hit(Drum drum, float velocity, Rng& rng, float hz) const {
    std::vector<float> out;
    switch (drum) {
        case Drum::Kick: out = Kick(rng); break;
        case Drum::Snare: out = Snare(rng); break;
        case Drum::Clap: out = Clap(rng); break;
        case Drum::Rim: out = Rim(rng); break;
        // The arguments are decay, highpass cutoff, buffer length and brightness. Each length is
        // at least three decay times, so the tail is nearly gone when the buffer ends: here 0.1 /
        // 0.022 leaves about 1%.
        case Drum::ClosedHat: out = Metal(rng, 0.022f, 7000.0f, 0.1f, 1.0f); break;
        case Drum::OpenHat: out = Metal(rng, 0.16f, 6500.0f, 0.5f, 1.0f); break;
        case Drum::Ride: out = Metal(rng, 0.35f, 4000.0f, 1.2f, 1.6f); break;
        case Drum::Crash: out = Metal(rng, 0.7f, 3500.0f, 2.2f, 1.3f); break;
        case Drum::TomLow: out = Tom(rng, hz > 0.0f ? hz : 92.0f); break;
        case Drum::TomMid: out = Tom(rng, hz > 0.0f ? hz : 130.0f); break;
        case Drum::TomHigh: out = Tom(rng, hz > 0.0f ? hz : 185.0f); break;
        case Drum::Timpani: out = Timpani(rng, hz > 0.0f ? hz : 98.0f); break;
        case Drum::Shaker: out = Shaker(rng); break;
        case Drum::Cowbell: out = Cowbell(); break;
    }
    // Velocity is a plain gain applied after the kick's tanh, so a softer hit is quieter but has
    // the same tone.
    for (float& v : out) v *= velocity;
    return out;
}

std::vector<float> DrumKit::Kick(Rng& rng) const {
    std::vector<float> out(Frames(0.45f));
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = i / rate_;
        const double hz = 46.0 + 120.0 * std::exp(-t / 0.032);
        // The pitch falls from 166 Hz towards 46 Hz, so the phase is summed sample by sample.
        // Multiplying the current frequency by t would bend the sweep wrongly.
        phase += hz / rate_;
        const double body = std::sin(kTwoPi * phase) * std::exp(-t / 0.22);
        const double click = rng.Noise() * std::exp(-t / 0.0015) * 0.25;
        // Mild drive rounds the body into a punchier, louder thump.
        out[i] = static_cast<float>(std::tanh(1.6 * (body + click)) * std::min(1.0, t / 0.001));
    }
    return out;
}

std::vector<float> DrumKit::Snare(Rng& rng) const {
    std::vector<float> out(Frames(0.3f));
    Biquad hp;
    hp.Set(FilterKind::Highpass, 1400.0, 0.7, rate_);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = i / rate_;
        const double tone = (std::sin(kTwoPi * 185.0 * t) + 0.6 * std::sin(kTwoPi * 330.0 * t)) *
                            std::exp(-t / 0.045) * 0.55;
        // The noise outlasts the 45 ms tone, so the hit starts with pitch and ends as rattle.
        const double rattle = hp.Process(rng.Noise()) * std::exp(-t / 0.11);
        out[i] = static_cast<float>((tone + rattle) * std::min(1.0, t / 0.0008));
    }
    return out;
}

std::vector<float> DrumKit::Clap(Rng& rng) const {
    std::vector<float> out(Frames(0.35f));
    Biquad bp;
    bp.Set(FilterKind::Bandpass, 1150.0, 1.4, rate_);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = i / rate_;
        // Several hands a few milliseconds apart, then the room.
        double env = 0.0;
        for (double onset : {0.0, 0.010, 0.021}) {
            // Taking the maximum instead of a sum keeps overlapping claps from building up. The
            // first has fallen to about 6% when the second starts at 10 ms, so they are heard
            // apart.
            if (t >= onset) env = std::max(env, std::exp(-(t - onset) / 0.0035));
        }
        if (t >= 0.03) env = std::max(env, 0.7 * std::exp(-(t - 0.03) / 0.08));
        out[i] = static_cast<float>(bp.Process(rng.Noise()) * env * 2.2);
    }
    return out;
}

std::vector<float> DrumKit::Rim(Rng& rng) const {
    std::vector<float> out(Frames(0.06f));
    Biquad hp;
    hp.Set(FilterKind::Highpass, 2500.0, 0.7, rate_);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = i / rate_;
        out[i] = static_cast<float>((std::sin(kTwoPi * 1700.0 * t) * 0.7 + hp.Process(rng.Noise()) * 0.5) *
                                    std::exp(-t / 0.007));
    }
    return out;
}

std::vector<float> DrumKit::Metal(Rng& rng, float decay, float highpass, float length, float brightness) const {
    std::vector<float> out(Frames(length));
    std::vector<Oscillator> tones;
    // A random value for each oscillator varies how the tones line up, so repeated cymbal hits are
    // not identical.
    for (std::size_t k = 0; k < std::size(kMetalTones); ++k) tones.emplace_back(rng.Unit());
    Biquad hp1, hp2, lp;
    // Two equal highpass filters in series cut the low end twice as steeply as one.
    hp1.Set(FilterKind::Highpass, highpass, 0.7, rate_);
    hp2.Set(FilterKind::Highpass, highpass, 0.7, rate_);
    // Real cymbals have little above about 12 kHz; white noise up there only hisses.
    lp.Set(FilterKind::Lowpass, 12000.0, 0.7, rate_);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = i / rate_;
        double v = 0.0;
        for (std::size_t k = 0; k < tones.size(); ++k) v += tones[k].Next(Wave::Square, kMetalTones[k] * brightness, rate_);
        // The 6 is the number of entries in kMetalTones and must change with that table to keep
        // the level.
        v = v / 6.0 + 0.3 * rng.Noise();
        const double env = std::exp(-t / decay) * std::min(1.0, t / 0.0005);
        out[i] = static_cast<float>(lp.Process(hp2.Process(hp1.Process(static_cast<float>(v)))) * env * 1.6);
    }
    return out;
}

std::vector<float> DrumKit::Tom(Rng& rng, float hz) const {
    std::vector<float> out(Frames(0.5f));
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = i / rate_;
        // The pitch starts at 1.6 times the tuning and settles on it: a 92 Hz tom begins near 147
        // Hz.
        phase += hz * (1.0 + 0.6 * std::exp(-t / 0.04)) / rate_;
        const double v = std::sin(kTwoPi * phase) * std::exp(-t / 0.2) + rng.Noise() * 0.15 * std::exp(-t / 0.01);
        out[i] = static_cast<float>(v * std::min(1.0, t / 0.001));
    }
    return out;
}

std::vector<float> DrumKit::Timpani(Rng& rng, float hz) const {
    // A kettle drum's membrane modes sit near these ratios; the lowest rings longest.
    static constexpr double kRatios[] = {1.0, 1.504, 1.742, 2.0, 2.245};
    // Levels and decays pair with the ratios by index, and the loop below counts five modes, so
    // all of these must change together.
    static constexpr double kLevels[] = {1.0, 0.5, 0.3, 0.25, 0.15};
    static constexpr double kDecays[] = {1.1, 0.8, 0.6, 0.5, 0.4};
    std::vector<float> out(Frames(1.8f));
    Biquad mallet;
    mallet.Set(FilterKind::Lowpass, 700.0, 0.7, rate_);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = i / rate_;
        const double bend = 1.0 + 0.02 * std::exp(-t / 0.05);
        double v = 0.0;
        for (int k = 0; k < 5; ++k) v += kLevels[k] * std::sin(kTwoPi * hz * kRatios[k] * bend * t) * std::exp(-t / kDecays[k]);
        // Lowpassed noise lasting some 12 ms gives the soft thud of the mallet before the modes
        // ring on.
        v += mallet.Process(rng.Noise()) * std::exp(-t / 0.012) * 1.5;
        out[i] = static_cast<float>(v * 0.5 * std::min(1.0, t / 0.002));
    }
    return out;
}

std::vector<float> DrumKit::Shaker(Rng& rng) const {
    std::vector<float> out(Frames(0.1f));
    Biquad bp;
    bp.Set(FilterKind::Bandpass, 6000.0, 1.5, rate_);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = i / rate_;
        // The rise and the decay both equal 1 at 8 ms, so the envelope has no jump there.
        const double env = t < 0.008 ? t / 0.008 : std::exp(-(t - 0.008) / 0.03);
        out[i] = static_cast<float>(bp.Process(rng.Noise()) * env * 1.5);
    }
    return out;
}

std::vector<float> DrumKit::Cowbell() const {
    std::vector<float> out(Frames(0.4f));
    Oscillator a, b;
    Biquad bp;
    bp.Set(FilterKind::Bandpass, 800.0, 1.2, rate_);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = i / rate_;
        const double v = a.Next(Wave::Square, 562.0, rate_) + b.Next(Wave::Square, 845.0, rate_);
        // A fast part gives the knock and a slow part the ring. Their weights add up to 1 at the
        // start, and with no noise involved every cowbell hit of equal velocity is the same.
        const double env = 0.7 * std::exp(-t / 0.03) + 0.3 * std::exp(-t / 0.2);
        out[i] = static_cast<float>(bp.Process(static_cast<float>(v)) * env * 1.2);
    }
    return out;
}

}  // namespace medal::soundgen
