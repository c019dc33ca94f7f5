#pragma once
#include "platform/Random.h"
#include "videoslot/SlotRandom.h"

namespace medal {

// The scene's draws come from the game's one random engine, so a seeded run repeats.
class GameSlotRandom : public SlotRandom {
public:
    float Value() override { return Random::Value(); }
    int Range(int a, int b) override { return Random::Range(a, b); }
};

}  // namespace medal
