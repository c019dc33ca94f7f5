#pragma once
#include "platform/Component.h"

namespace medal {

class Button;
class ParticleEmitter;
class PusherMain;
class Text;
class TextEffect;
class Transform;

// Fever mode: the rush that opens it, the counters of its total and its rounds while it runs,
// and the end with its result panel, which waits for the player to close it.
class FeverMode : public Component {
public:
    static constexpr int MAX_WIN_SHOWN = 99999;
    static constexpr int MAX_ROUND_SHOWN = 999;

    PusherMain* pusherMain = nullptr;
    ParticleEmitter* backEffect = nullptr;
    Transform* resultRectTF = nullptr;
    Button* closeButton = nullptr;
    Text* totalWinText = nullptr;
    Text* roundText = nullptr;
    Text* resultTotalWinText = nullptr;
    Text* resultRoundText = nullptr;
    TextEffect* feverText = nullptr;
    TextEffect* feverModeText = nullptr;
    TextEffect* rushText = nullptr;
    TextEffect* feverModeEndText = nullptr;
    TextEffect* endText = nullptr;
    int beforeFeverWin = 0;
    int beforeFeverRound = 0;

    void FeverModeRushAnimationPlay();
    Routine<> FeverModeEndAnimation();
    void CloseButtonPush();

    void Start() override;
    void Update() override;

private:
    Routine<> RushAnimation();
    void ShowCounters();
};

}  // namespace medal
