#pragma once

namespace medal::soundgen {

// A note of a part, placed in beats from the start of the loop.
struct NoteEvent {
    double beat = 0.0;
    double length = 1.0;   // held for this many beats
    int midi = 60;
    float velocity = 0.8f;
};

}  // namespace medal::soundgen
