#pragma once

namespace medal::soundgen {

// The output format and levels of the generated clips.
struct GeneratorSettings {
    // Hz. Music is long, so half the rate keeps 20 stereo tracks near 50 MB; synthesized music
    // has little worth keeping above 11 kHz.
    double musicRate = 22050.0;
    int musicChannels = 2;          // the arrangement is panned and the room is wide
    // Hz. Effects are short and full of clicks and shimmer that need the whole band.
    double effectRate = 44100.0;
    int effectChannels = 1;         // effects are heard centred; mono halves their size
    // Music RMS after mastering (about -16 dBFS): every track equally loud, with room under the
    // effects that play on top.
    double musicRms = 0.16;
    float musicKnee = 0.6f;         // soft limiting starts here ...
    float musicCeiling = 0.95f;     // ... and never passes this
};

}  // namespace medal::soundgen
