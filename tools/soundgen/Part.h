#pragma once
#include <vector>

#include "NoteEvent.h"
#include "Patch.h"

namespace medal::soundgen {

// One instrument of a song and everything it plays.
struct Part {
    Patch patch;
    std::vector<NoteEvent> notes;
    float gain = 1.0f;
    float pan = 0.0f;          // -1 left .. +1 right
    float reverbSend = 0.2f;
    float delaySend = 0.0f;
};

}  // namespace medal::soundgen
