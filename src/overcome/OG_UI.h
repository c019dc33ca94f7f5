#pragma once
#include <string>

#include "platform/Component.h"

namespace medal {

class GameObject;
class OvercomeMain;
class Text;

// The overcome game's screen: the bet controls and start button, the bet, multiplier and hold
// counts, and the labels that announce a pocket, a win or a clun or rush result.
class OG_UI : public Component {
public:
    OvercomeMain* overcomeMain = nullptr;
    GameObject* betControllObj = nullptr;
    Text* selectBetText = nullptr;
    Text* totalBetText = nullptr;
    Text* multiplierText = nullptr;
    Text* holdText = nullptr;
    // Labels with a text effect, played when asked.
    Text* totalWinText = nullptr;
    Text* pocketResultText = nullptr;
    Text* notEnoughMedalsText = nullptr;
    Text* ballCountText = nullptr;
    Text* clunTotalText = nullptr;
    Text* repeatText = nullptr;
    Text* rushEndText = nullptr;
    int selectBet = 10;

    void Start() override;
    void Update() override;

    void BetButtonPush(int value);
    void StartButtonPush();
    void WinOddsAnimationPlay(int value, int holdOdds);

    // What the director shows as a game runs.
    void ShowGameStart();
    void ShowMultiplier(int multiplier, int totalWin);
    void ShowBetControls();
    // Shows a clun or rush total on its label, alone.
    void ShowTotal(Text& label, const std::string& text);
    // Shows `text` on an animated label and plays its effect.
    static void PlayLabel(Text& label, const std::string& text);

private:
    void ShowSelectBet();
    int shownHeld_ = -1;
};

}  // namespace medal
