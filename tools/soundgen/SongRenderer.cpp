#include "SongRenderer.h"

#include <cmath>

#include "Biquad.h"
#include "DrumKit.h"
#include "PingPongDelay.h"
#include "RenderTone.h"
#include "Reverb.h"

namespace medal::soundgen {

namespace {

// Longer than the longest reverb and echo tail we use (about 3 s), so nothing folded back is cut.
constexpr double kTailSeconds = 6.0;
// Rumble below this (Hz) only eats headroom on small speakers.
constexpr double kHighpassHz = 35.0;
// The synthesized kit hits at full scale; at this share a groove sits under the tune instead
// of burying it (drums end up a few dB above the lead, as in a pop mix).
constexpr float kDrumLevel = 0.4f;

double MidiToHz(int midi) { return 440.0 * std::exp2((midi - 69) / 12.0); }

float DrumPan(Drum drum) {
    switch (drum) {
        case Drum::ClosedHat:
        case Drum::OpenHat: return 0.35f;
        case Drum::Ride:
        case Drum::Shaker: return -0.35f;
        case Drum::TomHigh: return 0.4f;
        case Drum::TomLow: return -0.4f;
        case Drum::Cowbell: return -0.2f;
        default: return 0.0f;
    }
}

}  // namespace

std::size_t SongRenderer::LoopFrames(const Song& song) const {
    return static_cast<std::size_t>(std::llround(song.seconds() * rate_));
}

double SongRenderer::BeatToSeconds(const Song& song, double beat) const {
    // Swing delays every off-beat eighth towards the last third of its beat.
    const double whole = std::floor(beat);
    double frac = beat - whole;
    if (song.swing > 0.0) {
        const double split = 0.5 + song.swing / 6.0;
        frac = frac < 0.5 ? frac * (split / 0.5) : split + (frac - 0.5) * ((1.0 - split) / 0.5);
    }
    return (whole + frac) * 60.0 / song.bpm;
}

Bus SongRenderer::Render(const Song& song) const {
    const std::size_t loop = LoopFrames(song);
    const std::size_t total = loop + static_cast<std::size_t>(kTailSeconds * rate_);
    Bus bus(rate_, total);
    std::vector<float> reverbSend(total, 0.0f);
    std::vector<float> delaySend(total, 0.0f);
    const double secondsPerBeat = 60.0 / song.bpm;

    Rng rng(seed_);
    for (const Part& part : song.parts) {
        for (const NoteEvent& n : part.notes) {
            Tone tone;
            tone.hz = static_cast<float>(MidiToHz(n.midi));
            tone.gate = static_cast<float>(n.length * secondsPerBeat);
            tone.velocity = n.velocity;
            const std::vector<float> voice = RenderTone(part.patch, tone, rate_, rng);
            const std::size_t at = bus.FrameAt(BeatToSeconds(song, n.beat));
            bus.Add(voice, at, part.gain, part.pan);
            if (part.reverbSend > 0.0f) MixInto(reverbSend, voice, at, part.gain * part.reverbSend);
            if (part.delaySend > 0.0f) MixInto(delaySend, voice, at, part.gain * part.delaySend);
        }
    }

    const DrumKit kit(rate_);
    for (const DrumHit& hit : song.drums) {
        const std::vector<float> sound = kit.Hit(hit.drum, hit.velocity, rng, hit.hz);
        const std::size_t at = bus.FrameAt(BeatToSeconds(song, hit.beat));
        const float gain = song.drumGain * kDrumLevel;
        bus.Add(sound, at, gain, DrumPan(hit.drum));
        MixInto(reverbSend, sound, at, gain * song.drumReverb);
    }

    PingPongDelay delay(static_cast<std::size_t>(song.delayBeats * secondsPerBeat * rate_), song.delayFeedback);
    delay.Process(delaySend, bus.left(), bus.right(), 1.0f);
    Reverb reverb(rate_, song.roomSize, song.damping);
    reverb.Process(reverbSend, bus.left(), bus.right(), song.reverbWet);

    Biquad hpLeft, hpRight;
    hpLeft.Set(FilterKind::Highpass, kHighpassHz, 0.707, rate_);
    hpRight.Set(FilterKind::Highpass, kHighpassHz, 0.707, rate_);
    for (float& v : bus.left()) v = hpLeft.Process(v);
    for (float& v : bus.right()) v = hpRight.Process(v);

    bus.WrapInto(loop);
    return bus;
}

}  // namespace medal::soundgen
