#pragma once
#include <array>
#include <functional>

#include "platform/Component.h"

namespace medal {

class Image;

// The three clun-step lamps: a field ball off the front adds a step and lights the next lamp.
// Steps beyond three are counted and light nothing; the director spends three of them on a
// clun chance.
class ClunStep : public Component {
public:
    static constexpr int LAMPS = 3;
    static constexpr float LIGHT_SECONDS = 0.5f;

    std::array<Image*, LAMPS> stepImages{};
    std::function<float(float)> curve;  // how a lamp lights up
    int addStepCalls = 0;

    void AddStep();
    // Redraws the lamps from the saved step count.
    void UpdateStep();
    void Start() override { UpdateStep(); }
};

}  // namespace medal
