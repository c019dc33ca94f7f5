/*
 * Turns a BGM code into a finished song. ComposeMusic picks one composing function, which gives a
 * TrackBuilder the tempo, key, scale and chord progression, then adds parts one by one:
 * t.compose() writes the notes, an instrument preset gives the sound, and Voice joins the two with
 * a gain, pan and effect sends. Drums follow, and Take hands the song back as the last step, so
 * changes to the song must come before it. The last constructor argument differs in every song,
 * running from 100 to 119 in the order of the switch.
 */
#include "MusicLibrary.h"

#include <utility>

#include "Instruments.h"
#include "TrackBuilder.h"

namespace medal::soundgen {

namespace {

namespace in = instruments;

// A chord whose quality follows the scale: in major, D(0) is the major triad 0, 4, 7 and D(1) the
// minor triad 2, 5, 9. Degrees count from 0, so D(4) is the chord musicians call the fifth. The
// braces fill Chord in the order degree, type, accidental.
Chord D(int degree) { return {degree, ChordType::Diatonic, 0}; }
Chord D7(int degree) { return {degree, ChordType::Diatonic7, 0}; }
// Fixes the chord as major whatever the scale says, which is how a minor key gets its major fifth
// chord. The accidental shifts the root in semitones: Maj(6, -1) in major starts at 11 - 1 = 10
// and gives 10, 2, 5.
Chord Maj(int degree, int accidental = 0) { return {degree, ChordType::Major, accidental}; }
Chord Dom7(int degree) { return {degree, ChordType::Dom7, 0}; }
// The fourth takes the place of the third, so Sus(4) in major is 7, 0, 2. It shares the 0 with the
// tonic chord and lacks the leading note 11, which leaves the harmony hanging.
Chord Sus(int degree) { return {degree, ChordType::Sus4, 0}; }

// Patch and notes arrive by value and are moved on, so a tune passed as a variable is copied and
// stays usable for further parts. Leaving out the last argument sends nothing to the delay.
Part Voice(Patch patch, std::vector<NoteEvent> notes, float gain, float pan, float reverb, float delay = 0.0f) {
    Part p;
    p.patch = std::move(patch);
    p.notes = std::move(notes);
    p.gain = gain;
    p.pan = pan;
    p.reverbSend = reverb;
    p.delaySend = delay;
    return p;
}

// Works on its own copy, so the caller's tune keeps its pitch and loudness. Semitones are added
// and velocity is multiplied: a note at 86 with velocity 0.8, moved by 12 and 0.5, becomes 98 at
// 0.4. Beats and lengths stay the same, which keeps a doubled part in step with the original.
std::vector<NoteEvent> Transpose(std::vector<NoteEvent> notes, int semitones, float velocity = 1.0f) {
    for (NoteEvent& n : notes) {
        n.midi += semitones;
        n.velocity *= velocity;
    }
    return notes;
}

Song Pusher() {
    // The table itself: played for hours, so bright and easy-going rather than insistent.
    TrackBuilder t({112, 68, kMajor, {D(0), D(5), D(3), D(4), D(0), D(2), D(3), D(4)}}, 100);
    // The melody is composed once and kept, because the glockenspiel doubles it an octave higher.
    // A second Melody call in its place would not be tied to the same notes.
    auto tune = t.compose().Melody(RhythmFeel::Lyrical, 67, 86, 0.85);
    t.Add(Voice(in::Marimba(), tune, 0.9f, 0.1f, 0.25f, 0.1f));
    t.Add(Voice(in::Glockenspiel(), Transpose(tune, 12, 0.5f), 0.5f, -0.3f, 0.3f));
    t.Add(Voice(in::ElectricPiano(), t.compose().Chords(ChordStyle::Comp, 60, 4), 0.55f, -0.2f, 0.25f));
    t.Add(Voice(in::FingerBass(), t.compose().Bass(BassStyle::Syncopated, 40), 0.8f, 0.0f, 0.0f));
    t.Drums(Groove::Pop, 0.7f);
    return t.Take();
}

// In harmonic minor Maj(5) and Maj(4) match what the scale itself would build, 8, 0, 3 and 7, 11,
// 2. D(6) is the diminished 11, 2, 5, and the two closing Maj(4) chords lead back to the start of
// the loop.
Song Clun() {
    // The ball circling the clun: a ticking arpeggio and a driving pulse, waiting for the drop.
    TrackBuilder t({132, 62, kHarmonicMinor, {D(0), Maj(5), D(6), D(0), D(3), Maj(5), Maj(4), Maj(4)}}, 101);
    t.Add(Voice(in::SawLead(), t.compose().Melody(RhythmFeel::Busy, 64, 84, 0.8), 0.8f, 0.15f, 0.2f, 0.2f));
    t.Add(Voice(in::ChipArp(), t.compose().Arpeggio(ArpStyle::Up16, 62, 2), 0.7f, -0.4f, 0.2f));
    t.Add(Voice(in::Strings(), t.compose().Chords(ChordStyle::Pad, 60, 3), 0.6f, 0.3f, 0.35f));
    t.Add(Voice(in::SynthBass(), t.compose().Bass(BassStyle::Octave8, 38), 0.7f, 0.0f, 0.0f));
    t.Drums(Groove::HalfTime, 0.8f);
    return t.Take();
}

// Maj(1) is 2, 6, 9, and its 6 is the raised fourth. Near the end Sus(4) holds 7, 0, 2 and D(4)
// answers with 7, 11, 2, so the 0 resolves down to 11; swapping the two chords would undo that.
Song PremiumChance() {
    // Something rare has opened: the raised fourth of the Lydian scale gives it a shimmer.
    TrackBuilder t({124, 69, kLydian, {D(0), Maj(1), D(0), Maj(1), D(5), D(3), Sus(4), D(4)}}, 102);
    auto tune = t.compose().Melody(RhythmFeel::Lyrical, 69, 88, 0.9);
    t.Add(Voice(in::Bell(), tune, 0.85f, 0.0f, 0.4f, 0.25f));
    t.Add(Voice(in::Celesta(), t.compose().Arpeggio(ArpStyle::UpDown16, 69, 2), 0.5f, 0.45f, 0.4f));
    t.Add(Voice(in::WarmPad(), t.compose().Chords(ChordStyle::Pad, 62, 4), 0.7f, -0.3f, 0.5f));
    t.Add(Voice(in::SubBass(), t.compose().Bass(BassStyle::Half, 40), 0.7f, 0.0f, 0.0f));
    t.Drums(Groove::Pop, 0.55f);
    return t.Take();
}

// The natural minor scale has 10 but not 11, so D(4) would be the minor chord 7, 10, 2. Maj(4)
// borrows the 11 instead, and Harmony::ScaleTones then leaves out its neighbours 10 and 0 for that
// chord.
Song JackpotChance() {
    // The jackpot is in play: heroic minor, brass over driving strings.
    TrackBuilder t({140, 60, kMinor, {D(0), D(5), D(2), D(6), D(0), D(5), D(3), Maj(4)}}, 103);
    auto tune = t.compose().Melody(RhythmFeel::Fanfare, 62, 82, 0.9);
    t.Add(Voice(in::Brass(), tune, 0.85f, 0.1f, 0.25f));
    // The second brass is derived from the same tune as the first and is panned to the other side
    // with less gain, so it supports the lead and does not cover it.
    t.Add(Voice(in::Brass(), t.compose().Harmonize(tune, -2, 0.7f), 0.55f, -0.25f, 0.25f));
    t.Add(Voice(in::Strings(), t.compose().Chords(ChordStyle::Pulse8, 60, 3), 0.55f, 0.35f, 0.2f));
    t.Add(Voice(in::SynthBass(), t.compose().Bass(BassStyle::Octave8, 36), 0.7f, 0.0f, 0.0f));
    t.Drums(Groove::Rock, 0.85f);
    return t.Take();
}

Song SuperJackpotChance() {
    // One step further: faster, harmonic minor, a wall of saws and sixteenth arpeggios.
    TrackBuilder t({150, 64, kHarmonicMinor, {D(0), D(3), Maj(4), D(0), D(5), D(3), Maj(4), Maj(4)}}, 104);
    // The lead sits in the centre at pan 0.0, with the arpeggio at 0.4 and the pad at -0.35. Keep
    // these apart when changing a part, as all three are bright, layered sounds.
    auto tune = t.compose().Melody(RhythmFeel::Busy, 64, 86, 0.8);
    t.Add(Voice(in::SuperSaw(), tune, 0.7f, 0.0f, 0.25f, 0.2f));
    t.Add(Voice(in::ChipArp(), t.compose().Arpeggio(ArpStyle::UpDown16, 64, 2), 0.6f, 0.4f, 0.2f));
    t.Add(Voice(in::Strings(), t.compose().Chords(ChordStyle::Pad, 59, 4), 0.5f, -0.35f, 0.35f));
    t.Add(Voice(in::SynthBass(), t.compose().Bass(BassStyle::Pump16, 40), 0.65f, 0.0f, 0.0f));
    t.Drums(Groove::Break, 0.85f);
    return t.Take();
}

// The brass tune returns in the strings an octave up at 0.6 of its velocity, and Voice then
// applies a gain of 0.5 as well, so the doubling is softened twice.
Song PremiumJackpot1() {
    // The premium jackpot: orchestral drama, timpani under a brass call.
    TrackBuilder t({136, 58, kHarmonicMinor, {D(0), D(5), D(3), Maj(4), D(0), D(3), D(5), Maj(4)}}, 105);
    auto tune = t.compose().Melody(RhythmFeel::Fanfare, 60, 80, 0.92);
    t.Add(Voice(in::Brass(), tune, 0.85f, 0.0f, 0.35f));
    t.Add(Voice(in::Strings(), Transpose(tune, 12, 0.6f), 0.5f, 0.3f, 0.35f));
    t.Add(Voice(in::Strings(), t.compose().Chords(ChordStyle::Pad, 55, 4), 0.6f, -0.3f, 0.4f));
    t.Add(Voice(in::Glockenspiel(), t.compose().Arpeggio(ArpStyle::Broken8, 70, 1), 0.35f, 0.45f, 0.4f));
    t.Add(Voice(in::SubBass(), t.compose().Bass(BassStyle::Half, 34), 0.7f, 0.0f, 0.0f));
    t.Drums(Groove::Orchestral, 0.9f);
    // The room size belongs to the whole song and not to a part, so it is set on t.song(), before
    // Take.
    t.song().roomSize = 0.75f;
    return t.Take();
}

// The loop ends on Sus(4), 7, 0, 2, and starts again on D(0), 0, 4, 7. Both hold 0 and 7, which
// makes the seam smooth, and the missing third is only supplied by the return.
Song PremiumJackpot2() {
    // The premium jackpot's climax: it turns to major and runs.
    TrackBuilder t({154, 62, kMajor, {D(0), D(4), D(5), D(3), D(0), D(4), D(3), Sus(4)}}, 106);
    auto tune = t.compose().Melody(RhythmFeel::Fanfare, 66, 88, 0.88);
    t.Add(Voice(in::SuperSaw(), tune, 0.7f, 0.0f, 0.25f, 0.15f));
    t.Add(Voice(in::Brass(), t.compose().Harmonize(tune, -2, 0.7f), 0.5f, -0.3f, 0.25f));
    t.Add(Voice(in::SuperSaw(), t.compose().Chords(ChordStyle::OffBeat8, 62, 3), 0.45f, 0.3f, 0.25f));
    t.Add(Voice(in::SynthBass(), t.compose().Bass(BassStyle::Octave8, 38), 0.7f, 0.0f, 0.0f));
    t.Drums(Groove::Dance, 0.9f);
    return t.Take();
}

// The progression uses only three chords, D(0), D(3) and D(4), which in major are 0, 4, 7, then 5,
// 9, 0 and 7, 11, 2: all major, and between them they cover the whole scale.
Song BingoOrvel() {
    // The bingo card and the Orvel wheel: a carnival, organ and marimba over a Latin beat.
    TrackBuilder t({126, 67, kMajor, {D(0), D(0), D(4), D(4), D(3), D(0), D(4), D(0)}}, 107);
    t.Add(Voice(in::Marimba(), t.compose().Melody(RhythmFeel::Syncopated, 67, 88, 0.8), 0.9f, 0.2f, 0.2f));
    t.Add(Voice(in::Organ(), t.compose().Chords(ChordStyle::OffBeat8, 64, 3), 0.5f, -0.3f, 0.2f));
    t.Add(Voice(in::FingerBass(), t.compose().Bass(BassStyle::Syncopated, 43), 0.8f, 0.0f, 0.0f));
    t.Drums(Groove::Latin, 0.85f);
    return t.Take();
}

// Starts on D(5), the minor chord 9, 0, 4, and not on the tonic, which first arrives as the fourth
// chord. The second half repeats the first but ends on Sus(4), so the loop never settles.
Song Fever1() {
    // Fever mode: the table is on fire; a four-on-the-floor party.
    TrackBuilder t({128, 63, kMajor, {D(5), D(3), D(4), D(0), D(5), D(3), D(4), Sus(4)}}, 108);
    t.Add(Voice(in::SquareLead(), t.compose().Melody(RhythmFeel::Busy, 67, 87, 0.8), 0.85f, 0.1f, 0.2f, 0.25f));
    t.Add(Voice(in::SuperSaw(), t.compose().Chords(ChordStyle::OffBeat8, 63, 3), 0.5f, -0.25f, 0.25f));
    t.Add(Voice(in::SynthBass(), t.compose().Bass(BassStyle::Octave8, 39), 0.7f, 0.0f, 0.0f));
    t.Drums(Groove::Dance, 0.9f);
    return t.Take();
}

Song Fever2() {
    // Fever past a thousand medals: higher, faster, a second voice and a running arpeggio.
    TrackBuilder t({140, 65, kMajor, {D(0), D(4), D(5), D(3), D(1), D(4), D(0), Sus(4)}}, 109);
    // One tune feeds both leads: the saw plays it as composed and the square plays the line
    // Harmonize makes from it. Changing this call therefore changes both parts.
    auto tune = t.compose().Melody(RhythmFeel::Busy, 69, 89, 0.8);
    t.Add(Voice(in::SawLead(), tune, 0.8f, 0.05f, 0.2f, 0.2f));
    t.Add(Voice(in::SquareLead(), t.compose().Harmonize(tune, -2, 0.7f), 0.5f, -0.3f, 0.2f));
    t.Add(Voice(in::ChipArp(), t.compose().Arpeggio(ArpStyle::Up16, 65, 2), 0.55f, 0.4f, 0.15f));
    t.Add(Voice(in::SuperSaw(), t.compose().Chords(ChordStyle::Pad, 60, 3), 0.4f, -0.1f, 0.3f));
    t.Add(Voice(in::SynthBass(), t.compose().Bass(BassStyle::Pump16, 41), 0.65f, 0.0f, 0.0f));
    t.Drums(Groove::Dance, 0.95f);
    return t.Take();
}

// Dom7(4) is 7, 11, 2, 5. Before the closing D(0) its 11 rises to 0 and its 5 falls to 4, which
// gives the ending a firmer arrival than a plain triad would.
Song JackpotPayout1() {
    // Medals pouring out of the jackpot hopper: a jolly brass celebration.
    TrackBuilder t({120, 60, kMajor, {D(0), D(3), D(4), D(0), D(3), D(0), Dom7(4), D(0)}}, 110);
    auto tune = t.compose().Melody(RhythmFeel::Fanfare, 64, 84, 0.85);
    t.Add(Voice(in::Brass(), tune, 0.85f, 0.05f, 0.25f));
    t.Add(Voice(in::Brass(), t.compose().Harmonize(tune, -2, 0.7f), 0.5f, -0.3f, 0.25f));
    t.Add(Voice(in::Glockenspiel(), t.compose().Arpeggio(ArpStyle::Up8, 72, 1), 0.4f, 0.4f, 0.35f));
    t.Add(Voice(in::Pluck(), t.compose().Chords(ChordStyle::OffBeat4, 60, 3), 0.5f, 0.25f, 0.2f));
    t.Add(Voice(in::FingerBass(), t.compose().Bass(BassStyle::OomPah, 36), 0.8f, 0.0f, 0.0f));
    t.Drums(Groove::March, 0.8f);
    return t.Take();
}

// D(0), D(6), D(5) and Maj(4) step the root down through 0, 10, 8 and 7. As in JackpotChance,
// Maj(4) brings in the 11 that the minor scale lacks.
Song StrikeBonusChance() {
    // The strike game's bonus: a chase, minor and urgent.
    TrackBuilder t({146, 67, kMinor, {D(0), D(6), D(5), Maj(4), D(0), D(6), D(3), Maj(4)}}, 111);
    t.Add(Voice(in::SawLead(), t.compose().Melody(RhythmFeel::Syncopated, 65, 86, 0.85), 0.85f, 0.1f, 0.2f, 0.2f));
    t.Add(Voice(in::ChipArp(), t.compose().Arpeggio(ArpStyle::Random16, 67, 2), 0.5f, -0.4f, 0.2f));
    t.Add(Voice(in::Organ(), t.compose().Chords(ChordStyle::Pulse8, 62, 3), 0.35f, 0.3f, 0.15f));
    t.Add(Voice(in::SynthBass(), t.compose().Bass(BassStyle::Root8, 43), 0.7f, 0.0f, 0.0f));
    t.Drums(Groove::Gallop, 0.85f);
    return t.Take();
}

// In Dorian Maj(3) is 5, 9, 0, the same notes the scale would give. The closing Maj(4) is
// different: its 11 lies outside the scale, where D(4) would have the 10.
Song StrikeMain1() {
    // The strike board: a pinball-style rock groove, plucked chords under a square lead.
    TrackBuilder t({128, 64, kDorian, {D(0), Maj(3), D(0), Maj(3), D(6), Maj(3), D(0), Maj(4)}}, 112);
    t.Add(Voice(in::SquareLead(), t.compose().Melody(RhythmFeel::Lyrical, 64, 84, 0.85), 0.85f, 0.1f, 0.2f, 0.2f));
    t.Add(Voice(in::Pluck(), t.compose().Chords(ChordStyle::Pulse8, 57, 3), 0.55f, -0.35f, 0.15f));
    t.Add(Voice(in::SynthBass(), t.compose().Bass(BassStyle::Syncopated, 40), 0.7f, 0.0f, 0.0f));
    t.Drums(Groove::Rock, 0.85f);
    return t.Take();
}

// The Mixolydian seventh is 10, so D(6) is the major chord 10, 2, 5, a whole tone under the tonic.
// D(4) comes out minor, 7, 10, 2, and so closes the loop without a leading note.
Song StrikeMain2() {
    // The bonus route is open: the same board, brighter and in major.
    TrackBuilder t({134, 69, kMixolydian, {D(0), D(6), D(3), D(0), D(0), D(6), D(3), D(4)}}, 113);
    t.Add(Voice(in::SawLead(), t.compose().Melody(RhythmFeel::Busy, 69, 88, 0.8), 0.8f, 0.1f, 0.2f, 0.2f));
    t.Add(Voice(in::Organ(), t.compose().Chords(ChordStyle::Comp, 64, 4), 0.45f, -0.3f, 0.2f));
    t.Add(Voice(in::FingerBass(), t.compose().Bass(BassStyle::Octave8, 45), 0.8f, 0.0f, 0.0f));
    t.Drums(Groove::Rock, 0.9f);
    return t.Take();
}

// Unlike StrikeMain1 this Dorian tune uses D(4), the minor 7, 10, 2, so each chord stays inside
// the scale and the melody keeps the full set of notes throughout.
Song Overcome() {
    // The overcome game's climb through two stages: an adventurous Dorian tune on a flute.
    TrackBuilder t({116, 62, kDorian, {D(0), Maj(3), D(6), D(0), D(2), Maj(3), D(4), D(0)}}, 114);
    t.Add(Voice(in::Flute(), t.compose().Melody(RhythmFeel::Lyrical, 64, 86, 0.92), 0.8f, 0.1f, 0.3f, 0.2f));
    t.Add(Voice(in::Pluck(), t.compose().Arpeggio(ArpStyle::Broken8, 55, 2), 0.6f, -0.35f, 0.25f));
    t.Add(Voice(in::Strings(), t.compose().Chords(ChordStyle::Pad, 57, 3), 0.45f, 0.3f, 0.4f));
    t.Add(Voice(in::FingerBass(), t.compose().Bass(BassStyle::Syncopated, 38), 0.8f, 0.0f, 0.0f));
    t.Drums(Groove::Pop, 0.75f);
    return t.Take();
}

// There is no separate chord part: the arpeggio and the bass carry the harmony between them.
// Removing either one leaves the changes hard to hear under the melody.
Song RushChance() {
    // The rush: the fastest track, breakbeat and a pumping bass.
    TrackBuilder t({168, 61, kMinor, {D(0), D(5), D(6), D(0), D(0), D(5), D(6), Maj(4)}}, 115);
    t.Add(Voice(in::SquareLead(), t.compose().Melody(RhythmFeel::Busy, 65, 85, 0.75), 0.8f, 0.1f, 0.15f, 0.2f));
    t.Add(Voice(in::SuperSaw(), t.compose().Arpeggio(ArpStyle::Up16, 61, 2), 0.35f, -0.35f, 0.2f));
    t.Add(Voice(in::SynthBass(), t.compose().Bass(BassStyle::Pump16, 37), 0.65f, 0.0f, 0.0f));
    t.Drums(Groove::Break, 0.95f);
    return t.Take();
}

// Lists twelve chords where the other songs list eight, and passes 24, twice that number, where
// VideoSlot passes 16 for its eight. Keep the two figures in step when adding or removing chords.
Song JackpotPayout2() {
    // A jackpot of thousands pouring out: the grand version, strings and brass in full.
    TrackBuilder t({124, 63, kMajor, {D(0), D(5), D(3), D(4), D(3), D(4), D(2), D(5), D(1), D(4), D(0), D(0)}, 4.0, 24},
            116);
    auto tune = t.compose().Melody(RhythmFeel::Fanfare, 65, 87, 0.88);
    t.Add(Voice(in::Brass(), tune, 0.8f, 0.0f, 0.3f));
    t.Add(Voice(in::Strings(), Transpose(tune, 12, 0.55f), 0.45f, 0.35f, 0.35f));
    t.Add(Voice(in::Brass(), t.compose().Harmonize(tune, -2, 0.65f), 0.45f, -0.3f, 0.3f));
    t.Add(Voice(in::Strings(), t.compose().Chords(ChordStyle::Pad, 58, 4), 0.5f, -0.2f, 0.4f));
    t.Add(Voice(in::Glockenspiel(), t.compose().Arpeggio(ArpStyle::UpDown16, 75, 1), 0.3f, 0.45f, 0.4f));
    t.Add(Voice(in::FingerBass(), t.compose().Bass(BassStyle::Octave8, 39), 0.75f, 0.0f, 0.0f));
    t.Drums(Groove::Pop, 0.85f);
    t.song().roomSize = 0.7f;
    return t.Take();
}

// D7 builds four notes from the scale: D7(1) is 2, 5, 9, 0 and D7(5) is 9, 0, 4, 7. The braces
// fill the fields in order, so 4.0 and 16 have to be written out to reach the 0.6 behind them.
Song VideoSlot() {
    // The video slot: a casino lounge, swung, with seventh chords and a walking bass.
    TrackBuilder t({100, 65, kMajor, {D7(0), D7(5), D7(1), Dom7(4), D7(2), D7(5), D7(1), Dom7(4)}, 4.0, 16, 0.6}, 117);
    t.Add(Voice(in::Celesta(), t.compose().Melody(RhythmFeel::Syncopated, 67, 86, 0.85), 0.9f, 0.15f, 0.3f, 0.15f));
    t.Add(Voice(in::ElectricPiano(), t.compose().Chords(ChordStyle::Comp, 60, 4), 0.6f, -0.25f, 0.3f));
    t.Add(Voice(in::FingerBass(), t.compose().Bass(BassStyle::Walking, 41), 0.85f, 0.0f, 0.05f));
    t.Drums(Groove::Shuffle, 0.7f);
    t.song().roomSize = 0.55f;
    return t.Take();
}

// Both halves run through the same degrees, but the first ends on D(4) and the second on Sus(4),
// so the 11 heard the first time becomes a 0 that carries over into the restart.
Song FreeSpins() {
    // Free spins: bells and a bouncing dance beat, everything sparkling.
    TrackBuilder t({132, 70, kMajor, {D(0), D(2), D(3), D(4), D(0), D(2), D(3), Sus(4)}}, 118);
    auto tune = t.compose().Melody(RhythmFeel::Busy, 70, 90, 0.8);
    t.Add(Voice(in::Bell(), tune, 0.75f, 0.05f, 0.3f, 0.2f));
    t.Add(Voice(in::Glockenspiel(), t.compose().Harmonize(tune, -2, 0.6f), 0.5f, -0.35f, 0.3f));
    t.Add(Voice(in::ChipArp(), t.compose().Arpeggio(ArpStyle::Up16, 58, 2), 0.5f, 0.4f, 0.2f));
    t.Add(Voice(in::SynthBass(), t.compose().Bass(BassStyle::Octave8, 34), 0.7f, 0.0f, 0.0f));
    t.Drums(Groove::Dance, 0.85f);
    return t.Take();
}

// Sus(4) and then D(4) close the loop: the 0 falls to 11, which rises to 0 again when D(0)
// returns. The wide room is set at the end, once the parts and drums are in.
Song BigWin() {
    // A big win on the slot: a triumphant orchestral fanfare that keeps going.
    TrackBuilder t({120, 62, kMajor, {D(0), D(3), D(0), D(4), D(5), D(3), Sus(4), D(4)}}, 119);
    auto tune = t.compose().Melody(RhythmFeel::Fanfare, 64, 86, 0.9);
    t.Add(Voice(in::Brass(), tune, 0.85f, 0.0f, 0.35f));
    t.Add(Voice(in::Brass(), t.compose().Harmonize(tune, -2, 0.7f), 0.55f, -0.3f, 0.35f));
    t.Add(Voice(in::Strings(), t.compose().Chords(ChordStyle::Pad, 57, 4), 0.55f, 0.3f, 0.4f));
    t.Add(Voice(in::Glockenspiel(), t.compose().Arpeggio(ArpStyle::Up16, 74, 1), 0.3f, 0.45f, 0.4f));
    t.Add(Voice(in::SubBass(), t.compose().Bass(BassStyle::Half, 38), 0.7f, 0.0f, 0.0f));
    t.Drums(Groove::Orchestral, 0.9f);
    t.song().roomSize = 0.75f;
    return t.Take();
}

}  // namespace

// Each call composes the song afresh and returns it by value. The switch has no default case, so
// compilers that warn about unhandled enumerators can point out a new code that has no song yet.
Song ComposeMusic(BGM_Code code) {
    switch (code) {
        case BGM_Code::プッシャー: return Pusher();
        case BGM_Code::クルーン: return Clun();
        case BGM_Code::PMC: return PremiumChance();
        case BGM_Code::JPC: return JackpotChance();
        case BGM_Code::SJPC: return SuperJackpotChance();
        case BGM_Code::PMJPC1: return PremiumJackpot1();
        case BGM_Code::PMJPC2: return PremiumJackpot2();
        case BGM_Code::ビンゴandオルヴェル: return BingoOrvel();
        case BGM_Code::フィーバー1: return Fever1();
        case BGM_Code::フィーバー2: return Fever2();
        case BGM_Code::JP払い出し1: return JackpotPayout1();
        case BGM_Code::ストライクボーナスチャンス: return StrikeBonusChance();
        case BGM_Code::ストライクメイン1: return StrikeMain1();
        case BGM_Code::ストライクメイン2: return StrikeMain2();
        case BGM_Code::オーバーカムメイン: return Overcome();
        case BGM_Code::ラッシュチャンス: return RushChance();
        case BGM_Code::JP払い出し2: return JackpotPayout2();
        case BGM_Code::ビデオスロットメイン: return VideoSlot();
        case BGM_Code::フリースピン: return FreeSpins();
        case BGM_Code::ビッグWIN: return BigWin();
    }
    // Reached when the value matches none of the cases, for example an integer cast to BGM_Code,
    // so the caller still gets a playable song.
    return Pusher();
}

}  // namespace medal::soundgen
