#pragma once
#include <vector>

#include "DrumHit.h"
#include "Part.h"

namespace medal::soundgen {

// A looping piece of music: its parts and drums over `bars` bars, and the room it plays in.
struct Song {
    double bpm = 120.0;
    int bars = 16;
    int beatsPerBar = 4;
    double swing = 0.0;        // 0 straight .. 1 full triplet swing of the off-beat eighths
    std::vector<Part> parts;
    std::vector<DrumHit> drums;
    float drumGain = 1.0f;
    float drumReverb = 0.08f;
    float roomSize = 0.6f;
    float damping = 0.5f;
    float reverbWet = 1.0f;
    double delayBeats = 0.75;  // echo time of the delay send
    float delayFeedback = 0.35f;

    double beats() const { return static_cast<double>(bars) * beatsPerBar; }
    double seconds() const { return beats() * 60.0 / bpm; }
};

}  // namespace medal::soundgen
