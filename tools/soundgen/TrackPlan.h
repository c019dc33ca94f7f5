#pragma once
#include <vector>

#include "Chord.h"

namespace medal::soundgen {

// The choices a track starts from: tempo, key, progression and length.
struct TrackPlan {
    double bpm;
    int tonic;                 // MIDI note of the key's tonic in the melody's octave
    Scale scale;
    std::vector<Chord> progression;
    double beatsPerChord = 4.0;
    int bars = 16;
    double swing = 0.0;
};

}  // namespace medal::soundgen
