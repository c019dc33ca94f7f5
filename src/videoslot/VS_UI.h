#pragma once
#include <array>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Component.h"
#include "platform/tween/AnimationCurve.h"

namespace medal {

class Button;
class GameObject;
class Image;
class Text;
class TextEffect;
class Transform;
class VS_Main;

// The video slot's screen: bet selection and start, the win and big-win count-ups, the running
// total, and the free-spin award and end screens.
class VS_UI : public Component {
public:
    // The award screen: the extra-wild strip spins and stops on the free spins' extra wild.
    struct GetFreeSpinUI {
        std::vector<Transform*> symbolsRectTF;  // one picture per symbol from cherry to diamond
        GameObject* getFreeSpinsObj = nullptr;
        Transform* extraWildWindowRectTF = nullptr;
        Button* startFreeSpinsButton = nullptr;
        AnimationCurve curve;                   // 0 to 1: how the strip settles
        Text* getFreeSpinsText = nullptr;
    };
    struct EndFreeSpinUI {
        GameObject* endFreeSpinsObj = nullptr;
        Transform* winValueRectTF = nullptr;
        Button* endFreeSpinsButton = nullptr;
        Text* winValueText = nullptr;
    };

    VS_Main* vs_Main = nullptr;
    GameObject* betControllObj = nullptr;
    GameObject* backEffect = nullptr;
    GameObject* medalEffect = nullptr;
    Bitmap medalTexture;  // the medals of medalEffect
    Button* gameStartButton = nullptr;
    Text* selectBetText = nullptr;
    Text* totalBetText = nullptr;
    Text* winText = nullptr;
    Text* totalWinText = nullptr;
    Text* bigWinValueText = nullptr;
    Text* bigWinValueGlowText = nullptr;
    Text* freeSpinsLeftText = nullptr;
    TextEffect* bigWinTextEffect = nullptr;
    TextEffect* notMedalTextEffect = nullptr;
    GetFreeSpinUI getFreeSpinUI;
    EndFreeSpinUI endFreeSpinUI;

    // A saved level outside 1 to 500 is brought back into it: 0 would play free games, a
    // negative level would pay the player for betting.
    static int ClampBetLV(int saved);
    // The bet buttons' steps: up from 500 wraps to 1, down from 1 to 500, and a step lands
    // exactly on either end before it wraps.
    static int BetUp(int betLV, int step);
    static int BetDown(int betLV, int step);
    // Which of the three win sounds a win of `winValue` plays: 0, 1 or 2 for 配当1, 配当2, 配当3.
    static int WinSoundLevel(int winValue, int betLV);
    // Seconds the big win counts up: 20 from 50 stakes, 15 from 30, else 10.
    static float BigWinSeconds(int winValue, int betLV);
    // Where the award strip starts: the picture that ends in the window's middle is the wild.
    static int StripStartIndex(int stripLength, int wildSymbol);

    void Start() override;
    void BetUpButtonPush(int value);
    void BetDownButtonPush(int value);
    void GameStartButtonPush();

    Routine<> WinAnimation(int winValue);
    Routine<> BigWinAnimation(int winValue);
    Routine<> AddTotalWinAnimation(int from);
    Routine<> ShowGetFreeSpins();
    Routine<> EndFreeSpins();
    void StartFreeSpin();
    void EndFreeSpin();

    // Texts and controls the director changes.
    void ShowGameStake();
    void ShowNotMedal();
    void ShowBetControls();
    void HideBetControls();
    void ShowFreeSpinsLeft();
    // The bet text after a change of level.
    void WriteSelectBet();

    void OnDestroy() override;

private:
    // The saved level, once the record is read (a start straight in the scene may come first).
    Routine<> ReadSavedBet();

    int bigWinTier_ = 0;  // 0 big, 1 mega, 2 super mega: the tier the running count-up shows
};

}  // namespace medal
