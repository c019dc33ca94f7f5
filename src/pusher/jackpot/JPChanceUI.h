#pragma once
#include "core/records/JPType.h"
#include "platform/Component.h"

namespace medal {

class CanvasGroup;
class ParticleEmitter;
class TextEffect;

// The full-screen words of the jackpot lotteries: the chance's start, a jackpot won and a medal
// win. Every jackpot chance, the bingo chance and the Orvel chance show their outcomes through it.
class JPChanceUI : public Component {
public:
    static constexpr float START_SECONDS = 3.0f;  // the start words stay this long

    CanvasGroup* canvasGroup = nullptr;  // the jackpot screen
    ParticleEmitter* backEffect = nullptr;
    TextEffect* startText = nullptr;
    TextEffect* start_sText = nullptr;
    TextEffect* medalWinText = nullptr;
    TextEffect* congText = nullptr;
    TextEffect* jpText = nullptr;
    TextEffect* valueText = nullptr;

    // "JACKPOT" and "CHANCE!", a tenth of a second apart, for a few seconds.
    Routine<> StartAnimationPlay();
    // The jackpot screen: congratulations, the title of `type` and the value won. Callers wait
    // for it to finish before they hand the jackpot to the payout.
    Routine<> JackpotAnimationsPlay(JPType type, int value);
    void MedalWinAnimationsPlay(int value);
    // Takes every word of the screen off, as at the end of a chance.
    void HideAll();
};

}  // namespace medal
