#pragma once
#include "Drum.h"

namespace medal::soundgen {

struct DrumHit {
    double beat = 0.0;
    Drum drum = Drum::Kick;
    float velocity = 0.8f;
    float hz = 0.0f;   // tuning for the pitched drums; 0 keeps the default
};

}  // namespace medal::soundgen
