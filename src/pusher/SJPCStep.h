#pragma once
#include <array>

#include "platform/Component.h"

namespace medal {

class ClunChance;
class Image;
class PusherMain;

// The steps towards the super jackpot chance, collected in the clun's SJPC pocket: the first
// two pay 50 and 75 medals, the third opens the super jackpot chance.
class SJPCStep : public Component {
public:
    static constexpr std::array<int, 2> STEP_PRIZES = {50, 75};

    PusherMain* pusherMain = nullptr;
    ClunChance* clunChance = nullptr;
    std::array<Image*, 3> stepImages{};

    // Shows step `stepNo` (0 to 2) collected and gives what it gives.
    Routine<> StepUp(int stepNo);
    void UpdateStep();

    void Start() override { UpdateStep(); }
};

}  // namespace medal
