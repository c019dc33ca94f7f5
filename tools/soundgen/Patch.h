#pragma once
#include "Wave.h"

namespace medal::soundgen {

// Everything that makes one instrument sound the way it does. Times in seconds, levels 0..1,
// frequencies in Hz, detune and vibrato depth in cents.
struct Patch {
    Wave wave = Wave::Saw;
    float pulseWidth = 0.25f;
    int unison = 1;               // detuned copies of the main oscillator
    float unisonCents = 0.0f;     // spread between the outermost copies
    Wave wave2 = Wave::Sine;      // second oscillator, mixed by level2
    float level2 = 0.0f;
    float ratio2 = 1.0f;          // its frequency as a multiple of the note
    float detune2Cents = 0.0f;
    float subLevel = 0.0f;        // sine one octave down
    float noiseLevel = 0.0f;      // breath or scrape mixed in before the filter

    // Two-operator FM: a sine modulator at fmRatio x note, index decaying to fmSustain.
    float fmRatio = 0.0f;
    float fmIndex = 0.0f;
    float fmSustain = 0.0f;
    float fmDecay = 0.3f;

    float attack = 0.005f;
    float decay = 0.2f;
    float sustain = 0.7f;
    float release = 0.08f;

    FilterKind filter = FilterKind::None;
    float cutoff = 8000.0f;
    float keyTrack = 0.0f;        // cutoff rises by keyTrack x note frequency
    float filterEnv = 0.0f;       // extra cutoff at the attack, decaying with filterDecay
    float filterDecay = 0.2f;
    float resonance = 0.707f;     // filter Q

    float vibratoHz = 0.0f;
    float vibratoCents = 0.0f;
    float vibratoDelay = 0.0f;
    float tremoloHz = 0.0f;
    float tremoloDepth = 0.0f;

    float pitchDrop = 0.0f;       // semitones above the note at the attack, falling away
    float pitchDropTime = 0.03f;  // time constant of that fall

    float pluckDamping = 0.5f;    // 0 bright and long .. 1 dull and short
    float gain = 1.0f;
};

}  // namespace medal::soundgen
