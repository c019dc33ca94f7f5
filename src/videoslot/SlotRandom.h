#pragma once

namespace medal {

// The draws the video slot's rules make. The scene draws from the game's random engine; the
// simulation and the tests bring their own streams.
class SlotRandom {
public:
    virtual ~SlotRandom() = default;
    // Uniform over [0, 1], both ends included.
    virtual float Value() = 0;
    // Uniform over a ... b - 1.
    virtual int Range(int a, int b) = 0;
};

}  // namespace medal
