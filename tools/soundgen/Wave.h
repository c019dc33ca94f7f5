#pragma once

namespace medal::soundgen {

// The raw tone of an oscillator before filtering.
enum class Wave {
    Sine,
    Triangle,
    Saw,
    Square,
    Pulse,   // narrow pulse, width from Patch::pulseWidth
    Noise,   // white noise; pitch only steers a key-tracked filter
    Organ,   // drawbar-style stack of sine harmonics
    Pluck,   // plucked string (a filtered delay loop excited by noise)
};

enum class FilterKind { None, Lowpass, Highpass, Bandpass };

}  // namespace medal::soundgen
