#pragma once
#include <vector>

#include "DrumHit.h"
#include "Harmony.h"
#include "NoteEvent.h"
#include "Rng.h"
#include "Styles.h"

namespace medal::soundgen {

// Writes the parts of a song over a harmony in 4/4: bass lines, chord accompaniment, arpeggios,
// drum grooves and melodies. A melody is built from two-bar motifs that come back over new chords,
// with a cadence closing each eight-bar half, so a track has a tune one can follow.
class Composer {
public:
    Composer(const Harmony& harmony, int bars, Rng rng) : harmony_(harmony), bars_(bars), rng_(rng) {}

    std::vector<NoteEvent> Bass(BassStyle style, int low);
    std::vector<NoteEvent> Chords(ChordStyle style, int centre, int voices);
    std::vector<NoteEvent> Arpeggio(ArpStyle style, int low, int octaves);
    std::vector<NoteEvent> Melody(RhythmFeel feel, int low, int high, double legato);
    // A second voice a few scale steps under (negative) or over the melody, landing on chord tones.
    std::vector<NoteEvent> Harmonize(const std::vector<NoteEvent>& melody, int steps, float velocity) const;
    std::vector<DrumHit> Drums(Groove groove, bool fills);

private:
    struct Slot {
        int onset;    // sixteenths from the start of the bar
        int length;   // sixteenths
    };
    struct Motif {
        std::vector<Slot> rhythm[2];
        std::vector<int> steps;   // scale steps from each note to the next
    };

    Motif MakeMotif(RhythmFeel feel);
    std::vector<Slot> PickRhythm(RhythmFeel feel);
    // Plays a motif from `bar`, starting near `anchor`; returns the last pitch.
    int Realize(const Motif& m, int bar, int anchor, int low, int high, double legato,
                std::vector<NoteEvent>& out);
    int Cadence(int bar, int from, int low, int high, bool home, std::vector<NoteEvent>& out);
    void Fill(int bar, Groove groove, std::vector<DrumHit>& out);
    void DrumBar(int bar, Groove groove, bool fillBar, std::vector<DrumHit>& out);
    float Humanize(float velocity);

    const Harmony& harmony_;
    int bars_;
    Rng rng_;
};

}  // namespace medal::soundgen
