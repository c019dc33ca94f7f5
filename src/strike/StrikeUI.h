#pragma once
#include <array>
#include <string_view>

#include "platform/Component.h"
#include "strike/StrikeOdds.h"

namespace medal {

class CanvasGroup;
class GameObject;
class StrikeMain;
class Text;
class TextEffect;

// The strike game's screen: the bet selector and start button, the running texts and the win
// animations of the clun outcomes, which also apply those outcomes to the game.
class StrikeUI : public Component {
public:
    static constexpr std::array<int, 19> BET_LEVELS{1, 2, 4, 10, 15, 20, 40, 60, 80, 100,
                                                    120, 140, 160, 180, 200, 400, 600, 800, 1000};
    static constexpr float BONUS_LABEL_SECONDS = 3.0f;

    StrikeMain* strikeMain = nullptr;
    GameObject* betControllObj = nullptr;
    GameObject* backEffect = nullptr;  // the glow behind the bonus-win and max-win texts
    CanvasGroup* bonusWinGroup = nullptr;
    Text* bonusText = nullptr;
    Text* selectBetText = nullptr;
    Text* totalBetText = nullptr;
    TextEffect* bonusValueTextEffect = nullptr;
    TextEffect* totalWinValueTextEffect = nullptr;
    TextEffect* blockCountTextEffect = nullptr;
    TextEffect* clunWinTextEffect = nullptr;
    TextEffect* bonusWinTextEffect = nullptr;
    TextEffect* bonusWinValueTextEffect = nullptr;
    TextEffect* bumperWinValueTextEffect = nullptr;
    TextEffect* outTextEffect = nullptr;
    TextEffect* notMedalTextEffect = nullptr;
    TextEffect* maxwinTextEffect = nullptr;
    BonusType textBonusType = BonusType::Red;
    std::array<int, 19> betLVList = BET_LEVELS;
    int betArrayNo = 0;

    void Start() override;
    void Update() override;

    void GameStartButtonPush();
    void BetUpButtonPush();
    void BetDownButtonPush();
    void BumperWinTextUpdate();
    Routine<> ClunWinAnimation(ClunOdds odds);
    Routine<> BonusWinAnimation(ClunOdds odds);
    Routine<> MaxWinAnimation();
    Routine<> BonusTextChangeAnimation();

    // The texts the director sets.
    void ShowGameStart();
    void ShowTotalWin();
    void ShowHitsLeft(int hits);
    void ShowOut();
    void ShowBetControls();
    void ShowChanceMessage(BonusType type);

private:
    void SelectBet(int index);
};

}  // namespace medal
