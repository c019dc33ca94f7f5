#pragma once

namespace medal::soundgen {

// One note to play: its pitch (optionally gliding exponentially to endHz over `glide` seconds),
// how long the key is held and how hard it is struck.
struct Tone {
    float hz = 440.0f;
    float gate = 0.2f;
    float velocity = 1.0f;
    float endHz = 0.0f;   // 0 keeps the pitch
    float glide = 0.0f;   // 0 glides over the whole gate
};

}  // namespace medal::soundgen
