/*
 * Mixes the sounds of one effect onto a stereo bus and levels the result. Tones, drum hits and
 * clinks are each rendered to a mono buffer, and Place adds that buffer to the bus and, scaled by
 * the current send, to a mono reverb feed. One seeded generator is shared by them, so reordering
 * calls can change how later sounds come out. Finish comes last, because it runs the feed through
 * the room and then fades and scales the bus in place.
 */
#include "EffectBuilder.h"

#include <algorithm>
#include <cmath>

#include "RenderTone.h"
#include "Reverb.h"

namespace medal::soundgen {

namespace {
constexpr float kPeakCeiling = 0.89f;       // -1 dBFS
constexpr double kLoudnessTarget = 0.28;    // RMS of the loudest 50 ms window
constexpr double kLoudnessWindow = 0.05;    // s
// The last part of a clip fades out (this share of it, at most kTailFadeMax s), so a ringing
// cymbal or bell dies away instead of being cut off.
constexpr double kTailFadeShare = 0.15;
constexpr double kTailFadeMax = 0.3;
}  // namespace

// Equal temperament around A4: note 69 gives 440 Hz and 81, twelve semitones up, gives 880.
double MidiHz(int midi) { return 440.0 * std::exp2((midi - 69) / 12.0); }

// sendBuffer_ takes its length from bus_, so bus_ must stay declared before it.
EffectBuilder::EffectBuilder(double rate, double seconds, std::uint64_t seed)
    : bus_(rate, static_cast<std::size_t>(seconds * rate)),
      sendBuffer_(bus_.frames(), 0.0f),
      rng_(seed),
      kit_(rate) {}

void EffectBuilder::Place(const std::vector<float>& sound, double at, float gain) {
    const std::size_t frame = bus_.FrameAt(at);
    bus_.Add(sound, frame, gain, 0.0f);
    MixInto(sendBuffer_, sound, frame, gain * send_);
}

void EffectBuilder::Tone(double at, const Patch& patch, float hz, float gate, float velocity, float endHz,
                         float glide) {
    Place(RenderTone(patch, {hz, gate, velocity, endHz, glide}, bus_.rate(), rng_), at, 1.0f);
}

void EffectBuilder::Run(double at, const Patch& patch, std::initializer_list<int> midis, double step, float gate,
                        float velocity) {
    // Step and gate are independent: a 0.5 s gate with a 0.07 s step lets the notes ring over each
    // other.
    for (int midi : midis) {
        Tone(at, patch, static_cast<float>(MidiHz(midi)), gate, velocity);
        at += step;
    }
}

void EffectBuilder::Chord(double at, const Patch& patch, std::initializer_list<int> midis, float gate,
                          float velocity) {
    // Dividing by the root of the note count keeps the summed power roughly constant: four notes
    // at velocity 1 play at 0.5 each.
    const float each = velocity / std::sqrt(static_cast<float>(midis.size()));
    for (int midi : midis) Tone(at, patch, static_cast<float>(MidiHz(midi)), gate, each);
}

void EffectBuilder::Hit(double at, Drum drum, float velocity, float hz) {
    Place(kit_.Hit(drum, velocity, rng_, hz), at, 1.0f);
}

void EffectBuilder::Clink(double at, float hz, float velocity) {
    // A struck coin rings at a few inharmonic modes that die within tens of milliseconds.
    static constexpr double kModes[] = {1.0, 1.47, 2.09, 2.56};
    const double rate = bus_.rate();
    std::vector<float> sound(static_cast<std::size_t>(0.12 * rate));
    // One random factor for all modes shifts the pitch by up to 6 % but keeps their ratios.
    const double detune = rng_.Range(0.94, 1.06);
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double t = i / rate;
        double v = 0.0;
        // Higher modes die sooner: the time constant falls from 35 ms at k = 0 to 14 ms at k = 3.
        for (int k = 0; k < 4; ++k)
            v += std::sin(6.283185307179586 * hz * detune * kModes[k] * t) * std::exp(-t / (0.035 / (1.0 + 0.5 * k)));
        v += rng_.Noise() * 0.4 * std::exp(-t / 0.0015);
        sound[i] = static_cast<float>(v * 0.35 * velocity);
    }
    Place(sound, at, 1.0f);
}

Bus EffectBuilder::Finish(float roomSize, float level) {
    Reverb room(bus_.rate(), roomSize, 0.5f);
    room.Process(sendBuffer_, bus_.left(), bus_.right(), 1.0f);
    bus_.FadeIn(0.0005);
    const double seconds = static_cast<double>(bus_.frames()) / bus_.rate();
    // A 1 s clip fades over 0.15 s; from 2 s upwards the 0.3 s cap applies.
    bus_.FadeOut(std::min(kTailFadeMax, seconds * kTailFadeShare));

    const std::size_t window = std::max<std::size_t>(1, static_cast<std::size_t>(kLoudnessWindow * bus_.rate()));
    double loudest = 0.0;
    for (std::size_t start = 0; start + window <= bus_.frames(); start += window / 2) {
        double sum = 0.0;
        for (std::size_t i = start; i < start + window; ++i) {
            const double m = 0.5 * (bus_.left()[i] + bus_.right()[i]);
            sum += m * m;
        }
        loudest = std::max(loudest, std::sqrt(sum / window));
    }
    const float peak = bus_.Peak();
    if (peak <= 0.0f) return bus_;
    const double byLoudness = loudest > 0.0 ? kLoudnessTarget / loudest : 1e9;
    // The smaller gain wins: peak 0.5 allows 1.78, loudness 0.2 asks for 1.4, so 1.4 is used.
    // Level moves only the loudness goal, never the ceiling.
    bus_.Scale(static_cast<float>(std::min<double>(kPeakCeiling / peak, byLoudness * level)));
    return bus_;
}

}  // namespace medal::soundgen
