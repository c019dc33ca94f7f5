#pragma once
#include <cstdint>
#include <initializer_list>

#include "Bus.h"
#include "Drum.h"
#include "DrumKit.h"
#include "Patch.h"
#include "Rng.h"

namespace medal::soundgen {

// A short canvas for one sound effect: place tones, note runs, chords and drum hits at times in
// seconds, then Finish applies the room and levels the clip.
class EffectBuilder {
public:
    EffectBuilder(double rate, double seconds, std::uint64_t seed);

    // The reverb share of what is added from now on.
    void SetSend(float send) { send_ = send; }
    void Tone(double at, const Patch& patch, float hz, float gate, float velocity, float endHz = 0.0f,
              float glide = 0.0f);
    // Notes one after another, `step` seconds apart, each held `gate` seconds.
    void Run(double at, const Patch& patch, std::initializer_list<int> midis, double step, float gate,
             float velocity);
    void Chord(double at, const Patch& patch, std::initializer_list<int> midis, float gate, float velocity);
    void Hit(double at, Drum drum, float velocity, float hz = 0.0f);
    // A short metallic clink of a medal landing on metal, pitched near `hz`.
    void Clink(double at, float hz, float velocity);
    Rng& rng() { return rng_; }

    // Adds the room, fades the edges and sets the level: peaks never above the ceiling and the
    // loudest moment near a common loudness, so effects sit together at the same volume.
    Bus Finish(float roomSize, float level = 1.0f);

private:
    void Place(const std::vector<float>& sound, double at, float gain);

    Bus bus_;
    std::vector<float> sendBuffer_;
    float send_ = 0.1f;
    Rng rng_;
    DrumKit kit_;
};

double MidiHz(int midi);

}  // namespace medal::soundgen
