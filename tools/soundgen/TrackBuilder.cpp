/*
 * Starts a song from a plan and fills in its drums; calling Drums again replaces both the earlier
 * hits and their gain.
 */
#include "TrackBuilder.h"

namespace medal::soundgen {

// Members initialize in declaration order, so harmony_ must stay declared before composer_, which
// is built from it.
TrackBuilder::TrackBuilder(const TrackPlan& plan, std::uint64_t seed)
    : harmony_(plan.tonic, plan.scale, plan.progression, plan.beatsPerChord),
      composer_(harmony_, plan.bars, Rng(seed)) {
    song_.bpm = plan.bpm;
    song_.bars = plan.bars;
    song_.swing = plan.swing;
}

void TrackBuilder::Drums(Groove groove, float gain) {
    song_.drums = composer_.Drums(groove, true);
    song_.drumGain = gain;
}

}  // namespace medal::soundgen
