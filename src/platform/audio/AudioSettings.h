#pragma once

namespace medal {

// How the sound device is opened and mixed.
struct AudioSettings {
    // Hz. The effects are written at this rate, so they play without conversion.
    int frequency = 44100;
    // Frames mixed per device callback: about 23 ms at 44.1 kHz, short enough that a press is
    // heard at once, long enough not to underrun while a frame is busy.
    int chunkFrames = 1024;
    // Effects that can sound at once. A burst of medals off the table plays about eleven wins
    // together, on top of the table's own effects.
    int effectChannels = 32;
    // The per-play scale that reaches full scale. Volume 1 mixes at 1 / headroom, so that the
    // scales above 1 the game asks for (a reel stop at 1.5) are still louder than normal.
    float effectHeadroom = 2.0f;
};

}  // namespace medal
