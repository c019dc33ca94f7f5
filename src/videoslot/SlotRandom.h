#pragma once

namespace medal {

// The draw the video slot's rules make for every new tile. The scene draws from the game's random engine; the
// simulation and the tests bring their own streams.
class SlotRandom {
public:
    virtual ~SlotRandom() = default;
    // Uniform over [0, 1], both ends included.
    virtual float Value() = 0;
};

}  // namespace medal
