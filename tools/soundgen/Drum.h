#pragma once

namespace medal::soundgen {

enum class Drum {
    Kick,
    Snare,
    Clap,
    Rim,
    ClosedHat,
    OpenHat,
    Ride,
    Crash,
    TomLow,
    TomMid,
    TomHigh,
    Timpani,   // pitched: plays the hit's frequency
    Shaker,
    Cowbell,
};

}  // namespace medal::soundgen
