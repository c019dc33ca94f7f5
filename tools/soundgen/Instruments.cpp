/*
 * Builds the instrument presets as plain values: each function starts from a default Patch,
 * overwrites the fields that shape its sound and returns the result, so a caller can alter its
 * copy without touching another part. Fields a preset leaves alone keep the defaults of Patch, so
 * changing a default also changes the presets that rely on it. The functions share no state and do
 * not call each other.
 */
#include "Instruments.h"

namespace medal::soundgen::instruments {

Patch SquareLead() {
    Patch p;
    p.wave = Wave::Square;
    p.filter = FilterKind::Lowpass;
    p.cutoff = 3200.0f;
    p.keyTrack = 1.0f;
    p.attack = 0.006f;
    p.decay = 0.25f;
    p.sustain = 0.7f;
    p.release = 0.08f;
    p.vibratoHz = 5.5f;
    p.vibratoCents = 18.0f;
    p.vibratoDelay = 0.18f;
    p.gain = 0.35f;
    return p;
}

Patch SawLead() {
    Patch p;
    p.wave = Wave::Saw;
    p.unison = 2;
    p.unisonCents = 12.0f;
    p.filter = FilterKind::Lowpass;
    p.cutoff = 1800.0f;
    p.keyTrack = 1.5f;
    p.filterEnv = 2500.0f;
    p.filterDecay = 0.15f;
    p.resonance = 1.2f;
    p.attack = 0.005f;
    p.decay = 0.3f;
    p.sustain = 0.75f;
    p.release = 0.1f;
    p.vibratoHz = 5.0f;
    p.vibratoCents = 12.0f;
    p.vibratoDelay = 0.25f;
    p.gain = 0.35f;
    return p;
}

// Five saws detuned by 30 cents, against two and 12 cents in SawLead, give the wider sound. 30
// cents is 0.3 of a semitone, a frequency ratio of about 1.017.
Patch SuperSaw() {
    Patch p;
    p.wave = Wave::Saw;
    p.unison = 5;
    p.unisonCents = 30.0f;
    p.filter = FilterKind::Lowpass;
    p.cutoff = 3500.0f;
    p.keyTrack = 1.0f;
    p.attack = 0.01f;
    p.decay = 0.3f;
    p.sustain = 0.8f;
    p.release = 0.15f;
    p.gain = 0.3f;
    return p;
}

Patch Brass() {
    Patch p;
    p.wave = Wave::Saw;
    p.unison = 3;
    p.unisonCents = 10.0f;
    p.filter = FilterKind::Lowpass;
    p.cutoff = 700.0f;
    p.keyTrack = 1.2f;
    p.filterEnv = 2200.0f;
    p.filterDecay = 0.35f;
    p.attack = 0.03f;
    p.decay = 0.4f;
    p.sustain = 0.8f;
    p.release = 0.12f;
    p.vibratoHz = 5.2f;
    p.vibratoCents = 10.0f;
    p.vibratoDelay = 0.3f;
    p.gain = 0.4f;
    return p;
}

// An FM ratio of 3.5 puts sidebands between the whole harmonics, the first upper one at 1 + 3.5 =
// 4.5 times the note, which the ear takes as metal. With a sustain of 0 even a held note fades
// out.
Patch Bell() {
    Patch p;
    p.wave = Wave::Sine;
    p.fmRatio = 3.5f;
    p.fmIndex = 2.5f;
    p.fmSustain = 0.3f;
    p.fmDecay = 0.5f;
    p.attack = 0.002f;
    p.decay = 1.6f;
    p.sustain = 0.0f;
    p.release = 0.4f;
    p.gain = 0.45f;
    return p;
}

Patch Glockenspiel() {
    Patch p;
    p.wave = Wave::Sine;
    p.fmRatio = 5.0f;
    p.fmIndex = 1.2f;
    p.fmSustain = 0.1f;
    p.fmDecay = 0.15f;
    p.level2 = 0.25f;
    p.ratio2 = 2.76f;
    p.attack = 0.001f;
    p.decay = 0.6f;
    p.sustain = 0.0f;
    p.release = 0.2f;
    p.gain = 0.4f;
    return p;
}

Patch ElectricPiano() {
    Patch p;
    p.wave = Wave::Sine;
    p.fmRatio = 1.0f;
    p.fmIndex = 1.8f;
    p.fmSustain = 0.25f;
    p.fmDecay = 0.25f;   // the tine's bark on the attack, mellowing as it rings
    p.attack = 0.002f;
    p.decay = 1.2f;
    p.sustain = 0.25f;
    p.release = 0.15f;
    p.tremoloHz = 4.0f;
    p.tremoloDepth = 0.12f;
    p.gain = 0.45f;
    return p;
}

// The modulation falls to 0 within a fraction of the 0.4 decay, so a short knock is followed by a
// nearly pure sine. The gain is the highest of the presets, so check the mix after raising it.
Patch Marimba() {
    Patch p;
    p.wave = Wave::Sine;
    p.fmRatio = 4.0f;
    p.fmIndex = 1.5f;
    p.fmSustain = 0.0f;
    p.fmDecay = 0.03f;
    p.attack = 0.001f;
    p.decay = 0.4f;
    p.sustain = 0.0f;
    p.release = 0.08f;
    p.gain = 0.75f;
    return p;
}

// Oscillator::Next yields 0 for Wave::Pluck, so this preset depends on the string being
// synthesised outside the oscillator. A sustain of 1.0 holds the envelope open and leaves the fade
// to the string.
Patch Pluck() {
    Patch p;
    p.wave = Wave::Pluck;
    p.pluckDamping = 0.45f;
    p.attack = 0.001f;
    p.decay = 2.0f;
    p.sustain = 1.0f;
    p.release = 0.1f;
    p.gain = 0.5f;
    return p;
}

// The Organ wave already sums five harmonics whose weights total 2.5, scaled by 0.4, so it stays
// within -1 to 1. The preset adds only an envelope and tremolo.
Patch Organ() {
    Patch p;
    p.wave = Wave::Organ;
    p.attack = 0.008f;
    p.decay = 0.1f;
    p.sustain = 1.0f;
    p.release = 0.06f;
    p.tremoloHz = 6.5f;
    p.tremoloDepth = 0.25f;
    p.gain = 0.4f;
    return p;
}

Patch Strings() {
    Patch p;
    p.wave = Wave::Saw;
    p.unison = 4;
    p.unisonCents = 18.0f;
    p.filter = FilterKind::Lowpass;
    p.cutoff = 2200.0f;
    p.keyTrack = 0.5f;
    p.attack = 0.18f;
    p.decay = 0.5f;
    p.sustain = 0.85f;
    p.release = 0.35f;
    p.vibratoHz = 5.0f;
    p.vibratoCents = 6.0f;
    p.gain = 0.28f;
    return p;
}

// The saw layer sits 7 cents flat: against a 440 Hz note it runs near 438.2 Hz and beats slowly,
// just under twice a second.
Patch WarmPad() {
    Patch p;
    p.wave = Wave::Triangle;
    p.unison = 3;
    p.unisonCents = 14.0f;
    p.wave2 = Wave::Saw;
    p.level2 = 0.25f;
    p.detune2Cents = -7.0f;
    p.filter = FilterKind::Lowpass;
    p.cutoff = 1400.0f;
    p.attack = 0.3f;
    p.decay = 0.8f;
    p.sustain = 0.8f;
    p.release = 0.5f;
    p.gain = 0.3f;
    return p;
}

Patch Flute() {
    Patch p;
    p.wave = Wave::Sine;
    p.wave2 = Wave::Triangle;
    p.level2 = 0.2f;
    p.ratio2 = 2.0f;
    p.noiseLevel = 0.06f;
    p.filter = FilterKind::Lowpass;
    p.cutoff = 2500.0f;
    p.keyTrack = 1.0f;
    p.attack = 0.05f;
    p.decay = 0.3f;
    p.sustain = 0.85f;
    p.release = 0.1f;
    p.vibratoHz = 5.0f;
    p.vibratoCents = 14.0f;
    p.vibratoDelay = 0.2f;
    p.gain = 0.5f;
    return p;
}

Patch SynthBass() {
    Patch p;
    p.wave = Wave::Saw;
    p.subLevel = 0.5f;
    p.filter = FilterKind::Lowpass;
    p.cutoff = 300.0f;
    p.keyTrack = 1.0f;
    p.filterEnv = 1600.0f;
    p.filterDecay = 0.09f;
    p.resonance = 2.0f;
    p.attack = 0.003f;
    p.decay = 0.2f;
    p.sustain = 0.6f;
    p.release = 0.05f;
    p.gain = 0.42f;
    return p;
}

Patch FingerBass() {
    Patch p;
    p.wave = Wave::Triangle;
    p.wave2 = Wave::Saw;
    p.level2 = 0.25f;
    p.filter = FilterKind::Lowpass;
    p.cutoff = 600.0f;
    p.filterEnv = 700.0f;
    p.filterDecay = 0.08f;
    p.attack = 0.004f;
    p.decay = 0.5f;
    p.sustain = 0.5f;
    p.release = 0.06f;
    p.gain = 0.55f;
    return p;
}

// The quieter second layer, an octave up, keeps the pitch audible on speakers too small for the
// fundamental.
Patch SubBass() {
    Patch p;
    p.wave = Wave::Sine;
    p.wave2 = Wave::Triangle;
    p.level2 = 0.3f;
    p.ratio2 = 2.0f;
    p.attack = 0.005f;
    p.decay = 0.3f;
    p.sustain = 0.8f;
    p.release = 0.06f;
    p.gain = 0.38f;
    return p;
}

// At a width of 0.125 the wave is high for an eighth of each cycle. Oscillator::Next subtracts 2 *
// 0.125 - 1 = -0.75, so the levels become 1.75 and -0.25 and average to zero.
Patch ChipArp() {
    Patch p;
    p.wave = Wave::Pulse;
    p.pulseWidth = 0.125f;
    p.filter = FilterKind::Lowpass;
    p.cutoff = 5000.0f;
    p.attack = 0.002f;
    p.decay = 0.12f;
    p.sustain = 0.3f;
    p.release = 0.03f;
    p.gain = 0.22f;
    return p;
}

// A ratio of 4.0 places the second layer two octaves above the note. Its wave is not set here, so
// it follows the default in Patch.
Patch Celesta() {
    Patch p;
    p.wave = Wave::Sine;
    p.level2 = 0.3f;
    p.ratio2 = 4.0f;
    p.attack = 0.001f;
    p.decay = 0.9f;
    p.sustain = 0.0f;
    p.release = 0.2f;
    p.gain = 0.45f;
    return p;
}

}  // namespace medal::soundgen::instruments
