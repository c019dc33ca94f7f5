#pragma once
#include <cstdint>

#include "Bus.h"
#include "Song.h"

namespace medal::soundgen {

// Plays a song into a stereo bus exactly one loop long. Every note, echo and reverb tail that
// outlasts the loop is folded back onto its start, so the clip loops without a seam.
class SongRenderer {
public:
    SongRenderer(double rate, std::uint64_t seed) : rate_(rate), seed_(seed) {}

    Bus Render(const Song& song) const;

    // Loop length in frames: the song's length rounded once, so every loop of it is the same.
    std::size_t LoopFrames(const Song& song) const;

private:
    double BeatToSeconds(const Song& song, double beat) const;

    double rate_;
    std::uint64_t seed_;
};

}  // namespace medal::soundgen
