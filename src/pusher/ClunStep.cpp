/*
 * Raises the saved step count and shows it on the lamps, fading in one lamp per new step or
 * redrawing the whole row at once.
 */
#include "pusher/ClunStep.h"

#include "core/SaveLoad.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"

namespace medal {

namespace {
constexpr Color kLit{0.5f, 0.5f, 0.5f, 1.0f};  // gray over the lamp's bright picture
constexpr Color kDark{0.05f, 0.05f, 0.05f, 1.0f};
}  // namespace

void ClunStep::AddStep() {
    ++addStepCalls;
    const int steps = ++SaveLoad::I()->pusherData.clunStep;
    // The count has already risen, so a fourth step is still recorded; the third lights
    // stepImages[2].
    if (steps > LAMPS) return;
    Image& lamp = *stepImages[static_cast<std::size_t>(steps - 1)];
    TweenManager::I()
        .ToColor(&lamp, [&lamp] { return lamp.color; }, [&lamp](const Color& c) { lamp.color = c; }, kLit, LIGHT_SECONDS)
        .SetEase(curve);
}

void ClunStep::UpdateStep() {
    const int steps = SaveLoad::I()->pusherData.clunStep;
    TweenManager& tweens = TweenManager::I();
    for (int i = 0; i < LAMPS; ++i) {
        Image& lamp = *stepImages[static_cast<std::size_t>(i)];
        // A fade still running would overwrite the colour set next.
        tweens.Kill(&lamp);
        lamp.color = i < steps ? kLit : kDark;
    }
}

}  // namespace medal
