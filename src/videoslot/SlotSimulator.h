#pragma once
#include <cstdint>
#include <span>

#include "videoslot/SlotEngine.h"
#include "videoslot/SlotRandom.h"
#include "videoslot/SlotTally.h"

namespace medal {

// Plays whole video slot games on the pure rules, in the order the scene plays them (spin, fall,
// line checks and cascades, scatters, free spins), as fast as the rules allow: for the return
// the pay lines were chosen for, and for tests of whole games.
class SlotSimulator {
public:
    struct Setup {
        int betLV = 1;
        bool rewarded = false;  // the rewarded offer's weights for every base spin
        bool friday = false;    // five more free spins per award
    };

    SlotSimulator(std::uint64_t seed, std::span<const PayLine> lines);
    // Plays on the draws of `random` instead of a stream of its own: fed the game's draws, it
    // plays the very games the scene plays.
    SlotSimulator(SlotRandom& random, std::span<const PayLine> lines);

    // Plays one paid game and returns its win in medals (base spin and free spins together).
    int PlayGame(const Setup& setup);

    const SlotTally& tally() const { return tally_; }
    SlotEngine& engine() { return engine_; }

private:
    // A PCG32 stream of its own, so that simulations never disturb the game's draws.
    class Stream : public SlotRandom {
    public:
        explicit Stream(std::uint64_t seed);
        float Value() override;
        int Range(int a, int b) override;

    private:
        std::uint32_t Next();
        std::uint64_t state_ = 0;
    };

    // One spin: the window drops out, new tiles fall in, and lines are paid and cascade until a
    // fall brings no win. Returns the spin's win.
    int Spin(std::span<const float> weights, int betLV);

    Stream own_;
    SlotRandom& random_;
    SlotEngine engine_;
    SlotTally tally_;
};

}  // namespace medal
