#pragma once
#include <array>

#include "platform/Component.h"

namespace medal {

class Image;

// The three clun-step lamps as far as the table lights them: a field ball off the front adds a
// step. Steps beyond three are counted and light nothing. The clun chance that spends three of
// them comes with the clun.
class ClunStep : public Component {
public:
    static constexpr int LAMPS = 3;

    std::array<Image*, LAMPS> stepLamps{};
    int addStepCalls = 0;

    void AddStep();
    // Redraws the lamps from the saved step count.
    void UpdateStep();
    void Start() override { UpdateStep(); }
};

}  // namespace medal
