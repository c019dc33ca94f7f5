/*
 * Keeps the step count in the saved data and draws the lamps from it.
 */
#include "pusher/ClunStep.h"

#include "core/SaveLoad.h"
#include "platform/ui/Image.h"

namespace medal {

namespace {
constexpr Color kLit{1.0f, 0.8f, 0.2f, 1.0f};
constexpr Color kDark{0.15f, 0.12f, 0.1f, 0.85f};
}  // namespace

void ClunStep::AddStep() {
    ++addStepCalls;
    ++SaveLoad::I()->pusherData.clunStep;
    UpdateStep();
}

void ClunStep::UpdateStep() {
    const int steps = SaveLoad::I()->pusherData.clunStep;
    // A count of 2 lights lamps 0 and 1; a count of 5 lights all three.
    for (int i = 0; i < LAMPS; ++i) stepLamps[static_cast<std::size_t>(i)]->color = i < steps ? kLit : kDark;
}

}  // namespace medal
