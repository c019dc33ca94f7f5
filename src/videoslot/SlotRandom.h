#pragma once

namespace medal {

// The draws the video slot's rules make: every new tile, and the extra wild of free spins. The scene draws from the game's random engine; the
// simulation and the tests bring their own streams.
class SlotRandom {
public:
    virtual ~SlotRandom() = default;
    // Uniform over [0, 1], both ends included.
    virtual float Value() = 0;
    // Uniform over a ... b - 1: the free spins' extra wild.
    virtual int Range(int a, int b) = 0;
};

}  // namespace medal
