#pragma once
#include <vector>

#include "Patch.h"
#include "Rng.h"
#include "Tone.h"

namespace medal::soundgen {

// Renders one note of an instrument into a mono buffer that covers the held time plus the
// release; the buffer starts at the note's onset.
std::vector<float> RenderTone(const Patch& patch, const Tone& tone, double rate, Rng& rng);

}  // namespace medal::soundgen
