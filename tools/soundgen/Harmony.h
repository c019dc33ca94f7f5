#pragma once
#include <vector>

#include "Chord.h"

namespace medal::soundgen {

// The key and the chord progression of a song, asked per beat which notes fit.
class Harmony {
public:
    Harmony(int tonicMidi, Scale scale, std::vector<Chord> progression, double beatsPerChord);

    // Pitch classes (0..11 above the tonic's class) of the chord sounding at `beat`; the root first.
    std::vector<int> ChordClasses(double beat) const;
    // The chord's root in [low, low + 11].
    int RootIn(double beat, int low) const;
    // Every chord tone in [low, high], ascending.
    std::vector<int> ChordTones(double beat, int low, int high) const;
    // The scale with each note a semitone from a chord tone bent onto it, in [low, high]: the
    // notes a melody can pass through without clashing with the chord.
    std::vector<int> ScaleTones(double beat, int low, int high) const;
    // A close voicing of `count` chord tones whose middle lies nearest `centre`.
    std::vector<int> Voicing(double beat, int centre, int count) const;
    // Whether `beat` falls where the chord changes.
    bool ChordStartsAt(double beat) const;
    double beatsPerChord() const { return beatsPerChord_; }
    int tonic() const { return tonic_; }

private:
    const Chord& ChordAt(double beat) const;
    int RootClass(const Chord& c) const;

    int tonic_;
    Scale scale_;
    std::vector<Chord> progression_;
    double beatsPerChord_;
};

}  // namespace medal::soundgen
