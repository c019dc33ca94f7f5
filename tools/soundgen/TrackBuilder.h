#pragma once
#include <cstdint>

#include "Composer.h"
#include "Harmony.h"
#include "Song.h"
#include "TrackPlan.h"

namespace medal::soundgen {

// Assembles one song from a plan: the composer writes the parts over the plan's harmony and the
// track adds them with their instruments, so each track reads as a short list of choices.
class TrackBuilder {
public:
    TrackBuilder(const TrackPlan& plan, std::uint64_t seed);

    Composer& compose() { return composer_; }
    Song& song() { return song_; }
    void Add(Part part) { song_.parts.push_back(std::move(part)); }
    void Drums(Groove groove, float gain);
    Song Take() { return std::move(song_); }

private:
    Harmony harmony_;
    Composer composer_;
    Song song_;
};

}  // namespace medal::soundgen
