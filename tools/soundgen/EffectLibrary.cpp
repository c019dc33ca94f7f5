#include "EffectLibrary.h"

#include <cmath>

#include "EffectBuilder.h"
#include "Instruments.h"

namespace medal::soundgen {

namespace {

namespace in = instruments;

float Hz(int midi) { return static_cast<float>(MidiHz(midi)); }

Patch Blip(Wave wave, float decay) {
    Patch p;
    p.wave = wave;
    p.attack = 0.001f;
    p.decay = decay;
    p.sustain = 0.0f;
    p.release = 0.02f;
    p.gain = 0.5f;
    return p;
}

Patch Held(Wave wave) {
    Patch p = Blip(wave, 0.3f);
    p.sustain = 0.8f;
    p.release = 0.06f;
    return p;
}

// Noise through a band-pass whose centre follows the tone's pitch, so a glide sweeps it: a whoosh.
Patch Whoosh(float q) {
    Patch p;
    p.wave = Wave::Noise;
    p.filter = FilterKind::Bandpass;
    p.cutoff = 0.0f;
    p.keyTrack = 1.0f;
    p.resonance = q;
    p.attack = 0.05f;
    p.decay = 0.3f;
    p.sustain = 0.8f;
    p.release = 0.1f;
    p.gain = 1.2f;
    return p;
}

// A sine that starts high and drops onto its note: knocks, thuds and pops.
Patch Knock(float drop, float dropTime, float decay) {
    Patch p = Blip(Wave::Sine, decay);
    p.pitchDrop = drop;
    p.pitchDropTime = dropTime;
    p.gain = 0.9f;
    return p;
}

Patch Stab() {
    Patch p = in::SuperSaw();
    p.filterEnv = 4000.0f;
    p.filterDecay = 0.25f;
    p.cutoff = 1200.0f;
    p.decay = 0.5f;
    p.sustain = 0.4f;
    return p;
}

Bus JackpotPocket(double rate) {
    EffectBuilder e(rate, 2.4, 200);
    e.SetSend(0.35f);
    e.Hit(0.0, Drum::Kick, 1.0f);
    e.Hit(0.0, Drum::Crash, 0.8f);
    e.Tone(0.0, Knock(12.0f, 0.08f, 0.6f), 45.0f, 0.3f, 0.9f);
    e.Chord(0.0, in::Brass(), {48, 55, 60, 64, 67, 72}, 0.45f, 1.0f);
    e.Chord(0.0, in::Strings(), {60, 64, 67, 72}, 0.6f, 0.6f);
    e.Run(0.18, in::Bell(), {84, 88, 91, 96, 100}, 0.07, 0.5f, 0.55f);
    Patch shimmer = in::Glockenspiel();
    shimmer.tremoloHz = 9.0f;
    shimmer.tremoloDepth = 0.6f;
    e.Chord(0.55, shimmer, {96, 100, 103}, 1.2f, 0.5f);
    return e.Finish(0.7f);
}

Bus JackpotFanfare(double rate) {
    EffectBuilder e(rate, 3.0, 201);
    e.SetSend(0.3f);
    const Patch brass = in::Brass();
    e.Run(0.0, brass, {67, 67, 67}, 0.13, 0.1f, 0.8f);
    e.Tone(0.40, brass, Hz(72), 0.45f, 0.95f);
    e.Run(0.95, brass, {67, 72, 76}, 0.25, 0.2f, 0.85f);
    e.Chord(1.70, brass, {60, 64, 67, 72, 76, 79, 84}, 1.1f, 1.2f);
    e.Chord(1.70, in::Strings(), {72, 76, 79, 84}, 1.2f, 0.6f);
    for (int k = 0; k < 10; ++k) e.Hit(1.20 + k * 0.05, Drum::Timpani, 0.3f + 0.05f * k, Hz(43));
    e.Hit(1.70, Drum::Crash, 0.9f);
    e.Hit(1.70, Drum::Timpani, 1.0f, Hz(48));
    return e.Finish(0.7f);
}

Bus MedalGet(double rate) {
    // The classic two-note coin: a short low note flipping up a fourth.
    EffectBuilder e(rate, 0.38, 202);
    e.SetSend(0.05f);
    e.Tone(0.0, Held(Wave::Square), Hz(83), 0.05f, 0.6f);
    Patch ring = Blip(Wave::Square, 0.32f);
    ring.sustain = 0.0f;
    e.Tone(0.055, ring, Hz(88), 0.3f, 0.6f);
    e.Tone(0.055, in::Glockenspiel(), Hz(100), 0.2f, 0.25f);
    return e.Finish(0.3f);
}

Bus Payout(double rate) {
    // Medals tumbling out of the hopper onto the table: a clatter of clinks over a soft landing.
    EffectBuilder e(rate, 0.26, 203);
    e.SetSend(0.08f);
    e.Tone(0.0, Knock(5.0f, 0.01f, 0.05f), 260.0f, 0.05f, 0.35f);
    for (int k = 0; k < 5; ++k) {
        const double at = k * 0.03 + e.rng().Range(0.0, 0.015);
        e.Clink(at, static_cast<float>(e.rng().Range(2600.0, 4200.0)), 0.8f - 0.08f * k);
    }
    return e.Finish(0.3f, 0.85f);
}

Bus Fanfare(double rate) {
    EffectBuilder e(rate, 1.8, 204);
    e.SetSend(0.25f);
    e.Run(0.0, in::Brass(), {72, 76, 79}, 0.1, 0.09f, 0.85f);
    e.Tone(0.30, in::Brass(), Hz(84), 0.7f, 1.0f);
    e.Chord(0.30, in::Brass(), {60, 64, 67}, 0.7f, 0.8f);
    e.Hit(0.30, Drum::Crash, 0.5f);
    e.Hit(0.30, Drum::Kick, 0.6f);
    return e.Finish(0.6f);
}

Bus JackpotLotteryEndFanfare(double rate) {
    EffectBuilder e(rate, 3.0, 205);
    e.SetSend(0.3f);
    const Patch brass = in::Brass();
    e.Run(0.0, brass, {72, 77, 81}, 0.16, 0.14f, 0.85f);
    e.Run(0.48, brass, {79, 81}, 0.16, 0.14f, 0.8f);
    e.Chord(0.80, brass, {65, 69, 72, 77, 84}, 1.2f, 1.1f);
    e.Run(0.80, in::Bell(), {89, 93, 96}, 0.09, 0.6f, 0.5f);
    e.Hit(0.80, Drum::Timpani, 0.9f, Hz(41));
    e.Hit(0.80, Drum::Crash, 0.6f);
    e.Hit(0.0, Drum::Snare, 0.5f);
    e.Hit(0.48, Drum::Snare, 0.5f);
    return e.Finish(0.7f);
}

Bus Checker(double rate) {
    // A medal through the checker: a bright electronic ding with a grace note.
    EffectBuilder e(rate, 0.55, 206);
    e.SetSend(0.15f);
    Patch bell = in::Bell();
    bell.decay = 0.5f;
    e.Tone(0.0, bell, Hz(86), 0.03f, 0.6f);
    e.Tone(0.035, bell, Hz(93), 0.4f, 0.9f);
    e.Tone(0.035, Blip(Wave::Triangle, 0.25f), Hz(81), 0.2f, 0.4f);
    return e.Finish(0.4f);
}

Bus ReelStop(double rate) {
    // A reel latching into place: a mechanical clack and the thud of the drum stopping.
    EffectBuilder e(rate, 0.2, 207);
    e.SetSend(0.04f);
    Patch clack;
    clack.wave = Wave::Noise;
    clack.filter = FilterKind::Bandpass;
    clack.cutoff = 1900.0f;
    clack.resonance = 3.0f;
    clack.attack = 0.0005f;
    clack.decay = 0.02f;
    clack.sustain = 0.0f;
    clack.release = 0.01f;
    clack.gain = 3.0f;
    e.Tone(0.0, clack, 1.0f, 0.01f, 1.0f);
    e.Tone(0.025, clack, 1.0f, 0.01f, 0.6f);
    e.Tone(0.0, Knock(7.0f, 0.01f, 0.08f), 110.0f, 0.05f, 0.9f);
    e.Hit(0.0, Drum::Rim, 0.5f);
    return e.Finish(0.2f);
}

Bus PocketIn(double rate) {
    // A ball dropping into a pocket: the knock of the landing, then a happy little chime.
    EffectBuilder e(rate, 0.75, 208);
    e.SetSend(0.2f);
    e.Tone(0.0, Knock(5.0f, 0.012f, 0.05f), 850.0f, 0.03f, 0.8f);
    e.Run(0.06, in::Marimba(), {84, 88, 91}, 0.055, 0.15f, 0.8f);
    e.Tone(0.23, in::Glockenspiel(), Hz(96), 0.4f, 0.4f);
    return e.Finish(0.5f);
}

Bus JackpotChancePocketIn(double rate) {
    // A ball into one of the jackpot chance's pockets: a deeper landing and a longer rising chime.
    EffectBuilder e(rate, 1.2, 209);
    e.SetSend(0.3f);
    e.Hit(0.0, Drum::TomLow, 0.9f);
    e.Tone(0.0, Knock(8.0f, 0.02f, 0.12f), 180.0f, 0.05f, 0.6f);
    e.Run(0.08, in::Bell(), {79, 83, 86, 91, 95}, 0.07, 0.35f, 0.65f);
    Patch shimmer = in::Celesta();
    shimmer.tremoloHz = 11.0f;
    shimmer.tremoloDepth = 0.5f;
    e.Chord(0.42, shimmer, {91, 95, 98}, 0.6f, 0.5f);
    return e.Finish(0.6f);
}

Bus MedalShot(double rate) {
    // A medal flicked onto the table: a short scrape and a tick of metal.
    EffectBuilder e(rate, 0.16, 210);
    e.SetSend(0.03f);
    Patch scrape = Whoosh(2.5f);
    scrape.attack = 0.004f;
    scrape.decay = 0.06f;
    scrape.sustain = 0.0f;
    scrape.release = 0.02f;
    e.Tone(0.0, scrape, 3200.0f, 0.08f, 1.0f, 900.0f);
    e.Clink(0.0, 4800.0f, 0.5f);
    return e.Finish(0.2f, 0.8f);
}

Bus StepUp(double rate) {
    // A level gained: a quick chip arpeggio climbing two octaves to a held top note.
    EffectBuilder e(rate, 0.95, 211);
    e.SetSend(0.15f);
    e.Run(0.0, Blip(Wave::Square, 0.08f), {72, 76, 79, 84, 88, 91}, 0.05, 0.05f, 0.6f);
    Patch top = Held(Wave::Square);
    top.vibratoHz = 7.0f;
    top.vibratoCents = 30.0f;
    top.release = 0.25f;
    e.Tone(0.30, top, Hz(96), 0.35f, 0.6f);
    return e.Finish(0.4f);
}

Bus Message(double rate) {
    // A chance banner sweeping in: a rising whoosh and a chord of chimes.
    EffectBuilder e(rate, 1.25, 212);
    e.SetSend(0.3f);
    Patch sweep = Whoosh(1.5f);
    sweep.attack = 0.01f;
    e.Tone(0.0, sweep, 500.0f, 0.3f, 0.9f, 4500.0f);
    e.Chord(0.3, in::Celesta(), {79, 84, 88}, 0.8f, 0.9f);
    e.Chord(0.3, in::Bell(), {91}, 0.6f, 0.4f);
    return e.Finish(0.6f);
}

Bus WinCountUp(double rate) {
    // Digits counting up: rapid ticks climbing in pitch, then a ding at the total.
    EffectBuilder e(rate, 1.5, 213);
    e.SetSend(0.08f);
    const Patch tick = Blip(Wave::Square, 0.018f);
    for (int k = 0; k < 25; ++k) {
        const float hz = 800.0f * std::exp2(k / 25.0f * 1.3f);
        e.Tone(k * 0.04, tick, hz, 0.015f, 0.5f);
    }
    Patch ding = in::Bell();
    ding.decay = 0.45f;
    e.Tone(1.0, ding, Hz(96), 0.1f, 0.8f);
    return e.Finish(0.3f);
}

Bus BallAdded(double rate) {
    // One more ball: two bubbly pops, the second higher.
    EffectBuilder e(rate, 0.45, 214);
    e.SetSend(0.12f);
    const Patch pop = Held(Wave::Sine);
    e.Tone(0.0, pop, 300.0f, 0.06f, 0.8f, 900.0f);
    e.Tone(0.12, pop, 450.0f, 0.07f, 0.8f, 1400.0f);
    e.Tone(0.2, in::Glockenspiel(), Hz(98), 0.15f, 0.3f);
    return e.Finish(0.4f);
}

Bus TreasureWon(double rate) {
    // A treasure chest opens: a harp glissando up the pentatonic scale into a twinkling chord.
    EffectBuilder e(rate, 1.7, 215);
    e.SetSend(0.35f);
    e.Run(0.0, in::Pluck(), {72, 74, 76, 79, 81, 84, 86, 88, 91, 93, 96}, 0.045, 0.4f, 0.8f);
    Patch twinkle = in::Celesta();
    twinkle.tremoloHz = 8.0f;
    twinkle.tremoloDepth = 0.7f;
    e.Chord(0.5, twinkle, {84, 88, 91, 96}, 0.9f, 0.9f);
    e.Tone(0.5, in::Bell(), Hz(100), 0.5f, 0.4f);
    return e.Finish(0.7f);
}

Bus JackpotIntro(double rate) {
    // The jackpot about to pay: a snare roll and a rising swell that burst into a hit.
    EffectBuilder e(rate, 3.0, 216);
    e.SetSend(0.25f);
    for (int k = 0; k < 40; ++k) e.Hit(k * 0.05, Drum::Snare, 0.15f + 0.02f * k);
    e.Tone(0.0, Whoosh(1.2f), 300.0f, 2.0f, 0.7f, 5000.0f);
    Patch riser = in::SuperSaw();
    riser.attack = 1.0f;
    e.Tone(0.0, riser, 110.0f, 2.0f, 0.6f, 880.0f);
    e.Hit(2.0, Drum::Crash, 1.0f);
    e.Hit(2.0, Drum::Kick, 1.0f);
    e.Chord(2.0, Stab(), {50, 57, 62, 66, 69}, 0.4f, 1.0f);
    return e.Finish(0.6f);
}

Bus FeverStart(double rate) {
    // Fever mode: a siren wails up and down twice, then the band hits.
    EffectBuilder e(rate, 2.4, 217);
    e.SetSend(0.25f);
    Patch siren = Held(Wave::Saw);
    siren.filter = FilterKind::Lowpass;
    siren.cutoff = 3000.0f;
    siren.gain = 0.4f;
    e.Tone(0.0, siren, 400.0f, 0.22f, 0.8f, 1200.0f);
    e.Tone(0.22, siren, 1200.0f, 0.22f, 0.8f, 400.0f);
    e.Tone(0.44, siren, 400.0f, 0.22f, 0.8f, 1200.0f);
    e.Tone(0.66, siren, 1200.0f, 0.2f, 0.8f, 500.0f);
    e.Chord(0.9, Stab(), {55, 62, 67, 71, 74}, 0.5f, 1.0f);
    e.Hit(0.9, Drum::Crash, 0.9f);
    e.Hit(0.9, Drum::Kick, 1.0f);
    e.Run(1.0, in::ChipArp(), {79, 83, 86, 91, 95, 98}, 0.05, 0.1f, 0.9f);
    return e.Finish(0.6f);
}

Bus BingoFanfare(double rate) {
    // BINGO: a carnival call on organ and glockenspiel with a Latin kick of percussion.
    EffectBuilder e(rate, 2.5, 218);
    e.SetSend(0.25f);
    const Patch organ = in::Organ();
    e.Run(0.0, organ, {79, 76, 79, 84}, 0.12, 0.1f, 0.8f);
    e.Tone(0.48, organ, Hz(86), 0.12f, 0.8f);
    e.Tone(0.62, organ, Hz(84), 0.9f, 0.9f);
    e.Chord(0.62, organ, {60, 64, 67, 72}, 0.9f, 0.8f);
    e.Run(0.62, in::Glockenspiel(), {84, 88, 91, 96}, 0.06, 0.3f, 0.5f);
    for (double at : {0.0, 0.24, 0.48}) e.Hit(at, Drum::Cowbell, 0.6f);
    e.Hit(0.62, Drum::Clap, 0.9f);
    e.Hit(0.62, Drum::Crash, 0.6f);
    return e.Finish(0.6f);
}

Bus Button(double rate) {
    // A UI press: a soft round pop, short enough never to get in the way.
    EffectBuilder e(rate, 0.1, 219);
    e.SetSend(0.0f);
    e.Tone(0.0, Knock(7.0f, 0.006f, 0.04f), 1150.0f, 0.02f, 0.8f);
    return e.Finish(0.1f, 0.7f);
}

Bus Purchase(double rate) {
    // Medals spent: the till's clack and a bright ka-ching.
    EffectBuilder e(rate, 0.85, 220);
    e.SetSend(0.15f);
    e.Hit(0.0, Drum::Rim, 0.9f);
    e.Clink(0.02, 2200.0f, 0.6f);
    Patch ching = in::Bell();
    ching.decay = 0.7f;
    ching.fmRatio = 1.41f;
    e.Tone(0.08, ching, Hz(100), 0.5f, 0.8f);
    e.Tone(0.08, ching, Hz(107), 0.5f, 0.6f);
    return e.Finish(0.4f);
}

Bus DirectWin(double rate) {
    // A direct win: a laser zap up into a big chord stab.
    EffectBuilder e(rate, 1.6, 221);
    e.SetSend(0.25f);
    e.Tone(0.0, Held(Wave::Square), 300.0f, 0.15f, 0.7f, 2400.0f);
    e.Chord(0.16, Stab(), {62, 66, 69, 74, 78}, 0.6f, 1.0f);
    e.Hit(0.16, Drum::Crash, 0.8f);
    e.Hit(0.16, Drum::Kick, 0.9f);
    return e.Finish(0.6f);
}

Bus GameStart(double rate) {
    // Into a game from the title: a whoosh, a run up the major chord and a bright held chord.
    EffectBuilder e(rate, 1.5, 222);
    e.SetSend(0.3f);
    Patch sweep = Whoosh(1.8f);
    sweep.attack = 0.01f;
    e.Tone(0.0, sweep, 400.0f, 0.4f, 0.8f, 3000.0f);
    e.Run(0.1, in::SawLead(), {72, 76, 79, 84}, 0.07, 0.08f, 0.8f);
    e.Chord(0.4, in::SuperSaw(), {72, 76, 79, 84, 88}, 0.7f, 1.0f);
    e.Chord(0.4, in::Bell(), {96}, 0.5f, 0.4f);
    e.Hit(0.4, Drum::Kick, 0.8f);
    return e.Finish(0.6f);
}

Bus FeverEndJingle(double rate) {
    // Fever mode is over: a friendly closing jingle that settles home on the tonic.
    EffectBuilder e(rate, 2.6, 223);
    e.SetSend(0.25f);
    const Patch lead = in::Marimba();
    e.Run(0.0, lead, {79, 76, 72}, 0.16, 0.15f, 0.85f);
    e.Tone(0.48, lead, Hz(74), 0.3f, 0.85f);
    e.Tone(0.80, lead, Hz(71), 0.15f, 0.8f);
    e.Tone(1.0, lead, Hz(72), 0.8f, 0.95f);
    e.Chord(0.48, in::ElectricPiano(), {55, 62, 65, 71}, 0.45f, 0.6f);
    e.Chord(1.0, in::ElectricPiano(), {48, 60, 64, 67, 72}, 1.3f, 0.8f);
    e.Tone(1.0, in::FingerBass(), Hz(36), 1.2f, 0.8f);
    return e.Finish(0.6f);
}

Bus BallShot(double rate) {
    // A ball sprung into play: a boing swept upwards and a puff of air.
    EffectBuilder e(rate, 0.3, 224);
    e.SetSend(0.08f);
    Patch spring = Held(Wave::Sine);
    spring.vibratoHz = 28.0f;
    spring.vibratoCents = 80.0f;
    e.Tone(0.0, spring, 150.0f, 0.12f, 0.9f, 900.0f);
    Patch puff = Whoosh(1.0f);
    puff.attack = 0.005f;
    puff.decay = 0.08f;
    puff.sustain = 0.0f;
    e.Tone(0.0, puff, 1500.0f, 0.08f, 0.5f, 2500.0f);
    return e.Finish(0.3f);
}

Bus BallBounce(double rate) {
    // A ball glancing off a nail: one bright tink.
    EffectBuilder e(rate, 0.1, 225);
    e.SetSend(0.0f);
    Patch tink = in::Glockenspiel();
    tink.decay = 0.04f;
    tink.release = 0.01f;
    e.Tone(0.0, tink, 2800.0f, 0.02f, 0.9f);
    e.Hit(0.0, Drum::Rim, 0.3f);
    return e.Finish(0.1f, 0.8f);
}

Bus BlockBreak(double rate) {
    // A block shattering: a crunch that darkens as it falls, and debris.
    EffectBuilder e(rate, 0.45, 226);
    e.SetSend(0.12f);
    Patch crunch;
    crunch.wave = Wave::Noise;
    crunch.filter = FilterKind::Lowpass;
    crunch.cutoff = 0.0f;
    crunch.keyTrack = 1.0f;
    crunch.attack = 0.001f;
    crunch.decay = 0.25f;
    crunch.sustain = 0.0f;
    crunch.release = 0.05f;
    crunch.gain = 1.5f;
    e.Tone(0.0, crunch, 7000.0f, 0.3f, 1.0f, 400.0f);
    Patch crack = Knock(10.0f, 0.015f, 0.1f);
    crack.wave = Wave::Square;
    crack.gain = 0.4f;
    e.Tone(0.0, crack, 90.0f, 0.05f, 0.9f);
    for (int k = 0; k < 6; ++k) e.Clink(0.05 + e.rng().Range(0.0, 0.3), static_cast<float>(e.rng().Range(1200.0, 2600.0)), 0.35f);
    return e.Finish(0.3f);
}

Bus GameStart2(double rate) {
    // A side game's start button: a coin dropped in and a two-note chip "ready".
    EffectBuilder e(rate, 0.9, 227);
    e.SetSend(0.15f);
    e.Clink(0.0, 3000.0f, 0.8f);
    e.Tone(0.08, Held(Wave::Pulse), Hz(79), 0.1f, 0.7f);
    e.Tone(0.2, Held(Wave::Pulse), Hz(84), 0.3f, 0.8f);
    e.Chord(0.2, in::ChipArp(), {72, 76, 79}, 0.35f, 0.8f);
    return e.Finish(0.4f);
}

Bus BallOut(double rate) {
    // A ball lost: the sad trombone, three falling steps and a long slide down.
    EffectBuilder e(rate, 1.3, 228);
    e.SetSend(0.2f);
    Patch horn = in::Brass();
    horn.vibratoDelay = 0.0f;
    horn.vibratoCents = 25.0f;
    e.Tone(0.0, horn, Hz(64), 0.2f, 0.8f);
    e.Tone(0.24, horn, Hz(63), 0.2f, 0.8f);
    e.Tone(0.48, horn, Hz(62), 0.2f, 0.8f);
    e.Tone(0.72, horn, Hz(61), 0.45f, 0.85f, Hz(55), 0.45f);
    return e.Finish(0.4f);
}

Bus Invincible(double rate) {
    // A block hit while invincible: the ball rings off a shield.
    EffectBuilder e(rate, 0.35, 229);
    e.SetSend(0.2f);
    Patch shield = in::Bell();
    shield.fmRatio = 1.41f;
    shield.fmIndex = 3.0f;
    shield.decay = 0.3f;
    shield.tremoloHz = 22.0f;
    shield.tremoloDepth = 0.5f;
    e.Tone(0.0, shield, 1046.0f, 0.25f, 0.8f);
    e.Tone(0.0, shield, 1053.0f, 0.25f, 0.6f);
    e.Tone(0.0, Held(Wave::Triangle), 600.0f, 0.05f, 0.4f, 1800.0f);
    return e.Finish(0.4f);
}

Bus InvincibleEnd(double rate) {
    // Invincibility runs out: a wobbling power-down sweep.
    EffectBuilder e(rate, 0.9, 230);
    e.SetSend(0.15f);
    Patch down = Held(Wave::Square);
    down.tremoloHz = 12.0f;
    down.tremoloDepth = 0.7f;
    down.filter = FilterKind::Lowpass;
    down.cutoff = 400.0f;
    down.keyTrack = 2.0f;
    e.Tone(0.0, down, 1200.0f, 0.8f, 0.8f, 150.0f);
    return e.Finish(0.3f);
}

Bus Bumper(double rate) {
    // A pinball bumper kicking the ball away: a springy bong.
    EffectBuilder e(rate, 0.25, 231);
    e.SetSend(0.1f);
    Patch bong = Knock(6.0f, 0.02f, 0.18f);
    bong.level2 = 0.3f;
    bong.wave2 = Wave::Square;
    bong.ratio2 = 1.0f;
    e.Tone(0.0, bong, 450.0f, 0.05f, 0.9f);
    e.Hit(0.0, Drum::Rim, 0.4f);
    return e.Finish(0.3f);
}

Bus WinSmall(double rate) {
    EffectBuilder e(rate, 0.5, 232);
    e.SetSend(0.15f);
    e.Run(0.0, in::Glockenspiel(), {88, 91}, 0.09, 0.25f, 0.8f);
    e.Clink(0.1, 3500.0f, 0.5f);
    return e.Finish(0.4f, 0.85f);
}

Bus WinMedium(double rate) {
    EffectBuilder e(rate, 0.9, 233);
    e.SetSend(0.2f);
    e.Run(0.0, in::Glockenspiel(), {84, 88, 91, 96}, 0.08, 0.35f, 0.85f);
    e.Chord(0.32, in::ElectricPiano(), {72, 76, 79}, 0.4f, 0.5f);
    for (int k = 0; k < 4; ++k) e.Clink(0.1 + k * 0.12, static_cast<float>(e.rng().Range(2800.0, 4200.0)), 0.45f);
    return e.Finish(0.5f, 0.92f);
}

Bus WinLarge(double rate) {
    EffectBuilder e(rate, 1.7, 234);
    e.SetSend(0.3f);
    e.Run(0.0, in::Glockenspiel(), {72, 76, 79, 84, 88, 91, 96, 100}, 0.07, 0.4f, 0.85f);
    e.Chord(0.56, in::Brass(), {60, 64, 67, 72, 76}, 0.8f, 0.9f);
    e.Tone(0.56, in::Bell(), Hz(100), 0.6f, 0.5f);
    for (int k = 0; k < 14; ++k) e.Clink(0.1 + k * 0.085, static_cast<float>(e.rng().Range(2600.0, 4600.0)), 0.4f);
    return e.Finish(0.6f);
}

Bus BigWinEnd(double rate) {
    // The big win counted out: a pickup and a great final chord with timpani and cymbal.
    EffectBuilder e(rate, 2.6, 235);
    e.SetSend(0.35f);
    e.Run(0.0, in::Brass(), {67, 71}, 0.12, 0.1f, 0.8f);
    e.Chord(0.25, in::Brass(), {48, 55, 60, 64, 67, 72, 76}, 1.4f, 1.2f);
    e.Chord(0.25, in::Strings(), {72, 76, 79, 84}, 1.5f, 0.6f);
    e.Hit(0.25, Drum::Timpani, 1.0f, Hz(43));
    e.Hit(0.25, Drum::Crash, 0.9f);
    e.Hit(0.25, Drum::Kick, 0.9f);
    return e.Finish(0.75f);
}

Bus Scatter(double rate) {
    // Scatter symbols landing: a mysterious whole-tone shimmer over a rising breath.
    EffectBuilder e(rate, 1.6, 236);
    e.SetSend(0.4f);
    Patch glass = in::Celesta();
    glass.tremoloHz = 7.0f;
    glass.tremoloDepth = 0.5f;
    static constexpr int kWholeTone[] = {84, 86, 88, 90, 92, 94, 96};
    for (int k = 0; k < 14; ++k) {
        const int midi = kWholeTone[e.rng().Below(7)];
        e.Tone(k * 0.055, glass, Hz(midi), 0.3f, 0.6f);
    }
    Patch air = Whoosh(3.0f);
    air.attack = 0.5f;
    e.Tone(0.0, air, 800.0f, 1.0f, 0.5f, 2400.0f);
    Patch pad = in::WarmPad();
    pad.attack = 0.2f;
    e.Chord(0.2, pad, {60, 64, 68, 70}, 0.9f, 0.8f);
    return e.Finish(0.7f);
}

Bus FreeSpins1(double rate) {
    // Free spins won: a harp run up two octaves, bells ringing out and glitter falling.
    EffectBuilder e(rate, 2.2, 237);
    e.SetSend(0.35f);
    Patch run = in::Pluck();
    run.pluckDamping = 0.2f;
    e.Run(0.0, run, {70, 74, 77, 82, 86, 89, 94, 98}, 0.06, 0.3f, 0.9f);
    e.Chord(0.5, in::Bell(), {82, 86, 89, 94}, 1.0f, 1.0f);
    e.Chord(0.5, in::Strings(), {70, 74, 77}, 1.0f, 0.6f);
    for (int k = 0; k < 10; ++k) e.Tone(0.55 + k * 0.09, in::Glockenspiel(), Hz(101 - (k % 5) * 2), 0.1f, 0.35f);
    return e.Finish(0.7f);
}

Bus FreeSpins2(double rate) {
    // Ready for the free spins: three bright pings over a soft chord.
    EffectBuilder e(rate, 1.0, 238);
    e.SetSend(0.3f);
    e.Run(0.0, in::Glockenspiel(), {91, 95, 98}, 0.08, 0.3f, 0.8f);
    e.Chord(0.16, in::WarmPad(), {67, 71, 74}, 0.5f, 0.7f);
    return e.Finish(0.55f);
}

}  // namespace

Bus RenderEffect(SE_Code code, double rate) {
    switch (code) {
        case SE_Code::JPポケット: return JackpotPocket(rate);
        case SE_Code::JPファンファーレ: return JackpotFanfare(rate);
        case SE_Code::メダルゲット: return MedalGet(rate);
        case SE_Code::ペイアウト: return Payout(rate);
        case SE_Code::ファンファーレ: return Fanfare(rate);
        case SE_Code::JP抽選終了ファンファーレ: return JackpotLotteryEndFanfare(rate);
        case SE_Code::チェッカー: return Checker(rate);
        case SE_Code::リール停止: return ReelStop(rate);
        case SE_Code::ポケットイン: return PocketIn(rate);
        case SE_Code::JPCポケットイン: return JackpotChancePocketIn(rate);
        case SE_Code::メダル発射: return MedalShot(rate);
        case SE_Code::ステップアップ: return StepUp(rate);
        case SE_Code::メッセージ1: return Message(rate);
        case SE_Code::WINカウントアップ: return WinCountUp(rate);
        case SE_Code::ボール追加: return BallAdded(rate);
        case SE_Code::トレジャー獲得: return TreasureWon(rate);
        case SE_Code::JPイントロ: return JackpotIntro(rate);
        case SE_Code::フィーバー突入: return FeverStart(rate);
        case SE_Code::ビンゴファンファーレ: return BingoFanfare(rate);
        case SE_Code::ボタン: return Button(rate);
        case SE_Code::購入: return Purchase(rate);
        case SE_Code::ダイレクトWIN: return DirectWin(rate);
        case SE_Code::ゲームスタート: return GameStart(rate);
        case SE_Code::フィーバー終了ジングル: return FeverEndJingle(rate);
        case SE_Code::ボール発射: return BallShot(rate);
        case SE_Code::ボール弾き: return BallBounce(rate);
        case SE_Code::ブロック破壊: return BlockBreak(rate);
        case SE_Code::ゲームスタート2: return GameStart2(rate);
        case SE_Code::ボールアウト: return BallOut(rate);
        case SE_Code::無敵: return Invincible(rate);
        case SE_Code::無敵終了: return InvincibleEnd(rate);
        case SE_Code::バンパー2: return Bumper(rate);
        case SE_Code::配当1: return WinSmall(rate);
        case SE_Code::配当2: return WinMedium(rate);
        case SE_Code::配当3: return WinLarge(rate);
        case SE_Code::ビッグWIN終了: return BigWinEnd(rate);
        case SE_Code::スキャッター: return Scatter(rate);
        case SE_Code::フリースピン1: return FreeSpins1(rate);
        case SE_Code::フリースピン2: return FreeSpins2(rate);
    }
    return Button(rate);
}

}  // namespace medal::soundgen
