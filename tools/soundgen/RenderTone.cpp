/*
 * Synthesizes one note sample by sample: the pitch is worked out first, then the sources are
 * mixed, filtered and scaled by the envelope. Oscillator, filter and string state lives for a
 * single call, while the random generator belongs to the caller and moves on with each note. Notes
 * must therefore be rendered in the same order to come out the same.
 */
#include "RenderTone.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "Biquad.h"
#include "Envelope.h"
#include "Oscillator.h"
#include "PluckString.h"

namespace medal::soundgen {

namespace {

constexpr double kTwoPi = 6.283185307179586;
// Filter coefficients are recomputed this often (samples); sweeps stay smooth at a fraction of
// the cost of doing it every sample.
constexpr int kFilterUpdateSamples = 16;
// Vibrato fades in over this long (s) once its delay has passed, as a singer or player would.
constexpr double kVibratoFadeIn = 0.25;

double CentsToRatio(double cents) { return std::exp2(cents / 1200.0); }

}  // namespace

std::vector<float> RenderTone(const Patch& p, const Tone& tone, double rate, Rng& rng) {
    const Envelope env(p.attack, p.decay, p.sustain, p.release, tone.gate);
    const auto length = static_cast<std::size_t>(std::ceil(env.length() * rate));
    std::vector<float> out(length, 0.0f);

    const int voices = std::max(1, p.unison);
    std::vector<Oscillator> unison;
    std::vector<double> detune;
    for (int k = 0; k < voices; ++k) {
        // The start values are drawn before any string or noise sample, so changing the number or
        // order of these draws changes the rest of the random sequence.
        unison.emplace_back(rng.Unit());
        // Spreads the copies evenly around the note: three voices at 20 cents land on -10, 0 and
        // +10. A single voice stays centred, which also avoids dividing by zero.
        const double spread = voices == 1 ? 0.0 : (static_cast<double>(k) / (voices - 1) - 0.5);
        detune.push_back(CentsToRatio(spread * p.unisonCents));
    }
    Oscillator osc2(rng.Unit());
    Oscillator sub;
    double fmPhase = 0.0;
    std::optional<PluckString> pluck;
    if (p.wave == Wave::Pluck) pluck.emplace(tone.hz, rate, p.pluckDamping, rng);

    Biquad filter;
    const double endHz = tone.endHz > 0.0f ? tone.endHz : tone.hz;
    // The floor of 1 ms keeps the division by glide valid for a zero gate.
    const double glide = tone.glide > 0.0f ? tone.glide : std::max(tone.gate, 0.001f);
    const double detune2 = CentsToRatio(p.detune2Cents);
    const double level = tone.velocity * p.gain;

    for (std::size_t i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / rate;
        // Equal times give equal pitch ratios: a glide from 220 to 440 Hz passes 311 Hz halfway,
        // then holds the end pitch once t reaches glide.
        double hz = tone.hz * std::pow(endHz / tone.hz, std::min(t / glide, 1.0));
        if (p.pitchDrop != 0.0f) hz *= std::exp2(p.pitchDrop * std::exp(-t / p.pitchDropTime) / 12.0);
        if (p.vibratoCents > 0.0f && t > p.vibratoDelay) {
            const double depth = p.vibratoCents * std::min(1.0, (t - p.vibratoDelay) / kVibratoFadeIn);
            hz *= CentsToRatio(depth * std::sin(kTwoPi * p.vibratoHz * t));
        }
        if (p.fmIndex > 0.0f) {
            // Scaling the frequency swing by modHz makes the index a phase deviation in radians,
            // so the timbre stays alike across the keyboard. The modulator phase is accumulated
            // rather than computed from t because modHz moves with glide and vibrato.
            const double index = p.fmSustain + (p.fmIndex - p.fmSustain) * std::exp(-t / p.fmDecay);
            const double modHz = p.fmRatio * hz;
            hz += index * modHz * std::cos(kTwoPi * fmPhase);
            fmPhase += modHz / rate;
            fmPhase -= std::floor(fmPhase);
        }

        double v = 0.0;
        if (pluck) {
            // The string keeps the pitch it was built with; glide, vibrato and FM still reach the
            // second oscillator, the sub and the key tracking.
            v = pluck->Next();
        } else if (p.wave == Wave::Noise) {
            v = rng.Noise();
        } else {
            for (int k = 0; k < voices; ++k) v += unison[k].Next(p.wave, hz * detune[k], rate, p.pulseWidth);
            // Detuned copies add up by power rather than amplitude, so the square root keeps
            // loudness about level: four voices are divided by 2.
            v /= std::sqrt(static_cast<double>(voices));
        }
        if (p.level2 > 0.0f) v += p.level2 * osc2.Next(p.wave2, hz * p.ratio2 * detune2, rate, p.pulseWidth);
        if (p.subLevel > 0.0f) v += p.subLevel * sub.Next(Wave::Sine, hz * 0.5, rate);
        if (p.noiseLevel > 0.0f) v += p.noiseLevel * rng.Noise();

        if (p.filter != FilterKind::None) {
            // Sample 0 meets this condition, so the filter has its coefficients before it
            // processes anything.
            if (i % kFilterUpdateSamples == 0) {
                const double cutoff = p.cutoff + p.keyTrack * hz + p.filterEnv * std::exp(-t / p.filterDecay);
                filter.Set(p.filter, cutoff, p.resonance, rate);
            }
            v = filter.Process(static_cast<float>(v));
        }

        double amp = env.Level(static_cast<float>(t)) * level;
        // Tremolo only lowers the level: a depth of 0.4 swings the gain between 0.6 and 1.
        if (p.tremoloDepth > 0.0f)
            amp *= 1.0 - p.tremoloDepth * (0.5 + 0.5 * std::sin(kTwoPi * p.tremoloHz * t));
        out[i] = static_cast<float>(v * amp);
    }
    return out;
}

}  // namespace medal::soundgen
