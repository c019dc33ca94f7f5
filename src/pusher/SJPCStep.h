#pragma once
#include <array>

#include "platform/Component.h"

namespace medal {

class CanvasGroup;
class ClunChance;
class Image;
class ParticleEmitter;
class PusherMain;
class TextEffect;

// The steps towards the super jackpot chance, collected in the clun's SJPC pocket: the display
// comes up over the clun, lights the new step, and either pays the step bonus (50 medals for the
// first step, 75 for the second) and says how many steps are left, or at the third step opens
// the super jackpot chance. Between step-ups it is hidden.
class SJPCStep : public Component {
public:
    static constexpr int STEPS = 3;
    static constexpr std::array<int, 2> STEP_PRIZES = {50, 75};

    PusherMain* pusherMain = nullptr;
    ClunChance* clunChance = nullptr;
    std::array<ParticleEmitter*, STEPS> stepEffects{};
    std::array<Image*, STEPS> stepImages{};
    CanvasGroup* canvasGroup = nullptr;
    TextEffect* stepText = nullptr;
    TextEffect* stepMaxText = nullptr;

    // Shows step `stepNo` (0 to 2) collected and gives what it gives. The clun chance has already
    // counted the step; at the third it has set its sjpcFlag.
    Routine<> StepUp(int stepNo);
    // The steps collected before: lit at their place; the others large and clear, ready to land.
    void UpdateStep();

    void Start() override;

private:
    Routine<> FadeOut();
    void ClearImage(int step);
};

}  // namespace medal
